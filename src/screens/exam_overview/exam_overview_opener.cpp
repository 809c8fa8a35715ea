/*
 * Builds the overview's state with its quiz already set, so the page that the navigator opens has
 * its figures from the start.
 */
#include "screens/exam_overview/exam_overview_opener.h"

#include "screens/exam_overview/exam_overview_state.h"
#include "screens/navigator.h"

ExamOverviewState *newExamOverviewState(QuizScreenState *quiz)
{
    auto *overview = new ExamOverviewState;
    overview->setQuiz(quiz);
    return overview;
}

QCoro::Task<> openExamOverview(Navigator &navigator, QuizScreenState *quiz)
{
    return navigator.open(Screen::ExamOverview, newExamOverviewState(quiz));
}
