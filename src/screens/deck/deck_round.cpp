/*
 * Ties a quiz to the deck: it times each question, records each answer and words the ending.
 */
#include "screens/deck/deck_round.h"

#include "deck/deck.h"
#include "screens/common_texts.h"
#include "screens/deck/deck_texts.h"
#include "screens/quiz/quiz_screen_state.h"

DeckRound::DeckRound(
    QuizScreenState &quiz, Deck &deck, qint64 productId, qint64 avgSecondsPerQuestion)
    : QObject(&quiz)
    , _deck(&deck)
    , _productId(productId)
    , _avgSecondsPerQuestion(avgSecondsPerQuestion)
{
    // The quiz is the parent and deletes this object, so both the ending and the connections may
    // capture `this`.
    quiz.setRoundEnding([this](int right, int total) { return ending(right, total); });
    // Started here for the first question; a change of index restarts it for the next.
    _shown.start();
    connect(&quiz, &QuizScreenState::indexChanged, this, [this] { _shown.restart(); });
    connect(&quiz, &QuizScreenState::answered, this, &DeckRound::_answered);
}

Confirmation DeckRound::ending(int right, int total) const
{
    const QDateTime now = QDateTime::currentDateTime();
    // With the deck gone the score is still told, without a next moment.
    const QString next = _deck ? DeckTexts::next(_deck->dueOf(_productId, now), now) : QString();
    return { DeckTexts::roundScore(right, total), next, QString(), CommonTexts::back() };
}

void DeckRound::_answered(qint64 questionId, bool right)
{
    // Whole seconds, rounded down: 12,900 ms is recorded as 12.
    if (_deck)
        _deck->recordAnswer(questionId, right, _shown.elapsed() / 1000, _avgSecondsPerQuestion,
            QDateTime::currentDateTime());
}
