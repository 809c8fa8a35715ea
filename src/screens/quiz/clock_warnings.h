#pragma once

#include "screens/tones.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ExamClock;

// What a timed exam's clock says as its end nears: from five minutes left the chip takes the
// theme's warning colours, from the last minute its alarm colours, and as the clock counts past
// each of the two the student is told once ("Nog 5 minuten", "Nog 1 minuut"). A run taken up
// again past one shows its colours without being told of it again.
class ClockWarnings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The warnings come with QuizScreenState.")
    // The chip's Tones::Tone.
    Q_PROPERTY(int tone READ tone NOTIFY toneChanged)

public:
    static constexpr int fiveMinutes = 5 * 60;
    static constexpr int oneMinute = 60;

    explicit ClockWarnings(const ExamClock *clock, QObject *parent = nullptr);

    int tone() const;

Q_SIGNALS:
    void toneChanged();
    // Once for each of the two, as the clock counts past it.
    void warned(const QString &text);

private:
    enum class Stage { Calm, FiveMinutes, LastMinute };

    static Stage _stageAt(int remaining);
    void _follow();

    const ExamClock *_clock;
    Stage _stage = Stage::Calm;
    // The first reading of a started clock sets the stage without telling.
    bool _read = false;
};
