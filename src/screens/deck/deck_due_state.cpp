/*
 * Lists the products with questions due and turns a press on one of them into a round. Changes of
 * user, deck and clock all pass through `_following`, which refreshes the rows at once on screen
 * and otherwise once the view shows again. Starting is a chain of coroutines: look for an open
 * test, ask if there is one, end it on a yes, then fetch the questions and open the quiz. The
 * object can go while the chain waits, so each link that uses it again holds a QPointer to it.
 */
#include "screens/deck/deck_due_state.h"

#include "api/api_client.h"
#include "async/detach.h"
#include "async/run_operation.h"
#include "deck/deck.h"
#include "deck/deck_questions.h"
#include "screens/deck/deck_round_opener.h"
#include "screens/deck/deck_texts.h"
#include "screens/open_test_replaced.h"
#include "state/open_tests.h"
#include "state/property_snapshot.h"

#include <QDateTime>
#include <QPointer>

namespace {

// What falls due later today is looked at again this often.
constexpr int refreshMs = 60 * 1000;

} // namespace

DeckDueState::DeckDueState(QObject *parent)
    : ScreenState(parent)
{
    // Only the interval is set here; `attach` starts the clock.
    _clock.setInterval(refreshMs);
    // A question falls due by time passing alone, without a signal from the deck, so the clock
    // counts as a change too.
    connect(&_clock, &QTimer::timeout, this, [this] { _following.changed(); });
}

DueProductModel *DeckDueState::products()
{
    return &_products;
}

bool DeckDueState::hasDue() const
{
    return !_products.rows().isEmpty();
}

QString DeckDueState::startLabel() const
{
    return DeckTexts::start();
}

bool DeckDueState::starting() const
{
    return _starting;
}

ConfirmationPrompt *DeckDueState::prompt()
{
    return &_prompt;
}

void DeckDueState::start(int row)
{
    // Ignored while a round is being fetched or the prompt is open. The row comes from the view,
    // so it is checked against the list as it is now.
    if (_starting || _prompt.showing() || !session() || !scope()->deck()
        || !scope()->deckQuestions() || row < 0 || row >= _products.rows().size())
        return;
    // The row is copied into the coroutine, so a refresh that replaces the list during the waits
    // doesn't change which product is started.
    detach(_startAfterOpenTest(_products.rows().at(row)));
}

bool DeckDueState::onScreen() const
{
    return _following.onScreen();
}

void DeckDueState::setOnScreen(bool onScreen)
{
    if (onScreen == _following.onScreen())
        return;
    // This may refresh straight away, so the rows are up to date before onScreenChanged goes out.
    _following.setOnScreen(onScreen);
    Q_EMIT onScreenChanged();
}

void DeckDueState::attach(Session &session)
{
    connect(&session, &Session::userChanged, this, [this] { _following.changed(); });
    if (Deck *deck = scope()->deck())
        connect(deck, &Deck::changed, this, [this] { _following.changed(); });
    _clock.start();
    // Called directly and not through `_following`, so the first rows are there even if the view
    // isn't on screen yet.
    _refresh();
}

void DeckDueState::_refresh()
{
    // No code here emits dueChanged itself; that is left to `announce`, so the snapshot must be
    // taken before the rows change.
    const PropertySnapshot before(this);
    QList<DueProductModel::Row> rows;
    const Deck *deck = scope() ? scope()->deck() : nullptr;
    // Without a deck or a session, or in the demo, `rows` stays empty and setRows below clears the
    // cards of before.
    if (deck && session() && !session()->isDemo()) {
        // One moment for all products, so their counts can be compared.
        const QDateTime now = QDateTime::currentDateTime();
        // In the session's order of products; a product no longer held shows no card.
        for (const Product &product : session()->products()) {
            const DueCounts due = deck->dueOf(product.productId, now);
            // A product with 0 due now and 3 later today gets no card yet; a later tick of the
            // clock adds it.
            if (due.now > 0)
                rows.append({ product.productId, product.name, due.now, due.laterToday });
        }
    }
    _products.setRows(rows);
    before.announce();
}

QCoro::Task<> DeckDueState::_startAfterOpenTest(DueProductModel::Row row)
{
    OpenTests *kept = openTests();
    std::optional<KeptTest> open;
    const QPointer<DeckDueState> alive(this);
    if (kept) {
        QCoro::Task<std::optional<KeptTest>> finding = kept->find(openTestOwner());
        open = co_await std::move(finding);
    }
    // `this` may have been deleted during the wait, so no member is touched before this check.
    if (!alive)
        co_return;
    if (!open) {
        QCoro::Task<> starting = _start(std::move(row));
        co_await std::move(starting);
        co_return;
    }
    // The coroutine ends after asking; a yes goes on from the handler, which has its own copy of
    // the row. On a no the kept test is still there, since nothing has been ended yet.
    _prompt.ask(throwingOpenTestAway(), [this, row](bool yes) {
        if (yes)
            detach(_throwAwayAndStart(row));
    });
}

// Waits until the kept test is ended, then goes the same way as a start that found none.
QCoro::Task<> DeckDueState::_throwAwayAndStart(DueProductModel::Row row)
{
    const QPointer<DeckDueState> alive(this);
    if (OpenTests *kept = openTests()) {
        QCoro::Task<> forgetting = kept->end(openTestOwner());
        co_await std::move(forgetting);
    }
    if (!alive)
        co_return;
    QCoro::Task<> starting = _start(std::move(row));
    co_await std::move(starting);
}

QCoro::Task<> DeckDueState::_start(DueProductModel::Row row)
{
    QCoro::Task<> opening = _openRound(std::move(row));
    // runOperation is given `_setStarting`, through which the `starting` property, and with it the
    // guard in `start`, follows the work.
    const auto outcome
        = co_await runOperation(this, &DeckDueState::_setStarting, std::move(opening));
    if (outcome && outcome->failed())
        showMessage(outcome->failure->message);
}

QCoro::Task<> DeckDueState::_openRound(DueProductModel::Row row)
{
    const QPointer<DeckDueState> alive(this);
    const QPointer<Deck> deck = scope()->deck();
    // The cards are chosen before the first wait; the deck may change or go after that, hence the
    // QPointer to it.
    const QList<DeckCard> cards = deck->chooseRound(row.productId, QDateTime::currentDateTime());
    const ProductSubjects subjects = co_await session()->api()->subjects(row.productId);
    if (!alive || !deck)
        co_return;
    const DeckQuestions::Fetched fetched = co_await scope()->deckQuestions()->fetch(cards);
    if (!alive || !deck)
        co_return;
    // Questions that are gone leave the deck, so a next round doesn't choose them again.
    for (const qint64 questionId : fetched.gone)
        deck->drop(questionId);
    // Told before the check for an empty round, so the student also reads it when no question is
    // left and no page opens.
    if (!fetched.gone.isEmpty())
        showMessage(DeckTexts::unavailable());
    if (fetched.questions.isEmpty() || !navigator())
        co_return;
    const RoundStart round { row.productId, row.productName, subjects.limits.avgSecondsPerQuestion,
        fetched.questions };
    // The round's page stays open past this start.
    detach(openDeckRound(*navigator(), *deck, round));
}

void DeckDueState::_setStarting(bool starting)
{
    const PropertySnapshot before(this);
    _starting = starting;
    before.announce();
}
