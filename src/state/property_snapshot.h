#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QVariant>

// Announces what a change moved: taken before the change, it holds the value of every property
// of the object that has a change signal; `announce()` after the change emits the signal of each
// property whose value now differs, each signal once. A new property is announced without
// anyone listing it, and a signal of a group goes out only when one of its values moved.
//
// A value is compared through QVariant, which finds two values of a type without `operator==`
// (a Q_GADGET record that lacks one) always different: such a property would be announced by
// every action. Every watched property's type must therefore compare; the snapshot asserts it,
// and tests/screens/tst_screen_base.cpp holds every state object of the module to it.
class PropertySnapshot
{
public:
    explicit PropertySnapshot(QObject *object);

    void announce() const;

    // The properties that a snapshot of an object of this type watches.
    static QList<QMetaProperty> watchedProperties(const QMetaObject &type);

private:
    struct Watched
    {
        QMetaProperty property;
        QVariant value;
    };

    QObject *_object;
    QList<Watched> _watched;
};
