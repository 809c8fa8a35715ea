#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The three stops (top, 45 %, bottom) of the red tint that BrandHeroBackground lays over its
// image: bright red at overlayStrength − 0.30 and − 0.10, dark red at + 0.04, each opacity
// held in 0..1.
class HeroTint : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static double opacity(double overlayStrength, int stop);
    Q_INVOKABLE QColor color(double overlayStrength, int stop) const;
};
