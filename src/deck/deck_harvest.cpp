#include "deck/deck_harvest.h"

#include "api/api_client.h"
#include "async/detach.h"
#include "deck/deck.h"
#include "state/session.h"
#include "state/store_owner.h"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace {

// From the details fetched already, else asked for (and kept for the result screen); none
// when the session went meanwhile.
QCoro::Task<std::optional<qint64>> productOf(QPointer<Session> session, qint64 resultId)
{
    if (const ResultDetail *known = session->resultDetails().find(resultId))
        co_return known->productId;
    const std::optional<qint64> student = session->resultDetails().owner();
    const ResultDetail detail = co_await session->api()->result(resultId);
    if (!session)
        co_return std::nullopt;
    session->resultDetails().keep(student, detail);
    co_return detail.productId;
}

// Reads one result's review into the deck; false when it could not be read. The answers may
// come after the program has begun to close, when the deck and the session are gone.
QCoro::Task<bool> readInto(QPointer<Deck> deck, QPointer<Session> session, ResultSummary result)
{
    const QString owner = deck->owner();
    try {
        const std::optional<qint64> productId = co_await productOf(session, result.userTestId);
        if (!productId || !deck || !session)
            co_return false;
        const QList<Question> questions = co_await session->api()->review(result.userTestId);
        if (!deck || deck->owner() != owner)
            co_return false;
        deck->takeReview(
            result.userTestId, *productId, result.date, questions, QDateTime::currentDateTime());
        co_return true;
    } catch (const std::exception &) {
    }
    co_return false;
}

} // namespace

DeckHarvest::DeckHarvest(
    Session &session, Deck &deck, QString origin, int readsPerStart, QObject *parent)
    : QObject(parent)
    , _session(session)
    , _deck(deck)
    , _origin(std::move(origin))
    , _readsPerStart(readsPerStart)
{
    connect(&session, &Session::userChanged, this, &DeckHarvest::_followSession);
    _followSession();
}

void DeckHarvest::follow(QList<ResultSummary> results)
{
    if (_deck.owner().isEmpty() || _deck.owner() != _ownerNow())
        return;
    _pending = std::move(results);
    if (!_opening && !_reading)
        detach(_readAll());
}

bool DeckHarvest::busy() const
{
    return _opening || _reading;
}

QString DeckHarvest::_ownerNow() const
{
    const QString student = storeOwnerOf(_session);
    return student.isEmpty() ? QString() : student + u'@' + _origin;
}

void DeckHarvest::_followSession()
{
    const QString owner = _ownerNow();
    if (owner == _deck.owner())
        return;
    _pending.reset();
    detach(_open(owner, ++_turn));
}

QCoro::Task<> DeckHarvest::_open(QString owner, quint64 turn)
{
    QPointer<DeckHarvest> self(this);
    _opening = true;
    co_await _deck.open(owner);
    if (!self || !_current(turn))
        co_return;
    std::optional<QList<ResultSummary>> listed;
    if (!owner.isEmpty() && !_pending)
        listed = co_await _listResults(turn);
    if (!self || !_current(turn))
        co_return;
    _opening = false;
    // A list the scores tab gave meanwhile is as new as this one.
    if (listed && !_pending)
        _pending = std::move(listed);
    if (_pending && !_reading)
        co_await _readAll();
    else if (!_reading)
        Q_EMIT idle();
}

// One site after the other, so that the background asks one thing at a time.
QCoro::Task<std::optional<QList<ResultSummary>>> DeckHarvest::_listResults(quint64 turn)
{
    QPointer<DeckHarvest> self(this);
    QList<ResultSummary> joined;
    for (const qint64 siteId : _session.siteIds()) {
        try {
            joined += co_await _session.api()->results(siteId);
        } catch (const std::exception &) {
            co_return std::nullopt;
        }
        if (!self || !_current(turn))
            co_return std::nullopt;
    }
    co_return joined;
}

QCoro::Task<> DeckHarvest::_readAll()
{
    QPointer<DeckHarvest> self(this);
    _reading = true;
    // A deck being opened for another student takes its list once it is loaded.
    while (_pending && !_opening) {
        const quint64 turn = _turn;
        QList<ResultSummary> results = std::move(*_pending);
        _pending.reset();
        QList<qint64> listed;
        for (const ResultSummary &result : std::as_const(results))
            listed.append(result.userTestId);
        _deck.keepListed(listed);
        std::stable_sort(results.begin(), results.end(),
            [](const ResultSummary &one, const ResultSummary &other) {
                return one.date > other.date;
            });
        for (const ResultSummary &result : std::as_const(results)) {
            // A newer list is read instead, from its newest.
            if (_pending || _readsDone >= _readsPerStart)
                break;
            if (_deck.hasRead(result.userTestId))
                continue;
            ++_readsDone;
            const bool read = co_await readInto(&_deck, &_session, result);
            if (!self)
                co_return;
            if (!read || !_current(turn))
                break;
        }
    }
    _reading = false;
    if (!_opening)
        Q_EMIT idle();
}

bool DeckHarvest::_current(quint64 turn) const
{
    return turn == _turn;
}
