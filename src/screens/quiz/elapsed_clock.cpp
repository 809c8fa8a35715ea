/*
 * Folds the boot-time clock's seconds and nanoseconds into whole milliseconds: 2 s and 345678901
 * ns give 2345.
 */
#include "screens/quiz/elapsed_clock.h"

#include <ctime>

qint64 BootClock::milliseconds() const
{
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
