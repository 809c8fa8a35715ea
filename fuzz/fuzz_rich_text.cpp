// The cleaner of question markup on arbitrary text: it never fails, its output holds only the
// tags, attributes and style properties it keeps (checked here by a reading of its own), images
// only from the service, cleaning it again changes nothing, and it stays within a few times the
// input's size.
#include "markup/rich_text_cleaner.h"

#include <QSet>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

namespace {

const QUrl service(QStringLiteral("https://oefen.example.nl"));

const QSet<QString> tags { "p", "br", "b", "i", "u", "s", "strike", "em", "strong", "sub", "sup",
    "span", "font", "small", "big", "code", "tt", "center", "li", "dt", "dd", "thead", "tbody",
    "tfoot", "tr", "td", "th", "caption", "img", "a", "hr", "h1", "h2", "h3", "h4", "h5", "h6",
    "cite", "q", "table", "ul", "ol", "dl", "div", "blockquote" };
const QSet<QString> attributes { "align", "valign", "width", "height", "colspan", "rowspan",
    "border", "cellpadding", "cellspacing", "color", "bgcolor", "size", "face", "dir", "alt",
    "start", "type", "style", "src" };
const QSet<QString> properties { "color", "background-color", "font-size", "font-weight",
    "font-style", "font-family", "text-decoration", "text-align", "vertical-align" };

void require(bool holds)
{
    if (!holds)
        std::abort();
}

void checkStyle(QStringView style)
{
    for (const QStringView declaration : style.split(u"; ")) {
        const qsizetype colon = declaration.indexOf(u": ");
        require(colon > 0 && properties.contains(declaration.first(colon).toString()));
        if (declaration.startsWith(u"font-size: ")) {
            const int pixels = declaration.sliced(11).chopped(2).toInt();
            require(pixels >= RichTextCleaner::Bounds::minFontPixels
                && pixels <= RichTextCleaner::Bounds::maxFontPixels);
        }
    }
}

// One tag of the output, from its '<' to its '>': a kept name and quoted kept attributes.
void checkTag(QStringView tag)
{
    const bool closing = tag.startsWith(u"</");
    const QStringView inner = tag.sliced(closing ? 2 : 1).chopped(1);
    const QList<QStringView> parts = inner.split(u' ');
    require(tags.contains(parts.first().toString()) && (!closing || parts.size() == 1));
    for (qsizetype at = 1; at < parts.size(); ++at) {
        // A value may hold spaces: put the parts of one attribute together again.
        QString attribute = parts[at].toString();
        while (!attribute.endsWith(u'"') || attribute.count(u'"') < 2)
            attribute += u' ' + parts[++at].toString();
        const qsizetype equals = attribute.indexOf(u"=\"");
        require(equals > 0);
        const QString name = attribute.first(equals);
        const QString value = attribute.sliced(equals + 2).chopped(1);
        require(attributes.contains(name) && !value.contains(u'"'));
        if (name == u"src") {
            const QUrl source(value);
            require(parts.first() == u"img" && source.scheme().toLower() == service.scheme()
                && source.host() == service.host() && source.port(443) == 443);
        }
        if (name == u"style")
            checkStyle(value);
    }
}

void checkMarkup(const QString &cleaned)
{
    for (qsizetype open = cleaned.indexOf(u'<'); open >= 0; open = cleaned.indexOf(u'<', open)) {
        // A value holds no '>', so the first one ends the tag.
        const qsizetype close = cleaned.indexOf(u'>', open);
        require(close > open);
        checkTag(QStringView(cleaned).sliced(open, close - open + 1));
        open = close;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString cleaned = RichTextCleaner::clean(html, service);
    checkMarkup(cleaned);
    require(RichTextCleaner::clean(cleaned, service) == cleaned);
    require(cleaned.size() <= 4 * html.size() + 16);
    return 0;
}
