/*
 * Prints a wall-clock line and flushes it, since stdout into a pipe would otherwise hold it in its
 * buffer.
 */
#include "startup_moment.h"

#include <chrono>
#include <cstdio>

void reportStartupMoment(const char *moment)
{
    using namespace std::chrono;
    const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    std::printf("%s %lld\n", moment, static_cast<long long>(now.count()));
    std::fflush(stdout);
}
