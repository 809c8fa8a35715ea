// The deck's rules for a screen: what is due, a round, the rating of an answer, the numbers and
// the forecast. Days are local calendar days; the moments here are in local time.

#include "deck/deck.h"
#include "deck/deck_store.h"
#include "deck/fsrs.h"
#include "reviewed_questions.h"
#include "support/task_outcome.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString owner = u"1@ToviBrisko@http://127.0.0.1:1"_s;
constexpr qint64 product = 101;
constexpr qint64 otherProduct = 102;

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

// Questions answered wrong, with ids from `first` on.
QList<Question> wrongQuestions(qint64 first, int count)
{
    return reviewedQuestions(first, count, false);
}

// A deck of no store, opened for the owner.
std::unique_ptr<Deck> openDeck()
{
    auto deck = std::make_unique<Deck>(nullptr);
    waitForSuccess(deck->open(owner));
    return deck;
}

} // namespace

class DeckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rating_data();
    void rating();
    void roundMostOverdueFirst();
    void due();
    void numbersAndForecast();
    void anotherOwnerStartsEmpty();
};

void DeckTest::rating_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("average");
    QTest::addColumn<Rating>("rating");
    QTest::newRow("wrong, however fast") << false << qint64(1) << qint64(60) << Rating::Again;
    QTest::newRow("right") << true << qint64(40) << qint64(60) << Rating::Good;
    QTest::newRow("right in a third") << true << qint64(20) << qint64(60) << Rating::Good;
    QTest::newRow("right in less than a third") << true << qint64(19) << qint64(60) << Rating::Easy;
    QTest::newRow("right, no average known") << true << qint64(0) << qint64(0) << Rating::Good;
}

void DeckTest::rating()
{
    QFETCH(bool, right);
    QFETCH(qint64, seconds);
    QFETCH(qint64, average);
    QFETCH(Rating, rating);
    QCOMPARE(Deck::ratingOf(right, seconds, average), rating);

    // And so it is recorded.
    const auto deck = openDeck();
    deck->takeReview(1, product, at(1, 9), wrongQuestions(500, 1), at(1, 9));
    deck->recordAnswer(500, right, seconds, average, at(2, 9));
    QCOMPARE(
        deck->card(500)->history, QList<DeckReview>({ { at(2, 9).toMSecsSinceEpoch(), rating } }));
    QCOMPARE(deck->card(500)->state,
        Fsrs::next(
            Fsrs::newCard(at(1, 9).toMSecsSinceEpoch()), rating, at(2, 9).toMSecsSinceEpoch()));
}

// At most twenty of the product's due cards, the longest due first; none due later, none of
// another product.
void DeckTest::roundMostOverdueFirst()
{
    const auto deck = openDeck();
    deck->takeReview(1, product, at(3, 9), wrongQuestions(300, 10), at(3, 9));
    deck->takeReview(2, product, at(1, 9), wrongQuestions(100, 15), at(1, 9));
    deck->takeReview(3, otherProduct, at(1, 8), wrongQuestions(900, 5), at(1, 8));
    // Answered right: due in days, not now.
    deck->recordAnswer(100, true, 30, 60, at(4, 9));

    const QList<DeckCard> round = deck->chooseRound(product, at(4, 10));
    QCOMPARE(round.size(), Deck::roundSize);
    QList<qint64> ids;
    for (const DeckCard &card : round)
        ids.append(card.questionId);
    QList<qint64> expected;
    for (qint64 id = 101; id < 115; ++id)
        expected.append(id);
    for (qint64 id = 300; id < 306; ++id)
        expected.append(id);
    QCOMPARE(ids, expected);
    QCOMPARE(deck->chooseRound(otherProduct, at(4, 10)).size(), 5);
    QVERIFY(deck->chooseRound(product, at(1, 8)).isEmpty());
}

void DeckTest::due()
{
    const auto deck = openDeck();
    deck->takeReview(1, product, at(9, 7), wrongQuestions(1, 6), at(9, 7));
    // Again on a new card: due a day later.
    deck->recordAnswer(1, false, 10, 60, at(9, 8)); // 10 March 08:00, due by 10:00
    deck->recordAnswer(2, false, 10, 60, at(9, 12)); // 10 March 12:00, later today
    deck->recordAnswer(3, false, 10, 60, at(9, 23, 30)); // 10 March 23:30, later today
    // Good on a new card: three days later, 13 March 09:00 and 13:00.
    deck->recordAnswer(4, true, 30, 60, at(10, 9));
    deck->recordAnswer(5, true, 30, 60, at(10, 9, 30));
    deck->recordAnswer(6, true, 30, 60, at(10, 13));

    QCOMPARE(deck->dueOf(product, at(10, 10)),
        (DueCounts { .now = 1, .laterToday = 2, .next = at(10, 12), .onNextDay = 2 }));
    QCOMPARE(deck->dueOf(product, at(11, 0)),
        (DueCounts { .now = 3, .laterToday = 0, .next = at(13, 9), .onNextDay = 3 }));
    QCOMPARE(deck->dueOf(product, at(13, 20)), (DueCounts { .now = 6 }));
    QCOMPARE(deck->dueOf(otherProduct, at(10, 10)), DueCounts {});
    QCOMPARE(deck->products(), QList<qint64> { product });
}

void DeckTest::numbersAndForecast()
{
    const auto deck = openDeck();
    deck->takeReview(1, product, at(1, 9), wrongQuestions(1, 4), at(1, 9));
    deck->takeReview(2, otherProduct, at(1, 9), wrongQuestions(11, 1), at(1, 9));
    // Easy, and easy again when due: its stability passes 21 days.
    deck->recordAnswer(1, true, 1, 60, at(1, 10));
    const QDateTime due = QDateTime::fromMSecsSinceEpoch(deck->card(1)->state.dueMs);
    deck->recordAnswer(1, true, 1, 60, due);
    QVERIFY(deck->card(1)->state.stability > CardState::masteredStability);
    deck->recordAnswer(2, true, 30, 60, at(1, 10)); // due 4 March
    deck->recordAnswer(3, false, 30, 60, at(1, 10)); // due 2 March

    QCOMPARE(deck->numbers(), (DeckNumbers { .cards = 5, .mastered = 1 }));
    // On 2 March: card 3 due that day, card 4 and the other product's overdue; card 2 on the
    // fourth; card 1 beyond the fortnight.
    QList<int> expected(Deck::forecastDays, 0);
    expected[0] = 3;
    expected[2] = 1;
    QCOMPARE(deck->forecast(at(2, 8)), expected);
    deck->drop(4);
    QCOMPARE(deck->numbers(), (DeckNumbers { .cards = 4, .mastered = 1 }));
    QCOMPARE(deck->card(4), nullptr);
}

void DeckTest::anotherOwnerStartsEmpty()
{
    const auto deck = openDeck();
    deck->takeReview(1, product, at(1, 9), wrongQuestions(1, 4), at(1, 9));
    waitForSuccess(deck->open(u"2@ToviBrisko@http://127.0.0.1:1"_s));
    QCOMPARE(deck->numbers(), DeckNumbers {});
    // Signed out: no owner, and nothing taken.
    waitForSuccess(deck->open(QString()));
    deck->takeReview(2, product, at(1, 9), wrongQuestions(1, 4), at(1, 9));
    QCOMPARE(deck->numbers(), DeckNumbers {});
}

QTEST_GUILESS_MAIN(DeckTest)
#include "tst_deck.moc"
