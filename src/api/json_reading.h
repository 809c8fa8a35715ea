#pragma once

#include "api/record_error.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The reading rules every record of the service follows: an absent or null key takes the
// record's default, a required key must be there, and a present value of the wrong type fails
// the reading with RecordError. Integers must be written as JSON integers (no fraction or
// exponent) that fit in 64 bits, and are kept exactly, so ids above 2^53 lose nothing.
namespace JsonReading {

// Parses a service answer (UTF-8 JSON): an object, a list, or null when it is not JSON.
// Qt's parser stores 1.0, 1e2 and 9007199254740993.0 as the integers 1, 100 and
// 9007199254740992, so the literal's form is noted before parsing: a member whose number is
// not a 64-bit integer literal keeps its value under a marked name, where the readers find it
// and refuse it as an integer.
QJsonValue parse(const QByteArray &json);

qint64 requiredInteger(const QJsonObject &json, const char *key);
qint64 integer(const QJsonObject &json, const char *key, qint64 fallback = 0);
std::optional<qint64> optionalInteger(const QJsonObject &json, const char *key);

QString text(const QJsonObject &json, const char *key, const QString &fallback = {});
std::optional<QString> optionalText(const QJsonObject &json, const char *key);
// An image's address: kept only on http or https, so that no address the service gives makes
// the program read a file of this machine or of its own resources. Another one reads as absent.
std::optional<QString> webAddress(const QJsonObject &json, const char *key);

bool boolean(const QJsonObject &json, const char *key, bool fallback = false);
std::optional<bool> optionalBoolean(const QJsonObject &json, const char *key);

// Any JSON number, held as a floating-point number.
double number(const QJsonObject &json, const char *key, double fallback = 0);

QJsonObject requiredObject(const QJsonObject &json, const char *key);
QJsonObject object(const QJsonObject &json, const char *key);
QJsonArray array(const QJsonObject &json, const char *key);

// An answer that must be a JSON object as a whole.
QJsonObject answerObject(const QJsonValue &answer);

// ISO 8601 date or date-time, "T" or a space before the time; with "Z" or an offset the moment
// is given in UTC, without one in local time. Text that does not parse gives none.
std::optional<QDateTime> _date(const QJsonValue &value);

// Absent or null gives an empty list; otherwise every element must be an object.
template <typename Record> QList<Record> _list(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return {};
    if (!value.isArray())
        throw RecordError("expected a list of objects");
    QList<Record> records;
    const QJsonArray elements = value.toArray();
    records.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        if (!element.isObject())
            throw RecordError("expected a list of objects");
        records.append(Record::fromJson(element.toObject()));
    }
    return records;
}

} // namespace JsonReading
