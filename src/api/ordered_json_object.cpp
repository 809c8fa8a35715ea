/*
 * Builds JSON text piece by piece: each insert turns its value into compact JSON at once, and
 * toJson joins the stored pieces in order without parsing them again. A key inserted twice is
 * written twice.
 */
#include "api/ordered_json_object.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// QJsonDocument only writes objects and lists, so a lone value is written inside a list.
QByteArray valueJson(const QJsonValue &value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    // Cuts off the list's two brackets: ["a"] becomes "a", quotes and escapes kept.
    return wrapped.sliced(1, wrapped.size() - 2);
}

} // namespace

OrderedJsonObject &OrderedJsonObject::insert(const QString &key, const QJsonValue &value)
{
    _members.append({ key, valueJson(value) });
    return *this;
}

OrderedJsonObject &OrderedJsonObject::insert(
    const QString &key, const QList<OrderedJsonObject> &objects)
{
    QByteArray list = "[";
    for (const OrderedJsonObject &object : objects) {
        // Length 1 means only the bracket is there, so no comma comes first.
        if (list.size() > 1)
            list += ',';
        list += object.toJson();
    }
    _members.append({ key, list + ']' });
    return *this;
}

QByteArray OrderedJsonObject::toJson() const
{
    QByteArray json = "{";
    for (const auto &[key, value] : _members) {
        if (json.size() > 1)
            json += ',';
        json += valueJson(key) + ':' + value;
    }
    return json + '}';
}
