/*
 * Checks a JSON body piece by piece as a caller asks for its keys, throwing the same ApiError for
 * whatever does not fit. The getters share _required for presence and integerOf for numbers, and
 * nested objects become RequestBody values of their own, so the same strictness applies inside
 * them.
 */
#include "request_body.h"

#include "api_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

RequestBody::RequestBody(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // An empty body fails to parse and is refused here, as is valid JSON with an array at the top.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw ApiError::invalidRequest();
    _object = document.object();
}

RequestBody::RequestBody(QJsonObject object)
    : _object(std::move(object))
{
}

QString RequestBody::text(const QString &key) const
{
    const QJsonValue value = _required(key);
    if (!value.isString())
        throw ApiError::invalidRequest();
    return value.toString();
}

qint64 RequestBody::integer(const QString &key) const
{
    return integerOf(_required(key));
}

std::optional<qint64> RequestBody::integerOrNull(const QString &key) const
{
    // _required cannot be used, as it refuses null, which is a valid value here. Absence has to be
    // tested on its own.
    if (!_object.contains(key))
        throw ApiError::invalidRequest();
    const QJsonValue value = _object.value(key);
    if (value.isNull())
        return std::nullopt;
    return integerOf(value);
}

bool RequestBody::flag(const QString &key) const
{
    const QJsonValue value = _required(key);
    if (!value.isBool())
        throw ApiError::invalidRequest();
    return value.toBool();
}

// One element that is not a whole number refuses the entire list; an empty array is accepted and
// gives an empty list.
QList<qint64> RequestBody::integers(const QString &key) const
{
    const QJsonValue value = _required(key);
    if (!value.isArray())
        throw ApiError::invalidRequest();
    QList<qint64> result;
    for (const QJsonValue element : value.toArray())
        result.append(integerOf(element));
    return result;
}

// An empty array passes here too, so callers that need at least one object must check for it.
QList<RequestBody> RequestBody::objects(const QString &key) const
{
    const QJsonValue value = _required(key);
    if (!value.isArray())
        throw ApiError::invalidRequest();
    QList<RequestBody> result;
    for (const QJsonValue element : value.toArray()) {
        if (!element.isObject())
            throw ApiError::invalidRequest();
        result.append(RequestBody(element.toObject()));
    }
    return result;
}

// A number too large for qint64, such as 9223372036854775808, is held as a double and thus refused
// rather than rounded.
qint64 RequestBody::integerOf(const QJsonValue &value)
{
    // The parser keeps whole numbers as qint64 and the others as double, so 3.5 is refused
    // like "3" (3.0 reads as the whole number it is).
    if (value.toVariant().metaType().id() != QMetaType::LongLong)
        throw ApiError::invalidRequest();
    return value.toInteger();
}

// An absent key reads as undefined and a key set to null as null; both count as missing.
QJsonValue RequestBody::_required(const QString &key) const
{
    const QJsonValue value = _object.value(key);
    if (value.isUndefined() || value.isNull())
        throw ApiError::invalidRequest();
    return value;
}
