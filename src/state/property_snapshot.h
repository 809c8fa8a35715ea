#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QVariant>

// Announces what a change moved: taken before the change, it holds the value of every property
// of the object that has a change signal; `announce()` after the change emits the signal of each
// property whose value now differs, each signal once. A new property is announced without
// anyone listing it, and a signal of a group goes out only when one of its values moved.
class PropertySnapshot
{
public:
    explicit PropertySnapshot(QObject *object);

    void announce() const;

private:
    struct Watched
    {
        QMetaProperty property;
        QVariant value;
    };

    QObject *_object;
    QList<Watched> _watched;
};
