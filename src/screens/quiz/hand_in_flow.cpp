/*
 * Submits the answers as a coroutine and, once the outcome is there, calls the caller's steps in a
 * fixed order. runOver() comes before the result or the closing, and the message to the student
 * comes last. An accepted hand-in returns early; the other ends pass through the conditions below
 * it.
 */
#include "screens/quiz/hand_in_flow.h"

#include "api/api_client.h"
#include "screens/screen_state.h"
#include "state/open_tests.h"
#include "state/session.h"

QCoro::Task<> handInAnswers(
    ScreenState *state, StartedTest test, QHash<qint64, qint64> answers, HandInFlow flow)
{
    const std::function<void(ScreenState *, bool)> setBusy
        = [setBusy = flow.setBusy](ScreenState *, bool busy) { setBusy(busy); };
    QCoro::Task<ResultDetail> handingIn = state->session()->api()->submit(test, answers);
    QCoro::Task<std::optional<OperationOutcome<ResultDetail>>> running
        = runOperation(state, setBusy, std::move(handingIn));
    const auto outcome = co_await std::move(running);
    // Without an outcome none of the later steps run and no message is shown.
    if (!outcome)
        co_return;
    const HandInEnd end = handInEnd(outcome->failure);
    const bool kept = end == HandInEnd::StillOpen || end == HandInEnd::Refused;
    if (!kept)
        flow.runOver();
    if (end == HandInEnd::Accepted) {
        flow.showResult(*outcome->value);
        co_return;
    }
    if (end == HandInEnd::Refused && state->openTests())
        state->openTests()->noteRefused(test.testId);
    if (end != HandInEnd::StillOpen && flow.closeWithoutResult)
        flow.closeWithoutResult(end);
    // A run with time left is not retried by itself. timeIsUp has to be set, unlike
    // closeWithoutResult, which may be empty.
    if (end == HandInEnd::StillOpen && flow.timeIsUp())
        retryWhenOnline(state, flow.handInAgain);
    state->showMessage(handInEndMessage(*outcome->failure, state->session()->isDemo()));
}
