/*
 * Builds a trail of up to two names, as plain text or as styled rich text. Both forms and the
 * emphasis test start from keptNames, so they agree on which names count.
 */
#include "widgets/subject_trail.h"

#include "widgets/palette.h"

#include <QColor>

namespace {

const QString separator = QStringLiteral("  \u203A  ");

QString span(const QString &name, QRgb color, int weight)
{
    // The name is filled in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("<span style=\"color:%1;font-weight:%2\">%3</span>")
        .arg(QColor(color).name())
        .arg(weight)
        .arg(name.toHtmlEscaped());
}

} // namespace

QStringList SubjectTrail::keptNames(const QString &mainSubject, const QString &subject) const
{
    QStringList kept;
    for (const QString &name : { mainSubject, subject }) {
        // A name of spaces only trims to nothing and is dropped, so no separator is left dangling.
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept;
}

QString SubjectTrail::text(const QString &mainSubject, const QString &subject) const
{
    return keptNames(mainSubject, subject).join(separator);
}

bool SubjectTrail::emphasizesMainSubject(const QString &mainSubject, const QString &subject) const
{
    return keptNames(mainSubject, subject).size() == 2;
}

QString SubjectTrail::markup(const QString &mainSubject, const QString &subject) const
{
    const bool emphasized = emphasizesMainSubject(mainSubject, subject);
    QStringList spans;
    for (const QString &name : keptNames(mainSubject, subject)) {
        // spans is empty only for the first name, so with two names just that one gets the heavier
        // style.
        spans.append(emphasized && spans.isEmpty() ? span(name, palette::textSecondary, 600)
                                                   : span(name, palette::textMuted, 400));
    }
    // pre-wrap keeps the separator's double spaces, which rich text would collapse.
    return QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>")
        .arg(spans.join(separator));
}
