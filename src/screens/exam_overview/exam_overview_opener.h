#pragma once

#include <qcoro/qcorotask.h>

class ExamOverviewState;
class Navigator;
class QuizScreenState;

// The overview before `quiz`'s exam is handed in, on top of its quiz.
ExamOverviewState *newExamOverviewState(QuizScreenState *quiz);
QCoro::Task<> openExamOverview(Navigator &navigator, QuizScreenState *quiz);
