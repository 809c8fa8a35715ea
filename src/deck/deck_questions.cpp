/*
 * Finds the question of each card by going through the reviews of its results until one contains
 * it. Reviews and results known to be gone are remembered in memory until the user changes. That
 * change raises _turn, and a coroutine compares it after each wait to see whether its work still
 * counts.
 */
#include "deck/deck_questions.h"

#include "api/api_client.h"
#include "api/api_exception.h"
#include "state/session.h"

#include <QPointer>

#include <algorithm>

namespace {

std::optional<Question> questionIn(const QList<Question> &review, qint64 questionId)
{
    const auto found = std::find_if(review.cbegin(), review.cend(),
        [questionId](const Question &question) { return question.questionId == questionId; });
    if (found == review.cend())
        return std::nullopt;
    Question question = *found;
    // The answer belongs to the old test; the card is asked afresh.
    question.givenAnswerId.reset();
    return question;
}

// Newest result first: its review is the likeliest to be kept.
QList<qint64> newestFirst(const QSet<qint64> &resultIds)
{
    QList<qint64> ids(resultIds.cbegin(), resultIds.cend());
    std::sort(ids.begin(), ids.end(), std::greater<>());
    return ids;
}

} // namespace

DeckQuestions::DeckQuestions(Session &session, QObject *parent)
    : QObject(parent)
    , _session(session)
{
    connect(&session, &Session::userChanged, this, &DeckQuestions::_forget);
}

QCoro::Task<DeckQuestions::Fetched> DeckQuestions::fetch(QList<DeckCard> cards)
{
    QPointer<DeckQuestions> alive(this);
    const quint64 turn = _turn;
    Fetched fetched;
    for (const DeckCard &card : cards) {
        std::optional<Question> question;
        for (const qint64 resultId : newestFirst(card.resultIds)) {
            const std::optional<QList<Question>> review = co_await _review(resultId);
            if (!alive || _turn != turn)
                co_return Fetched {};
            // A review without the question counts like a missing one: the next older result is
            // tried.
            if (review && (question = questionIn(*review, card.questionId)))
                break;
        }
        if (question)
            fetched.questions.append(*question);
        else
            fetched.gone.append(card.questionId);
    }
    co_return fetched;
}

QCoro::Task<std::optional<QList<Question>>> DeckQuestions::_review(qint64 resultId)
{
    if (const auto kept = _reviews.constFind(resultId); kept != _reviews.cend())
        co_return *kept;
    if (_goneResults.contains(resultId))
        co_return std::nullopt;
    QPointer<DeckQuestions> alive(this);
    const quint64 turn = _turn;
    std::optional<QList<Question>> review;
    try {
        review = co_await _session.api()->review(resultId);
    } catch (const ApiException &failure) {
        // Only this code means the result is gone. Other failures go to the caller and leave
        // nothing remembered, so a later fetch asks again.
        if (failure.code() != QStringLiteral("result_not_found"))
            throw;
    }
    // Checked before members are touched: the object may be gone, or the caches may already serve
    // another student.
    if (!alive || _turn != turn)
        co_return review;
    if (review)
        _reviews.insert(resultId, *review);
    else
        _goneResults.insert(resultId);
    co_return review;
}

void DeckQuestions::_forget()
{
    ++_turn;
    _reviews.clear();
    _goneResults.clear();
}
