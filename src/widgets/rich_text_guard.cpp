/*
 * Rewrites HTML in one pass from left to right. cleanHtml() copies the text between tags as it
 * stands, skips comments and the elements of dropsContent() with what they hold, and hands other
 * tags to cleanTag(), which rebuilds them from their name and a list of kept attributes. An image
 * stays only when its address shares scheme, host and port with the given origin, which clean()
 * takes from the session. readable() runs the same pass without an origin and reduces the result
 * to plain text.
 */
#include "widgets/rich_text_guard.h"

#include "api/api_client.h"
#include "state/session.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

namespace {

const QRegularExpression &tagPattern()
{
    // Quoted values are matched whole, so the ">" in title="a>b" does not end the tag.
    static const QRegularExpression tag(
        QStringLiteral(R"(<(/?)([A-Za-z][A-Za-z0-9]*)((?:[^>"']|"[^"]*"|'[^']*')*)>)"));
    return tag;
}

const QRegularExpression &attributePattern()
{
    // The second group still has its quotes, which unquoted() strips, and is empty for an
    // attribute without a value.
    static const QRegularExpression attribute(
        QStringLiteral(R"(([^\s=/"']+)(?:\s*=\s*("[^"]*"|'[^']*'|[^\s"'>]+))?)"));
    return attribute;
}

// Elements dropped with everything inside them.
bool dropsContent(const QString &name)
{
    static const QSet<QString> names { QStringLiteral("script"), QStringLiteral("style"),
        QStringLiteral("head"), QStringLiteral("title"), QStringLiteral("object"),
        QStringLiteral("iframe") };
    return names.contains(name);
}

// Elements dropped while their content stays.
bool dropsTag(const QString &name)
{
    static const QSet<QString> names { QStringLiteral("link"), QStringLiteral("meta"),
        QStringLiteral("base"), QStringLiteral("embed"), QStringLiteral("frame"),
        QStringLiteral("frameset"), QStringLiteral("form"), QStringLiteral("input"),
        QStringLiteral("button"), QStringLiteral("html"), QStringLiteral("body") };
    return names.contains(name);
}

bool keepsAttribute(const QString &name)
{
    static const QSet<QString> names { QStringLiteral("align"), QStringLiteral("valign"),
        QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("colspan"),
        QStringLiteral("rowspan"), QStringLiteral("border"), QStringLiteral("cellpadding"),
        QStringLiteral("cellspacing"), QStringLiteral("color"), QStringLiteral("size"),
        QStringLiteral("face"), QStringLiteral("dir"), QStringLiteral("alt"),
        QStringLiteral("start"), QStringLiteral("type"), QStringLiteral("bgcolor") };
    return names.contains(name);
}

QString unquoted(const QString &value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// A style that could fetch something (url(), image(), @import) or hide it behind escapes.
bool isQuietStyle(const QString &style)
{
    const QString lower = style.toLower();
    return !lower.contains(u"url") && !lower.contains(u"image") && !lower.contains(u"import")
        && !lower.contains(u'\\') && !lower.contains(u'&');
}

bool isServiceImage(const QString &source, const QUrl &origin)
{
    // An "&" may begin a character reference, and the address drawn would then differ from the one
    // compared here.
    if (source.contains(u'&') || source.trimmed() != source || !origin.isValid())
        return false;
    const QUrl url(source, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https"))
        return false;
    // A missing port counts as the scheme's default, so an https address without one matches an
    // origin that names 443.
    return scheme == origin.scheme().toLower() && url.host() == origin.host()
        && url.port(scheme == u"https" ? 443 : 80)
        == origin.port(origin.scheme() == u"https" ? 443 : 80);
}

// The tag with only harmless attributes; "" when it must go.
QString cleanTag(const QRegularExpressionMatch &tag, const QUrl &origin)
{
    const bool closing = !tag.captured(1).isEmpty();
    const QString name = tag.captured(2).toLower();
    if (dropsTag(name))
        return {};
    if (closing)
        return QStringLiteral("</") + name + u'>';
    QString kept = u'<' + name;
    bool hasSource = false;
    auto attributes = attributePattern().globalMatch(tag.captured(3));
    while (attributes.hasNext()) {
        const auto attribute = attributes.next();
        const QString attributeName = attribute.captured(1).toLower();
        const QString value = unquoted(attribute.captured(2));
        // For the src of an img the answer is also stored in hasSource, which decides after the
        // loop whether the tag stays at all.
        const bool keep = (name == u"img" && attributeName == u"src")
            ? (hasSource = isServiceImage(value, origin))
            : keepsAttribute(attributeName) || (attributeName == u"style" && isQuietStyle(value));
        // Values are written back in double quotes, so one that itself holds a double quote would
        // end early and is left out.
        if (keep && !value.contains(u'"'))
            kept += u' ' + attributeName + QStringLiteral("=\"") + value + u'"';
    }
    if (name == u"img" && !hasSource)
        return {};
    return kept + u'>';
}

qsizetype endOfDroppedContent(const QString &html, const QString &name, qsizetype from)
{
    const QRegularExpression closing(QStringLiteral("</\\s*") + name + QStringLiteral("\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = closing.match(html, from);
    // Without a closing tag, the rest of the text counts as content and is dropped.
    return match.hasMatch() ? match.capturedEnd() : html.size();
}

} // namespace

QString RichTextGuard::clean(const QString &html, Session *session) const
{
    // Without a session the origin is invalid, and isServiceImage() then refuses every image.
    const QUrl origin = session ? QUrl(session->api()->baseUrl()) : QUrl();
    return cleanHtml(html, origin);
}

QString RichTextGuard::cleanHtml(const QString &html, const QUrl &origin)
{
    QString cleaned;
    cleaned.reserve(html.size());
    qsizetype at = 0;
    while (at < html.size()) {
        const qsizetype open = html.indexOf(u'<', at);
        // With no further "<", the length -1 takes all that is left.
        cleaned += html.mid(at, open < 0 ? -1 : open - at);
        if (open < 0)
            break;
        if (html.mid(open, 4) == u"<!--") {
            const qsizetype end = html.indexOf(QStringLiteral("-->"), open + 4);
            at = end < 0 ? html.size() : end + 3;
            continue;
        }
        // Anchored, so that the match must begin at this "<"; a tag found further on would swallow
        // the text before it.
        const auto tag = tagPattern().match(html, open, QRegularExpression::NormalMatch,
            QRegularExpression::AnchorAtOffsetMatchOption);
        if (!tag.hasMatch()) {
            // No tag begins here, as in "3 < 4": the sign is kept as visible text and the scan
            // resumes one character later.
            cleaned += QStringLiteral("&lt;");
            at = open + 1;
            continue;
        }
        const QString name = tag.captured(2).toLower();
        if (tag.captured(1).isEmpty() && dropsContent(name)) {
            at = endOfDroppedContent(html, name, tag.capturedEnd());
            continue;
        }
        cleaned += cleanTag(tag, origin);
        at = tag.capturedEnd();
    }
    return cleaned;
}

QString RichTextGuard::readable(const QString &html)
{
    QString text = cleanHtml(html, QUrl());
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // A space in place of each tag keeps words of neighbouring elements apart: "<p>a</p><p>b</p>"
    // ends as "a b" once simplified() has collapsed the gaps.
    text.replace(tags, QStringLiteral(" "));
    // Parsed as HTML once more to turn character references such as "&amp;" into the characters
    // they stand for.
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}
