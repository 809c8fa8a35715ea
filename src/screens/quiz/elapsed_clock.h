#pragma once

#include <QtGlobal>

// Milliseconds since some fixed moment, never going back and counting the time the machine
// slept: an exam's time runs on during a suspend, and a change of the wall clock moves nothing.
class ElapsedClock
{
public:
    virtual ~ElapsedClock() = default;
    virtual qint64 milliseconds() const = 0;
};

// The system's boot-time clock (CLOCK_BOOTTIME).
class BootClock : public ElapsedClock
{
public:
    qint64 milliseconds() const override;
};
