#pragma once

#include <chrono>
#include <optional>

// How long timed exams last and how late their hand-in is still taken.
struct ExamTiming
{
    // Replaces every timed exam's own time, for trying the end of the clock quickly.
    std::optional<std::chrono::seconds> examTime;
    std::chrono::seconds grace { 30 };
};
