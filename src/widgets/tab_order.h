#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Puts a view's delegate where it shows in the order Tab follows: the chain runs through the
// items in the order they were made, and a view makes a delegate scrolled back into sight last.
class TabOrder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Places `item` just before its sibling `next`.
    Q_INVOKABLE void placeBefore(QQuickItem *item, QQuickItem *next) const;
    // Places `item` just after its sibling `previous`.
    Q_INVOKABLE void placeAfter(QQuickItem *item, QQuickItem *previous) const;
};
