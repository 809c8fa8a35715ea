#include "api/json_reading.h"

#include <QMetaType>
#include <QVariant>

#include <cmath>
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

// Qt's parser keeps every integral literal that fits in 64 bits as an exact integer, so a
// remaining double either has a fraction or lies outside the 64-bit range. Doubles built in
// code are accepted when whole and in range.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (value.toVariant().typeId() == QMetaType::LongLong)
        return value.toInteger();
    const double number = value.toDouble();
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (std::trunc(number) != number || number < -limit || number >= limit)
        return std::nullopt;
    return static_cast<qint64>(number);
}

qint64 readInteger(const QJsonValue &value, const char *key)
{
    if (!value.isDouble())
        fail(key, "an integer");
    const std::optional<qint64> whole = wholeNumber(value);
    if (!whole)
        fail(key, "an integer");
    return *whole;
}

// The value under the key, none when absent or null; a value of another kind fails.
std::optional<QJsonValue> present(const QJsonObject &json, const char *key,
    bool (QJsonValue::*isKind)() const, const char *expected)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (isAbsent(value))
        return std::nullopt;
    if (!(value.*isKind)())
        fail(key, expected);
    return value;
}

} // namespace

qint64 requiredInteger(const QJsonObject &json, const char *key)
{
    return readInteger(json.value(QLatin1String(key)), key);
}

std::optional<qint64> optionalInteger(const QJsonObject &json, const char *key)
{
    if (const std::optional<QJsonValue> value
        = present(json, key, &QJsonValue::isDouble, "an integer"))
        return readInteger(*value, key);
    return std::nullopt;
}

qint64 integer(const QJsonObject &json, const char *key, qint64 fallback)
{
    return optionalInteger(json, key).value_or(fallback);
}

std::optional<QString> optionalText(const QJsonObject &json, const char *key)
{
    if (const std::optional<QJsonValue> value = present(json, key, &QJsonValue::isString, "a text"))
        return value->toString();
    return std::nullopt;
}

QString text(const QJsonObject &json, const char *key, const QString &fallback)
{
    return optionalText(json, key).value_or(fallback);
}

std::optional<bool> optionalBoolean(const QJsonObject &json, const char *key)
{
    if (const std::optional<QJsonValue> value
        = present(json, key, &QJsonValue::isBool, "true or false"))
        return value->toBool();
    return std::nullopt;
}

bool boolean(const QJsonObject &json, const char *key, bool fallback)
{
    return optionalBoolean(json, key).value_or(fallback);
}

double number(const QJsonObject &json, const char *key, double fallback)
{
    return present(json, key, &QJsonValue::isDouble, "a number").value_or(fallback).toDouble();
}

QJsonObject requiredObject(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isObject())
        fail(key, "an object");
    return value.toObject();
}

QJsonObject object(const QJsonObject &json, const char *key)
{
    return present(json, key, &QJsonValue::isObject, "an object")
        .value_or(QJsonObject())
        .toObject();
}

QJsonArray array(const QJsonObject &json, const char *key)
{
    return present(json, key, &QJsonValue::isArray, "a list").value_or(QJsonArray()).toArray();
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
        return std::nullopt;
    return moment.timeSpec() == Qt::LocalTime ? moment : moment.toUTC();
}

} // namespace JsonReading
