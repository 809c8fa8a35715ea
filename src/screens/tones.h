#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colours of a verdict, a pass or the clock, by what it tells: views name the tone, and
// the colours that follow from it come from the theme's palette here.
struct ToneColors
{
    Q_GADGET
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)

public:
    // Text and marks, and what they stand on.
    QColor text;
    QColor fill;

    bool operator==(const ToneColors &) const = default;
};

class Tones : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Good: right, passed. Bad: wrong, failed, the last minute. Open: not answered. Calm: the
    // clock with time to spare. Warning: the clock's last five minutes.
    enum Tone { Good, Bad, Open, Calm, Warning };
    Q_ENUM(Tone)

    using QObject::QObject;

    Q_INVOKABLE static ToneColors of(Tone tone);
};
