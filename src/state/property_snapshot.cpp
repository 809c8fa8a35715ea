/*
 * Reads an object's notifying properties through Qt's meta-object system and, when asked later,
 * reads them again to emit the signals of those that differ.
 */
#include "state/property_snapshot.h"

#include <QMetaProperty>
#include <QSet>

PropertySnapshot::PropertySnapshot(QObject *object)
    : _object(object)
{
    for (const QMetaProperty &property : watchedProperties(*object->metaObject())) {
        Q_ASSERT_X(property.metaType().isEqualityComparable(), property.name(),
            "a watched property's type needs operator==");
        _watched.append({ property, property.read(object) });
    }
}

void PropertySnapshot::announce() const
{
    QSet<int> emitted;
    for (const Watched &watched : _watched) {
        const int signal = watched.property.notifySignalIndex();
        // The value is read live, so what a receiver of an earlier signal changed counts here too.
        if (emitted.contains(signal) || watched.property.read(_object) == watched.value)
            continue;
        emitted.insert(signal);
        watched.property.notifySignal().invoke(_object, Qt::DirectConnection);
    }
}

QList<QMetaProperty> PropertySnapshot::watchedProperties(const QMetaObject &type)
{
    QList<QMetaProperty> watched;
    // Starting past QObject's own properties leaves objectName unwatched.
    for (int i = QObject::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (property.hasNotifySignal() && !property.isConstant())
            watched.append(property);
    }
    return watched;
}
