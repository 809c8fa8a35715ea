/*
 * Turns the readings of an ElapsedClock into whole seconds left. start() fixes an opening moment,
 * and each tick() works out the time left afresh from it instead of taking one off, so late or
 * missed timer ticks add no error. The tick that finds no whole second left stops the count and
 * emits timeUp().
 */
#include "screens/quiz/exam_clock.h"

#include "format/duration_format.h"

#include <algorithm>
#include <limits>

ExamClock::ExamClock(QObject *parent)
    : QObject(parent)
    , _clock(std::make_unique<BootClock>())
{
    _timer.setInterval(1000);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &ExamClock::tick);
}

ExamClock::~ExamClock() = default;

void ExamClock::setClock(std::unique_ptr<ElapsedClock> clock)
{
    _clock = std::move(clock);
}

void ExamClock::start(qint64 limitSeconds, qint64 alreadyRun)
{
    // Held to what the clock can count in milliseconds.
    _limit = int(std::clamp<qint64>(limitSeconds, 0, std::numeric_limits<int>::max() / 1000));
    // No run has had more than its limit, however the journal came by a larger number.
    _openedAt = _clock->milliseconds() - std::clamp<qint64>(alreadyRun, 0, qint64(_limit) * 1000);
    _counting = true;
    _up = false;
    _timer.start();
    // Sets the remaining time at once instead of a second later. With no time left, timeUp() is
    // emitted from within start(), so connect to it first.
    tick();
}

void ExamClock::stop()
{
    _counting = false;
    _timer.stop();
}

bool ExamClock::counting() const
{
    return _counting;
}

bool ExamClock::isUp() const
{
    return _up;
}

qint64 ExamClock::now() const
{
    return _clock->milliseconds();
}

qint64 ExamClock::elapsed() const
{
    // Goes on growing after stop(), as it reads the clock and not the countdown.
    return std::max<qint64>(0, _clock->milliseconds() - _openedAt);
}

int ExamClock::remaining() const
{
    return _remaining;
}

QString ExamClock::text() const
{
    return formatDuration(_remaining);
}

QString ExamClock::accessibleName() const
{
    return tr("Nog %1 minuten %2 seconden").arg(_remaining / 60).arg(_remaining % 60);
}

void ExamClock::tick()
{
    if (!_counting)
        return;
    // Rounds down: a limit of 60 with 1500 ms gone leaves 58500 ms, shown as 58. With 999 ms left
    // this is 0 and the time is up.
    const qint64 left = (qint64(_limit) * 1000 - elapsed()) / 1000;
    _setRemaining(int(std::clamp<qint64>(left, 0, _limit)));
    if (left > 0)
        return;
    // Stopped and marked before the signal, so that its receivers find counting() false and isUp()
    // true.
    stop();
    _up = true;
    Q_EMIT timeUp();
}

void ExamClock::_setRemaining(int seconds)
{
    if (_remaining == seconds)
        return;
    _remaining = seconds;
    Q_EMIT remainingChanged();
}
