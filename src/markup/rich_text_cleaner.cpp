/*
 * Rewrites HTML into a small subset in one forward pass. Cleaner walks the text with one position,
 * _at: run() copies text up to the next '<', _takeMarkup() decides what that '<' begins, and
 * _tag() writes back what stays of a tag. The free functions decide on names and values; a value
 * comes back in the form to write, or as nullopt when its attribute or declaration goes. Nesting
 * and line-break counts carry over from tag to tag, so tags have to be handled in document order.
 */
#include "markup/rich_text_cleaner.h"

#include <QList>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

using Bounds = RichTextCleaner::Bounds;
using namespace Qt::Literals::StringLiterals;

namespace {

// ASCII only, unlike QChar::isLetter, so an accented letter ends a tag name and fails as part of a
// colour's name.
bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// ASCII only as well, where QChar::isDigit would also take other scripts' digits.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A no-break space is not among these and stays part of a name or value.
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Compares exactly, case included, so a caller that should ignore case lowers the value first, as
// keyword() does.
bool isOneOf(QStringView value, std::initializer_list<QStringView> names)
{
    return std::find(names.begin(), names.end(), value) != names.end();
}

// Elements dropped with everything inside them.
bool dropsContent(QStringView name)
{
    return isOneOf(name, { u"script", u"style", u"head", u"title", u"object", u"iframe" });
}

// Elements that hold others and nest: deeper than Bounds::nesting they lose their tag.
constexpr std::array<QStringView, 6> nestingNames { u"table", u"ul", u"ol", u"dl", u"div",
    u"blockquote" };

// Elements kept (with their attributes cleaned); any other tag is dropped, its content kept.
bool keepsTag(QStringView name)
{
    return isOneOf(name,
               { u"p", u"br", u"b", u"i", u"u", u"s", u"strike", u"em", u"strong", u"sub", u"sup",
                   u"span", u"font", u"small", u"big", u"code", u"tt", u"center", u"li", u"dt",
                   u"dd", u"thead", u"tbody", u"tfoot", u"tr", u"td", u"th", u"caption", u"img",
                   u"a", u"hr", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"cite", u"q" })
        || std::find(nestingNames.begin(), nestingNames.end(), name) != nestingNames.end();
}

// Digits alone, without sign, space or point. At most nine of them keep toInt() from overflowing:
// 999999999 is still below int's 2147483647.
std::optional<int> wholeNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    return text.toInt();
}

// A number out of range moves to the nearest bound; only text that is no number gives nullopt.
// With 1 to 20, "50" becomes "20", while "-5" is refused for its sign.
std::optional<QString> clampedNumber(QStringView text, int low, int high)
{
    const std::optional<int> number = wholeNumber(text);
    if (!number)
        return std::nullopt;
    return QString::number(std::clamp(*number, low, high));
}

// Pixels, or a percentage of the available width.
std::optional<QString> length(QStringView text)
{
    if (text.endsWith(u'%')) {
        const auto percent = clampedNumber(text.chopped(1), 1, 100);
        return percent ? std::optional(*percent + u'%') : std::nullopt;
    }
    // The unit is cut and not written back: "1500px" comes out as "1200", which a second cleaning
    // leaves alone.
    if (text.endsWith(u"px"))
        text.chop(2);
    return clampedNumber(text, 1, Bounds::maxLengthPixels);
}

// #rgb, #rrggbb or a colour's name.
std::optional<QString> colour(QStringView text)
{
    const auto isHex = [](QChar c) { return isDigit(c) || (c >= u'a' && c <= u'f'); };
    const QString lower = text.toString().toLower();
    // The size test comes first, so front() is not reached on an empty string.
    const bool hex = (lower.size() == 4 || lower.size() == 7) && lower.front() == u'#'
        && std::all_of(lower.begin() + 1, lower.end(), isHex);
    // Any word of up to 20 ASCII letters passes; it is not looked up in a list of colours.
    const bool named = !lower.isEmpty() && lower.size() <= 20
        && std::all_of(lower.begin(), lower.end(), isLetter);
    return hex || named ? std::optional(lower) : std::nullopt;
}

// One character outside the set refuses the whole list. Quotes are outside it, so Times New Roman
// passes bare but not quoted.
std::optional<QString> fontFamilies(QStringView text)
{
    const auto allowed
        = [](QChar c) { return isLetter(c) || isDigit(c) || c == u' ' || c == u',' || c == u'-'; };
    if (text.isEmpty() || text.size() > Bounds::attributeCharacters
        || !std::all_of(text.begin(), text.end(), allowed))
        return std::nullopt;
    return text.toString();
}

// Ignores the value's case and returns it lowered, "CENTER" as "center"; the names must be given
// in lower case.
std::optional<QString> keyword(QStringView text, std::initializer_list<QStringView> names)
{
    const QString lower = text.toString().toLower();
    return isOneOf(lower, names) ? std::optional(lower) : std::nullopt;
}

// A font size in px or pt, as whole pixels within the theme's sizes.
std::optional<QString> fontSize(QStringView text)
{
    const bool points = text.endsWith(u"pt");
    if (!points && !text.endsWith(u"px"))
        return std::nullopt;
    text.chop(2);
    const qsizetype point = text.indexOf(u'.');
    // The fraction is checked for digits but then ignored: "10.5pt" counts as 10. Both ".5px" and
    // "12.px" are refused, since wholeNumber rejects an empty part.
    const QStringView whole = point < 0 ? text : text.first(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    const std::optional<int> number = wholeNumber(whole);
    if (!number || (point >= 0 && !wholeNumber(fraction)))
        return std::nullopt;
    // A point is 4/3 pixel, rounded down: 10pt gives 40 / 3 = 13, and 72pt gives 96, clamped to
    // 36. The product is 64-bit because nine digits times 4 can pass int's maximum.
    const qint64 pixels = points ? qint64(*number) * 4 / 3 : *number;
    return QString::number(std::clamp<qint64>(pixels, Bounds::minFontPixels, Bounds::maxFontPixels))
        + u"px"_s;
}

// One unknown word refuses the whole value. Words are compared as they stand, which works because
// cleanStyle lowers the style first.
std::optional<QString> textDecoration(QStringView text)
{
    QStringList kept;
    for (const QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!isOneOf(word, { u"none", u"underline", u"overline", u"line-through" }))
            return std::nullopt;
        kept << word.toString();
    }
    return kept.isEmpty() ? std::nullopt : std::optional(kept.join(u' '));
}

// A property not named here gives nullopt and so loses its declaration. Expects both arguments
// lowered and trimmed, as cleanStyle passes them.
std::optional<QString> styleValue(QStringView property, QStringView value)
{
    if (property == u"color" || property == u"background-color")
        return colour(value);
    if (property == u"font-size")
        return fontSize(value);
    if (property == u"font-weight") {
        return keyword(value,
            { u"normal", u"bold", u"100", u"200", u"300", u"400", u"500", u"600", u"700", u"800",
                u"900" });
    }
    if (property == u"font-style")
        return keyword(value, { u"normal", u"italic", u"oblique" });
    if (property == u"font-family")
        return fontFamilies(value);
    if (property == u"text-decoration")
        return textDecoration(value);
    if (property == u"text-align")
        return keyword(value, { u"left", u"right", u"center", u"justify" });
    if (property == u"vertical-align")
        return keyword(value, { u"baseline", u"sub", u"super", u"middle", u"top", u"bottom" });
    return std::nullopt;
}

// A style that could fetch something (url(), image(), @import) or hide it behind escapes.
bool isQuietStyle(const QString &lower)
{
    return !lower.contains(u"url") && !lower.contains(u"image") && !lower.contains(u"import")
        && !lower.contains(u'\\') && !lower.contains(u'&');
}

// Only the declarations of the properties above with values in range, the last of each
// property (as it would apply); "" for none.
QString cleanStyle(QStringView style)
{
    const QString lower = style.toString().toLower();
    // One such word anywhere discards the whole style, not just the declaration it is in.
    if (!isQuietStyle(lower))
        return {};
    // The property views point into `lower`, which therefore has to outlive this list.
    QList<std::pair<QStringView, QString>> kept;
    for (const QStringView declaration : QStringView(lower).split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QStringView property = declaration.first(colon).trimmed();
        std::optional<QString> value
            = styleValue(property, declaration.sliced(colon + 1).trimmed());
        // A refused declaration leaves an earlier one of the same property in place: "color: red;
        // color: 12" keeps red.
        if (!value)
            continue;
        const auto same = std::find_if(
            kept.begin(), kept.end(), [&](const auto &other) { return other.first == property; });
        // Erasing and appending moves a property to its last position: "color: red; font-size:
        // 14px; color: blue" becomes "font-size: 14px; color: blue".
        if (same != kept.end())
            kept.erase(same);
        kept.append({ property, std::move(*value) });
    }
    QStringList declarations;
    for (const auto &[property, value] : kept)
        declarations << property.toString() + u": "_s + value;
    return declarations.join(u"; ");
}

// Takes only absolute addresses: a relative one has no scheme and is refused.
bool isServiceImage(QStringView source, const QUrl &origin)
{
    // A '&' may start a character reference, which a reader of the cleaned HTML would decode, so
    // the address loaded could differ from the one compared here. This also refuses query
    // parameters joined by '&'.
    if (source.contains(u'&') || source.trimmed() != source || !origin.isValid())
        return false;
    const QUrl url(source.toString(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https"))
        return false;
    // Default ports fill in for a missing one, so under https a host without a port equals the
    // same host with port 443.
    return scheme == origin.scheme().toLower() && url.host() == origin.host()
        && url.port(scheme == u"https" ? 443 : 80)
        == origin.port(origin.scheme() == u"https" ? 443 : 80);
}

// The attribute's value as kept, or nothing when it goes.
std::optional<QString> attributeValue(QStringView name, QStringView value)
{
    if (name == u"width" || name == u"height")
        return length(value);
    if (name == u"colspan" || name == u"rowspan")
        return clampedNumber(value, 1, Bounds::maxSpan);
    if (name == u"border")
        return clampedNumber(value, 0, Bounds::maxBorder);
    if (name == u"cellpadding" || name == u"cellspacing")
        return clampedNumber(value, 0, Bounds::maxCellSpace);
    if (name == u"start")
        return clampedNumber(value, 0, Bounds::maxListStart);
    if (name == u"align")
        return keyword(value, { u"left", u"right", u"center", u"justify" });
    if (name == u"valign")
        return keyword(value, { u"top", u"middle", u"bottom", u"baseline" });
    if (name == u"color" || name == u"bgcolor")
        return colour(value);
    if (name == u"face")
        return fontFamilies(value);
    if (name == u"dir")
        return keyword(value, { u"ltr", u"rtl" });
    if (name == u"type") {
        // Case carries meaning here, "a" and "A" numbering a list differently, so these are
        // matched before keyword() lowers the value.
        if (isOneOf(value, { u"1", u"a", u"A", u"i", u"I" }))
            return value.toString();
        return keyword(value, { u"disc", u"circle", u"square" });
    }
    if (name == u"size") {
        // <font size>: 1 to 7, or a step from the normal 3.
        const bool absolute = value.size() == 1 && value.front() >= u'1' && value.front() <= u'7';
        const bool relative = value.size() == 2 && (value.front() == u'+' || value.front() == u'-')
            && value.back() >= u'1' && value.back() <= u'4';
        return absolute || relative ? std::optional(value.toString()) : std::nullopt;
    }
    // An alt that is too long goes entirely instead of being cut.
    if (name == u"alt" && value.size() <= Bounds::attributeCharacters)
        return value.toString();
    if (name == u"style") {
        QString style = cleanStyle(value);
        return style.isEmpty() ? std::nullopt : std::optional(std::move(style));
    }
    // Whatever is not named above goes, href and event handlers among them, so a link keeps its
    // tag but not its target.
    return std::nullopt;
}

// Both are views into the text being cleaned and valid only as long as it is. The value is empty
// for an attribute without one.
struct Attribute
{
    QStringView name;
    QStringView value;
};

// The attributes between a tag's name and its end, as the browser splits them.
QList<Attribute> attributes(QStringView text)
{
    QList<Attribute> found;
    qsizetype at = 0;
    const auto skipSpace = [&] {
        while (at < text.size() && isSpace(text[at]))
            ++at;
    };
    const auto endsName
        = [](QChar c) { return isSpace(c) || c == u'=' || c == u'/' || c == u'"' || c == u'\''; };
    while (at < text.size()) {
        skipSpace();
        const qsizetype nameStart = at;
        while (at < text.size() && !endsName(text[at]))
            ++at;
        if (at == nameStart) {
            ++at; // a stray '/', '=' or quote
            continue;
        }
        Attribute attribute { text.sliced(nameStart, at - nameStart), {} };
        const qsizetype afterName = at;
        // Spaces may stand between a name and its '='. Without a '=', the position returns to the
        // name's end and the value stays empty.
        skipSpace();
        if (at < text.size() && text[at] == u'=') {
            ++at;
            skipSpace();
            const qsizetype valueStart = at;
            if (at < text.size() && (text[at] == u'"' || text[at] == u'\'')) {
                // A quote that the tag's end took for a closing one runs to the end.
                qsizetype close = text.indexOf(text[at], at + 1);
                if (close < 0)
                    close = text.size();
                attribute.value = text.sliced(valueStart + 1, close - valueStart - 1);
                at = close + 1;
            } else {
                // A '/' does not end an unquoted value: width=5/ has the value "5/", which
                // length() then refuses.
                while (
                    at < text.size() && !isSpace(text[at]) && text[at] != u'"' && text[at] != u'\'')
                    ++at;
                attribute.value = text.sliced(valueStart, at - valueStart);
            }
        } else {
            at = afterName;
        }
        found << attribute;
    }
    return found;
}

// One pass over a text, with the counts that its bounds need.
class Cleaner
{
public:
    // Keeps a view of the text and a reference to the origin, so both must outlive the object;
    // clean() uses it within a single expression.
    Cleaner(QStringView html, const QUrl &origin)
        : _html(html)
        , _origin(origin)
    {
        // The result can still outgrow this, as a '<' shown as text takes four characters.
        _cleaned.reserve(html.size());
    }

    // Works once per object: the result is moved out and the counts are not reset.
    QString run()
    {
        while (_at < _html.size()) {
            const qsizetype open = _html.indexOf(u'<', _at);
            // Text between tags is copied as it stands, character references and any lone '>'
            // included.
            _cleaned += _html.sliced(_at, (open < 0 ? _html.size() : open) - _at);
            if (open < 0)
                break;
            _at = open;
            // Moves _at forward in each of its branches, which is what ends this loop.
            _takeMarkup();
        }
        return std::move(_cleaned);
    }

private:
    QStringView _html;
    const QUrl &_origin;
    QString _cleaned;
    qsizetype _at = 0;
    // Where the next '>' is at or after _at (-1: none), found once for many '<' before it.
    qsizetype _nextClose = 0;
    // Counts every br tag seen, those replaced by a space included.
    int _lineBreaks = 0;
    // Kept elements still open, by index in nestingNames; their sum is the current depth.
    std::array<int, nestingNames.size()> _open {};
    // Elements still open that lost their tag for depth, by the same index; their closing tags
    // must go as well.
    std::array<int, nestingNames.size()> _dropped {};

    // At a '<': a comment, a tag, or a '<' shown as text.
    void _takeMarkup()
    {
        if (_html.sliced(_at).startsWith(u"<!--")) {
            // A comment without an end takes the rest of the text with it.
            const qsizetype end = _html.indexOf(u"-->", _at + 4);
            _at = end < 0 ? _html.size() : end + 3;
            return;
        }
        qsizetype at = _at + 1;
        const bool closing = at < _html.size() && _html[at] == u'/';
        if (closing)
            ++at;
        const qsizetype nameStart = at;
        // A digit may follow but not lead: h1 is a name, while the '<' in "a <3 b" is text.
        while (at < _html.size() && (isLetter(_html[at]) || (at > nameStart && isDigit(_html[at]))))
            ++at;
        const qsizetype end = at > nameStart ? _tagEnd(at) : -1;
        if (end < 0) {
            _cleaned += u"&lt;";
            // Only the '<' is consumed; run() goes on with what follows it as ordinary text.
            ++_at;
            return;
        }
        const QString name = _html.sliced(nameStart, at - nameStart).toString().toLower();
        // Moved only now, because _tagEnd measures its limit from the '<', and before _skipPast,
        // which searches from here.
        _at = end + 1;
        // A stray closing tag of such an element reaches _tag(), which drops it because keepsTag
        // does not list it.
        if (!closing && dropsContent(name))
            _skipPast(name);
        else
            _cleaned += _tag(name, closing, _html.sliced(at, end - at));
    }

    // The '>' that ends the tag whose name ends at `from`: the first outside quotes, within
    // Bounds::tagCharacters of its '<'; -1 for none.
    qsizetype _tagEnd(qsizetype from)
    {
        // Each search starts past the last one's find: linear however many '<' come before.
        if (_nextClose >= 0 && _nextClose < from)
            _nextClose = _html.indexOf(u'>', from);
        // Once no '>' is left, -1 stays for the rest of the pass, and each later '<' is answered
        // without a search.
        if (_nextClose < 0)
            return -1;
        const qsizetype limit = std::min(_html.size(), _at + Bounds::tagCharacters);
        // Null outside quotes, otherwise the quote that has to come back first: the '>' in alt="a
        // > b" does not end the tag.
        QChar quote;
        for (qsizetype at = from; at < limit; ++at) {
            const QChar c = _html[at];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                return at;
            }
        }
        return -1;
    }

    // Past the element's closing tag (`</name >`, any case), or to the end without one.
    void _skipPast(const QString &name)
    {
        for (qsizetype at = _html.indexOf(u"</", _at); at >= 0; at = _html.indexOf(u"</", at + 2)) {
            qsizetype after = at + 2 + name.size();
            // A matching prefix is not enough: when skipping a script, a closing tag named scripts
            // fails below, where only spaces and '>' may follow the name.
            if (_html.sliced(at + 2).startsWith(name, Qt::CaseInsensitive)) {
                while (after < _html.size() && isSpace(_html[after]))
                    ++after;
                if (after < _html.size() && _html[after] == u'>') {
                    _at = after + 1;
                    return;
                }
            }
        }
        _at = _html.size();
    }

    // The tag as kept, with only attributes in range; "" when it goes.
    QString _tag(const QString &name, bool closing, QStringView attributeText)
    {
        if (!keepsTag(name))
            return {};
        // A closing br counts too. The 200th is kept and the 201st becomes a space, so that the
        // words around it stay apart.
        if (name == u"br" && ++_lineBreaks > Bounds::lineBreaks)
            return u" "_s;
        // _withinNesting() changes the counts that _partOfDropped() reads, so it goes first and
        // must run once per tag.
        if (!_withinNesting(name, closing) || _partOfDropped(name))
            return {};
        if (closing)
            return u"</"_s + name + u'>';
        QString kept = u'<' + name;
        bool hasSource = false;
        for (const Attribute &attribute : attributes(attributeText)) {
            const QString attributeName = attribute.name.toString().toLower();
            std::optional<QString> value;
            // An image's src is handled here because the check needs the origin; on any other
            // element attributeValue() refuses it.
            if (name == u"img" && attributeName == u"src") {
                hasSource = isServiceImage(attribute.value, _origin);
                value = hasSource ? std::optional(attribute.value.toString()) : std::nullopt;
            } else {
                value = attributeValue(attributeName, attribute.value);
            }
            // Values are written in double quotes whatever the source used, so one that holds a
            // double quote would end its attribute early.
            if (value && !value->contains(u'"') && !value->contains(u'<') && !value->contains(u'>'))
                kept += u' ' + attributeName + u"=\""_s + *value + u'"';
        }
        // Longer than a tag may be, the cleaned text would not read back the same.
        if ((name == u"img" && !hasSource) || kept.size() + 1 > Bounds::tagCharacters)
            return {};
        return kept + u'>';
    }

    // A row, cell or item inside a table or list that lost its tag goes too: on its own, Qt
    // makes a table or list of it again.
    bool _partOfDropped(const QString &name) const
    {
        // The element must be one of nestingNames, or the index would lie past the array.
        const auto dropped = [this](QStringView element) {
            return _dropped[std::size_t(std::find(nestingNames.begin(), nestingNames.end(), element)
                       - nestingNames.begin())]
                > 0;
        };
        if (isOneOf(name, { u"tr", u"td", u"th", u"thead", u"tbody", u"tfoot", u"caption" }))
            return dropped(u"table");
        // An item does not show which kind of list it belongs to, so a dropped list of either kind
        // takes it along.
        if (name == u"li")
            return dropped(u"ul") || dropped(u"ol");
        if (name == u"dt" || name == u"dd")
            return dropped(u"dl");
        return false;
    }

    // Counts the nesting elements; false for one too deep (open or close) or a stray close.
    bool _withinNesting(const QString &name, bool closing)
    {
        const auto found = std::find(nestingNames.begin(), nestingNames.end(), name);
        if (found == nestingNames.end())
            return true;
        const auto index = std::size_t(found - nestingNames.begin());
        // All kinds add up: with four div and two ul open the depth is 6, so a table opened next
        // is counted in _dropped and loses its tag.
        const int depth = std::accumulate(_open.begin(), _open.end(), 0);
        if (!closing) {
            ++(depth < Bounds::nesting ? _open : _dropped)[index];
            return depth < Bounds::nesting;
        }
        // In well-nested text a dropped element lies inside the kept ones, so its closing tag
        // comes first and is matched here before _open.
        if (_dropped[index] > 0) {
            --_dropped[index];
            return false;
        }
        // Without this check a stray closing tag would take the count below zero and make room for
        // extra depth.
        if (_open[index] == 0)
            return false;
        --_open[index];
        return true;
    }
};

} // namespace

// Each call has its own Cleaner, so calls share no state. The length is not checked here; that is
// left to fits().
QString RichTextCleaner::clean(QStringView html, const QUrl &origin)
{
    return Cleaner(html, origin).run();
}

// Measures UTF-16 units, not bytes or visible characters.
bool RichTextCleaner::fits(QStringView html)
{
    return html.size() <= Bounds::textCharacters;
}
