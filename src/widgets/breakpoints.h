#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The two window-width thresholds that switch layouts. Views pass the width of the whole
// window (Window.width), never that of the panel they sit in; both hold at the threshold.
class Breakpoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool isWide(qreal windowWidth) const;
    Q_INVOKABLE bool isLarge(qreal windowWidth) const;
};
