/*
 * Turns clock readings into a stage that only rises, in the order of the enum; a rise changes the
 * tone and may give a notice.
 */
#include "screens/quiz/clock_warnings.h"

#include "screens/quiz/exam_clock.h"

ClockWarnings::ClockWarnings(const ExamClock *clock, QObject *parent)
    : QObject(parent)
    , _clock(clock)
{
    connect(clock, &ExamClock::remainingChanged, this, &ClockWarnings::_follow);
}

int ClockWarnings::tone() const
{
    switch (_stage) {
    case Stage::Calm:
        break;
    case Stage::FiveMinutes:
        return Tones::Warning;
    case Stage::LastMinute:
        return Tones::Bad;
    }
    return Tones::Calm;
}

ClockWarnings::Stage ClockWarnings::_stageAt(int remaining)
{
    if (remaining <= oneMinute)
        return Stage::LastMinute;
    return remaining <= fiveMinutes ? Stage::FiveMinutes : Stage::Calm;
}

void ClockWarnings::_follow()
{
    if (!_clock->counting() && !_clock->isUp())
        return;
    const Stage stage = _stageAt(_clock->remaining());
    // Noted before the early return, so a calm first reading counts too: a run starting at 400
    // seconds is told at 300, while one resumed at 200 only changes tone.
    const bool told = std::exchange(_read, true);
    if (stage <= _stage)
        return;
    _stage = stage;
    Q_EMIT toneChanged();
    // Time-up says its own.
    if (!told || _clock->isUp() || _clock->remaining() == 0)
        return;
    Q_EMIT warned(stage == Stage::LastMinute ? tr("Nog 1 minuut") : tr("Nog 5 minuten"));
}
