/*
 * Builds the state of the result screen and hands it to the navigator, either filled with a result
 * at hand or with only the id of one to load.
 */
#include "screens/result/result_opener.h"

#include "screens/navigator.h"
#include "screens/result/result_screen_state.h"

ResultScreenState *newResultState(const ResultDetail &detail, qint64 unanswered, HandedIn by)
{
    auto *result = new ResultScreenState;
    result->setDetail(detail);
    result->setUnansweredCount(unanswered);
    // True only for ByTheClock; a caller that leaves the argument out gets false.
    result->setHandedInByTheClock(by == HandedIn::ByTheClock);
    return result;
}

QCoro::Task<> showResult(
    Navigator &navigator, const ResultDetail &detail, qint64 unanswered, HandedIn by)
{
    return navigator.open(
        Screen::Result, newResultState(detail, unanswered, by), Navigator::Placement::InPlace);
}

QCoro::Task<> openResult(Navigator &navigator, const ResultDetail &detail, qint64 unanswered)
{
    // Leaves the third argument at its default, so the result counts as handed in by the student.
    return navigator.open(Screen::Result, newResultState(detail, unanswered));
}

ResultScreenState *newResultState(qint64 resultId)
{
    auto *result = new ResultScreenState;
    result->setResultId(resultId);
    return result;
}

QCoro::Task<> openResult(Navigator &navigator, qint64 resultId)
{
    return navigator.open(Screen::Result, newResultState(resultId));
}
