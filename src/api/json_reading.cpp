#include "api/json_reading.h"

#include <QJsonDocument>
#include <QMetaType>
#include <QUrl>
#include <QVariant>

#include <string>

namespace JsonReading {

namespace {

[[noreturn]] void fail(const char *key, const char *expected)
{
    throw RecordError(std::string("\"") + key + "\": expected " + expected);
}

bool isAbsent(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined();
}

// Appended to the name of a member whose number is not written as a 64-bit integer.
const QString notIntegerMark = QString(QChar(0));
// The same in JSON text, inserted before the name's closing quote.
constexpr QByteArrayView notIntegerEscape = "\\u0000";

bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isIntegerLiteral(QByteArrayView literal)
{
    if (literal.contains('.') || literal.contains('e') || literal.contains('E'))
        return false;
    bool fits = false;
    (void)literal.toLongLong(&fits);
    return fits;
}

// The index of the quote that ends the string opened at `open`, or -1.
qsizetype closingQuote(const QByteArray &json, qsizetype open)
{
    for (qsizetype i = open + 1; i < json.size(); ++i) {
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            return i;
    }
    return -1;
}

// Marks the name of every member whose value is a number literal with a fraction, an exponent
// or more than 64 bits. Integers are only ever members, never list elements.
QByteArray markNonIntegerMembers(const QByteArray &json)
{
    QList<qsizetype> marks;
    qsizetype lastStringEnd = -1;
    bool afterString = false;
    bool afterName = false;
    for (qsizetype i = 0; i < json.size();) {
        const char c = json[i];
        if (c == '"') {
            lastStringEnd = closingQuote(json, i);
            if (lastStringEnd < 0)
                break;
            afterString = true;
            afterName = false;
            i = lastStringEnd + 1;
        } else if (isNumberCharacter(c)) {
            const qsizetype start = i;
            while (i < json.size() && isNumberCharacter(json[i]))
                ++i;
            if (afterName && !isIntegerLiteral(QByteArrayView(json).sliced(start, i - start)))
                marks.append(lastStringEnd);
            afterString = afterName = false;
        } else {
            if (!isJsonSpace(c)) {
                afterName = c == ':' && afterString;
                afterString = false;
            }
            ++i;
        }
    }
    if (marks.isEmpty())
        return json;
    QByteArray marked;
    marked.reserve(json.size() + marks.size() * notIntegerEscape.size());
    qsizetype copied = 0;
    for (const qsizetype mark : std::as_const(marks)) {
        marked.append(json.sliced(copied, mark - copied)).append(notIntegerEscape);
        copied = mark;
    }
    return marked.append(json.sliced(copied));
}

struct Member
{
    QJsonValue value;
    // False for a number written with a fraction or exponent, or beyond 64 bits.
    bool integerLiteral = true;
};

Member member(const QJsonObject &json, const char *key)
{
    const QLatin1String name(key);
    const QJsonValue value = json.value(name);
    if (!isAbsent(value))
        return { value };
    const auto marked = json.constFind(name + notIntegerMark);
    if (marked == json.constEnd())
        return { value };
    return { *marked, false };
}

qint64 readInteger(const Member &member, const char *key)
{
    // Numbers made in code rather than parsed are integers only when stored as such.
    if (!member.integerLiteral || member.value.toVariant().typeId() != QMetaType::LongLong)
        fail(key, "an integer");
    return member.value.toInteger();
}

// The member under the key, none when absent or null; a value of another kind fails.
std::optional<Member> present(const QJsonObject &json, const char *key,
    bool (QJsonValue::*isKind)() const, const char *expected)
{
    const Member found = member(json, key);
    if (isAbsent(found.value))
        return std::nullopt;
    if (!(found.value.*isKind)())
        fail(key, expected);
    return found;
}

// A local time that the clock skips (the hour lost to daylight saving) is read with the offset
// in force just before the jump, as the clock on the wall would have shown it.
std::optional<QDateTime> skippedLocalTime(const QString &text)
{
    const QString asUtc = text.size() == 10 ? text + QLatin1String("T00:00Z") : text + u'Z';
    const QDateTime fields = QDateTime::fromString(asUtc, Qt::ISODateWithMs);
    if (!fields.isValid())
        return std::nullopt;
    const QDateTime dayBefore(fields.date().addDays(-1), fields.time(), Qt::LocalTime);
    return fields.addSecs(-dayBefore.offsetFromUtc()).toLocalTime();
}

} // namespace

qint64 requiredInteger(const QJsonObject &json, const char *key)
{
    return readInteger(member(json, key), key);
}

std::optional<qint64> optionalInteger(const QJsonObject &json, const char *key)
{
    if (const std::optional<Member> found = present(json, key, &QJsonValue::isDouble, "an integer"))
        return readInteger(*found, key);
    return std::nullopt;
}

qint64 integer(const QJsonObject &json, const char *key, qint64 fallback)
{
    return optionalInteger(json, key).value_or(fallback);
}

std::optional<QString> optionalText(const QJsonObject &json, const char *key)
{
    if (const std::optional<Member> found = present(json, key, &QJsonValue::isString, "a text"))
        return found->value.toString();
    return std::nullopt;
}

std::optional<QString> webAddress(const QJsonObject &json, const char *key)
{
    std::optional<QString> address = optionalText(json, key);
    const QString scheme = QUrl(address.value_or(QString())).scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return std::nullopt;
    return address;
}

QString text(const QJsonObject &json, const char *key, const QString &fallback)
{
    return optionalText(json, key).value_or(fallback);
}

std::optional<bool> optionalBoolean(const QJsonObject &json, const char *key)
{
    if (const std::optional<Member> found
        = present(json, key, &QJsonValue::isBool, "true or false"))
        return found->value.toBool();
    return std::nullopt;
}

bool boolean(const QJsonObject &json, const char *key, bool fallback)
{
    return optionalBoolean(json, key).value_or(fallback);
}

double number(const QJsonObject &json, const char *key, double fallback)
{
    const std::optional<Member> found = present(json, key, &QJsonValue::isDouble, "a number");
    return found ? found->value.toDouble() : fallback;
}

QJsonObject requiredObject(const QJsonObject &json, const char *key)
{
    const QJsonValue value = member(json, key).value;
    if (!value.isObject())
        fail(key, "an object");
    return value.toObject();
}

QJsonObject object(const QJsonObject &json, const char *key)
{
    const std::optional<Member> found = present(json, key, &QJsonValue::isObject, "an object");
    return found ? found->value.toObject() : QJsonObject();
}

QJsonArray array(const QJsonObject &json, const char *key)
{
    const std::optional<Member> found = present(json, key, &QJsonValue::isArray, "a list");
    return found ? found->value.toArray() : QJsonArray();
}

QJsonObject answerObject(const QJsonValue &answer)
{
    if (!answer.isObject())
        throw RecordError("expected the answer to be an object");
    return answer.toObject();
}

std::optional<QDateTime> _date(const QJsonValue &value)
{
    if (isAbsent(value))
        return std::nullopt;
    if (!value.isString())
        throw RecordError("expected a date text");
    const QDateTime moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!moment.isValid())
        return skippedLocalTime(value.toString());
    return moment.timeSpec() == Qt::LocalTime ? moment : moment.toUTC();
}

QJsonValue parse(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(markNonIntegerMembers(json));
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return {};
}

} // namespace JsonReading
