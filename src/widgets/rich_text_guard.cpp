#include "widgets/rich_text_guard.h"

#include "markup/rich_text_cleaner.h"

#include <QSet>
#include <QTextDocumentFragment>

namespace {

// Tags that sit inside a line of text: dropping them must not part a word from the letters or
// punctuation beside it ("<b>stad</b>?" reads "stad?").
bool isInline(QStringView tag)
{
    static const QSet<QString> inlineTags { QStringLiteral("a"), QStringLiteral("b"),
        QStringLiteral("big"), QStringLiteral("code"), QStringLiteral("em"), QStringLiteral("font"),
        QStringLiteral("i"), QStringLiteral("mark"), QStringLiteral("s"), QStringLiteral("small"),
        QStringLiteral("span"), QStringLiteral("strong"), QStringLiteral("sub"),
        QStringLiteral("sup"), QStringLiteral("tt"), QStringLiteral("u") };
    if (tag.startsWith(u'/'))
        tag = tag.sliced(1);
    qsizetype end = 0;
    while (end < tag.size() && tag.at(end).isLetterOrNumber())
        ++end;
    return inlineTags.contains(tag.first(end).toString().toLower());
}

} // namespace

QString RichTextGuard::readable(const QString &html)
{
    const QString cleaned = RichTextCleaner::clean(html, QUrl());
    // Every '<' left in cleaned text opens a tag that a '>' ends.
    QString text;
    text.reserve(cleaned.size());
    qsizetype at = 0;
    while (at < cleaned.size()) {
        const qsizetype open = cleaned.indexOf(u'<', at);
        text += QStringView(cleaned).sliced(at, (open < 0 ? cleaned.size() : open) - at);
        if (open < 0)
            break;
        const qsizetype close = cleaned.indexOf(u'>', open);
        if (close < 0)
            break;
        if (!isInline(QStringView(cleaned).sliced(open + 1, close - open - 1)))
            text += u' ';
        at = close + 1;
    }
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}
