#pragma once

// Prints "<moment> <microseconds since the epoch>" on stdout at once; for the start-up
// measurement only.
void reportStartupMoment(const char *moment);
