#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// Strict reading of a JSON request body: a missing key or a value of another type refuses
// the request with "invalid_request". Keys it is not asked for are ignored.
class RequestBody
{
public:
    explicit RequestBody(const QByteArray &bytes);
    explicit RequestBody(QJsonObject object);

    QString text(const QString &key) const;
    qint64 integer(const QString &key) const;
    // Present as an integer or as null; an absent key is refused like a wrong type.
    std::optional<qint64> integerOrNull(const QString &key) const;
    bool flag(const QString &key) const;
    QList<qint64> integers(const QString &key) const;
    QList<RequestBody> objects(const QString &key) const;

    static qint64 integerOf(const QJsonValue &value);

private:
    QJsonValue _required(const QString &key) const;

    QJsonObject _object;
};
