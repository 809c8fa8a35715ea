/*
 * Holds one owner's cards in memory and answers queries from there; the store is read when an
 * owner is opened and is sent the changes made after that. Changes come from answers in a round,
 * from reviews of results, and from cards or results that are gone. They edit the contents in
 * memory first and then pass through _write(), which forwards the change to the store and
 * announces it. Callers pass in the current time, so one call works with one moment throughout.
 */
#include "deck/deck.h"

#include "deck/deck_store.h"
#include "deck/fsrs.h"

#include <QPointer>

#include <algorithm>

namespace {

// Local midnight, `daysAhead` days after the day of `moment`.
qint64 startOfDayMs(const QDateTime &moment, int daysAhead)
{
    // Counts in calendar days instead of adding 24 hours, so a day of 23 or 25 hours at a clock
    // change still ends at midnight.
    return QDateTime(moment.toLocalTime().date().addDays(daysAhead), QTime(0, 0))
        .toMSecsSinceEpoch();
}

bool answeredRight(const Question &question)
{
    // Without a given answer this is false, so a skipped question counts as wrong.
    return question.givenAnswerId && question.givenAnswerId == question.correctId();
}

} // namespace

Deck::Deck(std::unique_ptr<DeckStore> store, QObject *parent)
    : QObject(parent)
    , _store(std::move(store))
{
}

Deck::~Deck() = default;

QCoro::Task<> Deck::open(QString owner)
{
    if (owner == _owner)
        co_return;
    // Numbers this opening, so that a load overtaken by another can be told apart. If A opens as 1
    // and B as 2 before A's cards arrive, A then finds 1 against 2 and drops what it loaded.
    const quint64 opening = ++_opening;
    _owner = owner;
    _loaded = owner.isEmpty();
    // Emptied and announced before the wait, so the previous owner's cards are not shown under the
    // new owner.
    _contents = {};
    Q_EMIT changed();
    if (owner.isEmpty())
        co_return;
    // The deck may be destroyed during the load; the pointer must be tested before any member is
    // touched.
    QPointer<Deck> self(this);
    DeckContents contents;
    // Not awaited within a conditional expression, whose temporaries GCC 12 frees twice.
    if (_store)
        contents = co_await _store->load(owner);
    if (!self || opening != _opening)
        co_return;
    _contents = std::move(contents);
    _loaded = true;
    Q_EMIT changed();
}

QString Deck::owner() const
{
    return _owner;
}

bool Deck::loaded() const
{
    return _loaded;
}

QList<qint64> Deck::products() const
{
    QList<qint64> products;
    for (const DeckCard &card : _contents.cards) {
        if (!products.contains(card.productId))
            products.append(card.productId);
    }
    std::sort(products.begin(), products.end());
    return products;
}

// The first pass counts what is due and finds the earliest later moment; the second counts the
// cards on that moment's local day. At 10:00, with cards due at 9:00, at 15:00 and tomorrow, this
// gives now 1, laterToday 1, next 15:00 and onNextDay 1.
DueCounts Deck::dueOf(qint64 productId, const QDateTime &now) const
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const qint64 midnightMs = startOfDayMs(now, 1);
    DueCounts due;
    std::optional<qint64> nextMs;
    for (const DeckCard &card : _contents.cards) {
        if (card.productId != productId)
            continue;
        const qint64 dueMs = card.state.dueMs;
        if (dueMs <= nowMs)
            ++due.now;
        else if (!nextMs || dueMs < *nextMs)
            nextMs = dueMs;
        if (dueMs > nowMs && dueMs < midnightMs)
            ++due.laterToday;
    }
    if (!nextMs)
        return due;
    due.next = QDateTime::fromMSecsSinceEpoch(*nextMs);
    const qint64 dayEndMs = startOfDayMs(*due.next, 1);
    for (const DeckCard &card : _contents.cards) {
        if (card.productId == productId && card.state.dueMs > nowMs && card.state.dueMs < dayEndMs)
            ++due.onNextDay;
    }
    return due;
}

QList<DeckCard> Deck::chooseRound(qint64 productId, const QDateTime &now) const
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    std::vector<const DeckCard *> due;
    for (const DeckCard &card : _contents.cards) {
        if (card.productId == productId && card.state.dueMs <= nowMs)
            due.push_back(&card);
    }
    // The question id breaks ties: a QHash has no fixed order, and equal due moments would
    // otherwise give varying rounds.
    const auto mostOverdue = [](const DeckCard *one, const DeckCard *other) {
        return std::pair(one->state.dueMs, one->questionId)
            < std::pair(other->state.dueMs, other->questionId);
    };
    const auto end = due.begin() + std::min<qsizetype>(roundSize, qsizetype(due.size()));
    // Only the cards that fit in the round are put in order, and only pointers move; the cards are
    // copied afterwards.
    std::partial_sort(due.begin(), end, due.end(), mostOverdue);
    QList<DeckCard> round;
    for (auto card = due.begin(); card != end; ++card)
        round.append(**card);
    return round;
}

Rating Deck::ratingOf(bool right, qint64 seconds, qint64 avgSecondsPerQuestion)
{
    if (!right)
        return Rating::Again;
    // Multiplying avoids the rounding of an integer division. With an average of 60, 19 seconds
    // gives 57 and is Easy, while 20 gives 60 and is Good. An average of zero or less leaves Good.
    return avgSecondsPerQuestion > 0 && seconds * 3 < avgSecondsPerQuestion ? Rating::Easy
                                                                            : Rating::Good;
}

void Deck::recordAnswer(qint64 questionId, bool right, qint64 seconds, qint64 avgSecondsPerQuestion,
    const QDateTime &now)
{
    const auto found = _contents.cards.find(questionId);
    if (!_loaded || found == _contents.cards.end())
        return;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const Rating rating = ratingOf(right, seconds, avgSecondsPerQuestion);
    found->state = Fsrs::next(found->state, rating, nowMs);
    found->history.append({ nowMs, rating });
    // Keeps takeReview() from counting a result handed in before this answer; the maximum stops a
    // clock set back from lowering it.
    found->seenMs = std::max(found->seenMs, nowMs);
    _write({ .saved = { *found } });
}

void Deck::drop(qint64 questionId)
{
    // An id without a card writes and announces nothing.
    if (_loaded && _contents.cards.remove(questionId))
        _write({ .removed = { questionId } });
}

DeckNumbers Deck::numbers() const
{
    DeckNumbers numbers { .cards = int(_contents.cards.size()) };
    for (const DeckCard &card : _contents.cards)
        numbers.mastered += card.state.mastered() ? 1 : 0;
    return numbers;
}

QList<int> Deck::forecast(const QDateTime &now) const
{
    QList<qint64> dayEndsMs;
    for (int day = 1; day <= forecastDays; ++day)
        dayEndsMs.append(startOfDayMs(now, day));
    QList<int> counts(forecastDays, 0);
    for (const DeckCard &card : _contents.cards) {
        // Finds the first day end later than the due moment. An overdue card lands on index 0, one
        // due exactly at midnight belongs to the day then starting, and one past the last end is
        // left out.
        const auto day = std::upper_bound(dayEndsMs.cbegin(), dayEndsMs.cend(), card.state.dueMs);
        if (day != dayEndsMs.cend())
            ++counts[day - dayEndsMs.cbegin()];
    }
    return counts;
}

const DeckCard *Deck::card(qint64 questionId) const
{
    const auto found = _contents.cards.constFind(questionId);
    return found == _contents.cards.cend() ? nullptr : &*found;
}

bool Deck::hasRead(qint64 resultId) const
{
    return _contents.readResults.contains(resultId);
}

void Deck::takeReview(qint64 resultId, qint64 productId, const QDateTime &answeredAt,
    const QList<Question> &questions, const QDateTime &now)
{
    // A result counts once; reading it again is stopped here.
    if (!_loaded || _owner.isEmpty() || hasRead(resultId))
        return;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    // A result dated ahead of the clock counts as handed in now.
    const qint64 answeredMs = std::min(answeredAt.toMSecsSinceEpoch(), nowMs);
    DeckChange change { .read = { resultId } };
    for (const Question &question : questions) {
        const bool right = answeredRight(question);
        auto card = _contents.cards.find(question.questionId);
        if (card == _contents.cards.end()) {
            if (right)
                continue;
            card = _contents.cards.insert(question.questionId,
                { .questionId = question.questionId,
                    .productId = productId,
                    .state = Fsrs::newCard(nowMs),
                    .seenMs = answeredMs });
        } else if (answeredMs > card->seenMs) {
            // Reached only when the result is newer than the last answer counted. A question
            // appearing twice in one result therefore counts once, as the first pass sets seenMs
            // to the same moment.
            const Rating rating = right ? Rating::Good : Rating::Again;
            card->state = Fsrs::next(card->state, rating, answeredMs);
            card->history.append({ answeredMs, rating });
            card->seenMs = answeredMs;
        }
        // Added even when the result is too old to change the schedule, since keepListed() removes
        // a card once its last result is gone.
        card->resultIds.insert(resultId);
        change.saved.append(*card);
    }
    _contents.readResults.insert(resultId);
    _write(std::move(change));
}

void Deck::keepListed(const QList<qint64> &listed)
{
    if (!_loaded || _owner.isEmpty())
        return;
    const QSet<qint64> kept(listed.cbegin(), listed.cend());
    DeckChange change;
    for (const qint64 resultId : std::as_const(_contents.readResults)) {
        if (!kept.contains(resultId))
            change.forgotten.append(resultId);
    }
    if (change.forgotten.isEmpty())
        return;
    for (const qint64 resultId : std::as_const(change.forgotten))
        _contents.readResults.remove(resultId);
    for (auto card = _contents.cards.begin(); card != _contents.cards.end();) {
        bool held = false;
        // The removal stands before the "or", so it runs for each forgotten id even after one was
        // found.
        for (const qint64 resultId : std::as_const(change.forgotten))
            held = card->resultIds.remove(resultId) || held;
        if (held && card->resultIds.isEmpty()) {
            change.removed.append(card->questionId);
            // Erasing returns the next card, so this path skips the increment below.
            card = _contents.cards.erase(card);
            continue;
        }
        if (held)
            change.saved.append(*card);
        ++card;
    }
    _write(std::move(change));
}

QCoro::Task<> Deck::written()
{
    if (_store)
        co_await _store->written();
}

// Called last by the methods that change cards, so listeners to changed() find the contents
// already up to date.
void Deck::_write(DeckChange change)
{
    if (_store)
        _store->apply(_owner, std::move(change));
    Q_EMIT changed();
}
