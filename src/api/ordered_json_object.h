#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <utility>

// A JSON object written with its keys in the order they were added. Request bodies have a fixed
// key order, which QJsonObject (sorted keys) cannot keep.
class OrderedJsonObject
{
public:
    OrderedJsonObject &insert(const QString &key, const QJsonValue &value);
    OrderedJsonObject &insert(const QString &key, const QList<OrderedJsonObject> &objects);

    // Compact UTF-8 JSON text.
    QByteArray toJson() const;

private:
    QList<std::pair<QString, QByteArray>> _members;
};
