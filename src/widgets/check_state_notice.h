#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Tells the accessibility bus when a check box's `checkState` changes. Qt 6.4's CheckBox sends
// the "checked" state change only when `checked` is set; a three-state box bound through
// `checkState` changes silently, and a screen reader says nothing when it is ticked.
class CheckStateNotice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *box READ box WRITE setBox NOTIFY boxChanged)

public:
    using QObject::QObject;

    QObject *box() const;
    void setBox(QObject *box);

Q_SIGNALS:
    void boxChanged();

private Q_SLOTS:
    void _notify();

private:
    QPointer<QObject> _box;
};
