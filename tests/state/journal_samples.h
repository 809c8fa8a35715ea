#pragma once

#include "api/practice_records.h"

// Started tests for the journal's tests and benchmark, with every field a test can carry.
namespace JournalSamples {

// Ids above 2^53, which a double would round.
constexpr qint64 largeId = 9007199254740993;

StartedTest startedTest(qint64 testId, int questions);
QString questionText(qint64 testId, int question);
QString answerText(qint64 testId, int question, int answer);
QString attemptToken(qint64 testId);

} // namespace JournalSamples
