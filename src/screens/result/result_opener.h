#pragma once

#include "api/result_records.h"

#include <qcoro/qcorotask.h>

class Navigator;
class ResultScreenState;

// The ways into the result screen. Each opener makes the screen's state with the function
// beside it (the caller owns what that gives) and opens the page with it; its task ends when
// the page has left the stack.
// Who handed the quiz in: the student, or the exam's clock when its time ran out.
enum class HandedIn { ByStudent, ByTheClock };

// Whoever handed in tells how many questions went unanswered.
ResultScreenState *newResultState(
    const ResultDetail &detail, qint64 unanswered, HandedIn by = HandedIn::ByStudent);
// In the place of the quiz that was handed in.
QCoro::Task<> showResult(Navigator &navigator, const ResultDetail &detail, qint64 unanswered,
    HandedIn by = HandedIn::ByStudent);
// The result of a test handed in from elsewhere than its quiz.
QCoro::Task<> openResult(Navigator &navigator, const ResultDetail &detail, qint64 unanswered);

// An earlier result, loaded by the screen.
ResultScreenState *newResultState(qint64 resultId);
QCoro::Task<> openResult(Navigator &navigator, qint64 resultId);
