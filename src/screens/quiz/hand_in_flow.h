#pragma once

#include "api/practice_records.h"
#include "api/result_records.h"
#include "screens/quiz/hand_in.h"

#include <QHash>

#include <qcoro/qcorotask.h>

#include <functional>

class ScreenState;

// What differs between those who hand in a run (the quiz, the card of a kept test), each step
// named for the ends of the hand-in (HandInEnd) it follows.
struct HandInFlow
{
    std::function<void(bool)> setBusy;
    // Every end but StillOpen and Refused: the run is over, and its kept test goes.
    std::function<void()> runOver;
    // Accepted: the service's result of the answers.
    std::function<void(const ResultDetail &)> showResult;
    // AlreadySubmitted, Over or Refused, before the student reads why; when empty, nothing
    // closes.
    std::function<void(HandInEnd)> closeWithoutResult;
    // StillOpen: a run whose time is up goes in by itself once the network is back.
    std::function<bool()> timeIsUp;
    std::function<void()> handInAgain;
};

// Hands in `answers` to `test` for `state`, whose session is there, as every hand-in goes:
// busy while it goes, then each end as `flow` says; but for a result, the student reads why.
QCoro::Task<> handInAnswers(
    ScreenState *state, StartedTest test, QHash<qint64, qint64> answers, HandInFlow flow);
