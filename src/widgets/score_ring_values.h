#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The figures of ScoreRing: where its fill animation ends, the label of a frame's value and
// the colour of the arc.
class ScoreRingValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The percent held in 0..100: the value the ring animates to.
    Q_INVOKABLE double target(double percent) const;
    // The share of the circle the arc sweeps for an animated value, 0..1.
    Q_INVOKABLE double progress(double value) const;
    // "{value rounded, halves away from zero}%".
    Q_INVOKABLE QString label(double value) const;
    Q_INVOKABLE QColor color(bool passed) const;
};
