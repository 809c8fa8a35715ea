#pragma once

#include <QtGlobal>

#include <vector>

// What the benchmarks report their figures with.

// The middle value (the upper one of an even count).
double median(std::vector<double> values);
// The process's peak resident memory so far (VmHWM), in KiB.
qint64 peakMemoryKib();
