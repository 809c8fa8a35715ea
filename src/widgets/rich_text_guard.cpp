#include "widgets/rich_text_guard.h"

#include "markup/rich_text_cleaner.h"

#include <QTextDocumentFragment>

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
        text += u' ';
        at = close + 1;
    }
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}
