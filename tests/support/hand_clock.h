#pragma once

#include "screens/quiz/elapsed_clock.h"
#include "screens/quiz/exam_clock.h"

#include <memory>

// An ElapsedClock that moves only when it is moved, so that no tick crosses a second by chance.
// Tests start it at a fixed moment; a program that swaps it in for a running quiz's boot clock
// starts it at the boot clock's reading (or past it), so the time the quiz had stays.
class HandClock : public ElapsedClock
{
public:
    static constexpr qint64 fixedStart = 1'000'000;

    explicit HandClock(qint64 start = fixedStart)
        : _now(start)
    {
    }

    qint64 milliseconds() const override { return _now; }
    void advance(qint64 milliseconds) { _now += milliseconds; }

private:
    qint64 _now;
};

// Puts a hand clock under `examClock` and returns it, to be moved.
inline HandClock *setHandClock(ExamClock &examClock, qint64 start = HandClock::fixedStart)
{
    auto clock = std::make_unique<HandClock>(start);
    HandClock *hand = clock.get();
    examClock.setClock(std::move(clock));
    return hand;
}
