/*
 * Builds the quiz for a deck round, new or kept, and opens it through the navigator. Both ways
 * hang a DeckRound on the quiz, which carries the answers to the deck. The product travels in the
 * test's id, so a kept round can be traced back to it.
 */
#include "screens/deck/deck_round_opener.h"

#include "api/api_client.h"
#include "screens/deck/deck_round.h"
#include "screens/navigator.h"
#include "screens/quiz/quiz_kind.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/quiz/quiz_screen_state.h"

#include <QPointer>

#include <exception>

StartedTest roundTest(qint64 productId, const QList<Question> &questions)
{
    StartedTest test;
    // Product 42 becomes test -42; roundProduct turns it back.
    test.testId = -productId;
    test.type = QuizKind::roundType;
    test.numberOfQuestions = questions.size();
    test.showsAnswers = true;
    test.questions = questions;
    return test;
}

std::optional<qint64> roundProduct(const StartedTest &test)
{
    // The type decides, not the sign of the id.
    if (test.type != QuizKind::roundType)
        return std::nullopt;
    return -test.testId;
}

QuizScreenState *newDeckRoundState(Deck &deck, const RoundStart &round)
{
    auto *quiz = new QuizScreenState;
    // Owned by the quiz, so no pointer is kept. It comes before setRound, so it is already
    // listening when the questions go in.
    new DeckRound(*quiz, deck, round.productId, round.avgSecondsPerQuestion);
    quiz->setRound(roundTest(round.productId, round.questions));
    quiz->setProductName(round.productName);
    return quiz;
}

// Not a coroutine itself: the state is built from `round` before the task is returned, so the
// caller's `round` needn't outlive the call.
QCoro::Task<> openDeckRound(Navigator &navigator, Deck &deck, const RoundStart &round)
{
    return navigator.open(Screen::Quiz, newDeckRoundState(deck, round));
}

QCoro::Task<> resumeDeckRound(Navigator &navigator, Deck &deck, ApiClient &api, KeptTest kept)
{
    // References say nothing about their objects after a wait; these pointers turn null when one
    // is deleted.
    const QPointer<Navigator> navigating(&navigator);
    const QPointer<Deck> alive(&deck);
    const qint64 productId = roundProduct(kept.test).value_or(0);
    qint64 avgSecondsPerQuestion = 0;
    // A failed request leaves the average at 0 and the round is still resumed.
    try {
        const ProductSubjects subjects = co_await api.subjects(productId);
        avgSecondsPerQuestion = subjects.limits.avgSecondsPerQuestion;
    } catch (const std::exception &) {
    }
    if (!navigating || !alive)
        co_return;
    // Made only after the check, so no quiz is left without an owner when the navigator has gone.
    QuizScreenState *quiz = newResumedQuizState(kept);
    new DeckRound(*quiz, deck, productId, avgSecondsPerQuestion);
    QCoro::Task<> taking = navigator.open(Screen::Quiz, quiz);
    co_await std::move(taking);
}
