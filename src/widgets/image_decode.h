#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The widths in device pixels at which network images are decoded, so that no image is held
// at more pixels than it can be shown at.
class ImageDecode : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A RoundedImage of `size` logical pixels.
    Q_INVOKABLE int width(qreal size, qreal devicePixelRatio) const;
    // The hero image: the window's width in device pixels rounded up to a multiple of 256,
    // held in 320..2000.
    Q_INVOKABLE int heroWidth(qreal windowWidth, qreal devicePixelRatio) const;
};
