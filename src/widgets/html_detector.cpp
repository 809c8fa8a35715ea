/*
 * Sorts a text into rich or plain by scanning it for signs of markup, without parsing it: even "3
 * < 4" counts as HTML.
 */
#include "widgets/html_detector.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &entityPattern()
{
    static const QRegularExpression entity(QStringLiteral("&#?\\w+;"));
    return entity;
}

} // namespace

bool HtmlDetector::isHtml(const QString &text) const
{
    return text.contains(QLatin1Char('<')) || entityPattern().match(text).hasMatch();
}

int HtmlDetector::textFormat(const QString &text) const
{
    return isHtml(text) ? Qt::RichText : Qt::PlainText;
}
