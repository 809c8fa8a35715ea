// The study deck as the student meets it: the card of a product with questions due, a round
// (Herhaling) through the stand-in service, its end, and the schedule kept for the next start.

#include "deck/deck.h"
#include "deck/deck_harvest.h"
#include "deck/deck_store.h"
#include "screens/deck/deck_due_state.h"
#include "screens/deck/deck_forecast_state.h"
#include "screens/home/open_test_state.h"
#include "screens/quiz/quiz_screen_state.h"
#include "signed_in_fixture.h"
#include "state/open_tests.h"
#include "support/page_stack_stand_in.h"
#include "support/service_process.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int harvestTimeoutMs = 20000;

// The sample student with a deck and a journal of open tests in a folder of its own, the deck
// filled from every earlier result.
struct Student
{
    Student(const QString &origin, const QString &folder, SampleUser user = SampleUser::Student)
        : signedIn(origin, user)
        , deck(std::make_unique<DeckStore>(folder))
        , harvest(signedIn.session, deck, origin, 100)
        , openTests(signedIn.session.credentialStore(), folder)
    {
        signedIn.scope.setDeck(&deck, &harvest);
        signedIn.scope.setOpenTests(&openTests);
        QTRY_VERIFY_WITH_TIMEOUT(!harvest.busy(), harvestTimeoutMs);
    }

    // The card state as the products tab makes it.
    std::unique_ptr<DeckDueState> card()
    {
        auto state = std::make_unique<DeckDueState>();
        state->setScope(&signedIn.scope);
        return state;
    }

    SignedIn signedIn;
    Deck deck;
    DeckHarvest harvest;
    OpenTests openTests;
    PageStackStandIn pages { signedIn.scope.navigator() };
};

// An answer of the current question: the right one, or any other.
qint64 answerOf(const Question &question, bool right)
{
    for (const Answer &answer : question.answers)
        if ((answer.answerId == question.correctId()) == right)
            return answer.answerId;
    return 0;
}

const Question &questionOf(const QuizScreenState &quiz)
{
    return quiz.run().current();
}

} // namespace

class DeckRoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void cards();
    void round_data();
    void round();
    void goneQuestion();
    void keptAndTakenUp();
    void closedWhileFetching();
    void replacingTheOpenTest();
    void demo();
    void forecast();
    void forecastKeys_data();
    void forecastKeys();

private:
    QuizScreenState *_startRound(Student &student, DeckDueState &card);
    static std::unique_ptr<DeckForecastState> _forecastOf(Student &student);

    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<QTemporaryDir> _home;
    QString _folder;
};

void DeckRoundTest::init()
{
    _service = std::make_unique<ServiceProcess>();
    _home = std::make_unique<QTemporaryDir>();
    _folder = _home->filePath(u"veltora"_s);
}

void DeckRoundTest::cleanup()
{
    _service.reset();
    _home.reset();
}

// A card per product with questions due now, in the session's order, with the counts of the
// deck; none for a product without.
void DeckRoundTest::cards()
{
    Student student(_service->origin(), _folder);
    const auto card = student.card();
    const QDateTime now = QDateTime::currentDateTime();
    QList<DueProductModel::Row> expected;
    for (const Product &product : student.signedIn.session.products()) {
        const DueCounts due = student.deck.dueOf(product.productId, now);
        if (due.now > 0)
            expected.append({ product.productId, product.name, due.now, due.laterToday });
    }
    QVERIFY2(!expected.isEmpty(), "the sample history has wrong answers");
    QCOMPARE(card->products()->rows(), expected);
    QVERIFY(card->hasDue());
    const QModelIndex first = card->products()->index(0);
    QCOMPARE(first.data(DueProductModel::HeadingRole).toString(),
        u"Herhalen · "_s + expected.first().productName);
    QCOMPARE(first.data(DueProductModel::DueTextRole).toString(),
        u"%1 vragen klaar om te herhalen"_s.arg(expected.first().dueNow));
}

void DeckRoundTest::round_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("next");
    // From a new card, as ts-fsrs schedules it: Again in 1 day, Easy in 8.
    QTest::newRow("all wrong: Again") << false << u"Morgen weer %1 vragen"_s;
    QTest::newRow("all right at once: Easy") << true << u"Over 8 dagen weer %1 vragen"_s;
}

// From the card to the end dialog, round after round until nothing of the product is due,
// every answer in the deck, and the schedule kept when the program starts again.
void DeckRoundTest::round()
{
    QFETCH(bool, right);
    QFETCH(QString, next);
    QHash<qint64, CardState> scheduled;
    {
        Student student(_service->origin(), _folder);
        const auto card = student.card();
        const qint64 productId = card->products()->rows().constFirst().productId;
        const int due = card->products()->rows().constFirst().dueNow;
        int left = due;
        while (left > 0) {
            QuizScreenState *quiz = _startRound(student, *card);
            QVERIFY(quiz);
            QCOMPARE(quiz->title(), u"Herhaling"_s);
            const int count = quiz->questionCount();
            QCOMPARE(count, qMin(left, Deck::roundSize));
            for (int position = 0; position < count; ++position) {
                quiz->go(position);
                QVERIFY(!questionOf(*quiz).givenAnswerId);
                quiz->choose(answerOf(questionOf(*quiz), right));
                QCOMPARE(quiz->verdictCorrect(), right);
                const DeckCard *answered = student.deck.card(questionOf(*quiz).questionId);
                QVERIFY(answered);
                QCOMPARE(answered->state.reps, 1);
                scheduled.insert(answered->questionId, answered->state);
            }
            quiz->finish();
            QVERIFY(quiz->prompt()->showing());
            QCOMPARE(quiz->prompt()->confirmation().title,
                u"Klaar! %1 van de %2 goed."_s.arg(right ? count : 0).arg(count));
            left -= count;
            const QString expected = left == 0 ? next.arg(due)
                : left == 1                    ? u"1 vraag klaar om te herhalen"_s
                                               : u"%1 vragen klaar om te herhalen"_s.arg(left);
            QCOMPARE(quiz->prompt()->confirmation().text, expected);
            quiz->prompt()->answer(true);
        }
        // Nothing of the product due: its card has gone.
        for (const DueProductModel::Row &row : card->products()->rows())
            QVERIFY(row.productId != productId);
        QCOMPARE(scheduled.size(), due);
        waitForSuccess(student.deck.written());
    }
    // Started again: the same schedule, read from disk.
    Student again(_service->origin(), _folder);
    for (auto kept = scheduled.cbegin(); kept != scheduled.cend(); ++kept) {
        const DeckCard *card = again.deck.card(kept.key());
        QVERIFY(card);
        QCOMPARE(card->state, kept.value());
    }
}

// A round left with Bewaren is kept as any open test: the open-test card shows it without a
// hand-in, and Verder takes it up where it was left, its answers still going to the deck.
void DeckRoundTest::keptAndTakenUp()
{
    Student student(_service->origin(), _folder);
    const auto card = student.card();
    QuizScreenState *quiz = _startRound(student, *card);
    QVERIFY(quiz);
    const int count = quiz->questionCount();
    QVERIFY(count > 2);
    QList<qint64> order;
    for (const Question &question : quiz->run().questions())
        order.append(question.questionId);
    for (int position = 0; position < 2; ++position) {
        quiz->go(position);
        quiz->choose(answerOf(questionOf(*quiz), false));
    }
    quiz->confirmQuit();
    QCOMPARE(quiz->prompt()->confirmation().title, u"Later verder?"_s);
    quiz->prompt()->answer(true);
    student.pages.close(int(student.pages.opened.size()) - 1);
    waitForSuccess(student.openTests.written());

    OpenTestState openTest;
    openTest.setScope(&student.signedIn.scope);
    QTRY_VERIFY(openTest.shown());
    QCOMPARE(openTest.title(), u"Herhaling"_s);
    QVERIFY(openTest.resumable());
    QVERIFY(!openTest.handInOffered());

    const qsizetype opened = student.pages.opened.size();
    openTest.resume();
    QTRY_VERIFY(student.pages.opened.size() > opened);
    QuizScreenState *resumed = student.pages.screen<QuizScreenState>(int(opened));
    QVERIFY(resumed);
    QCOMPARE(resumed->title(), u"Herhaling"_s);
    QCOMPARE(resumed->answeredCount(), 2);
    QList<qint64> resumedOrder;
    for (const Question &question : resumed->run().questions())
        resumedOrder.append(question.questionId);
    QCOMPARE(resumedOrder, order);
    for (int position = 2; position < count; ++position) {
        resumed->go(position);
        resumed->choose(answerOf(questionOf(*resumed), false));
        QCOMPARE(student.deck.card(questionOf(*resumed).questionId)->state.reps, 1);
    }
    resumed->finish();
    QCOMPARE(resumed->prompt()->confirmation().title, u"Klaar! 0 van de %1 goed."_s.arg(count));
    waitForSuccess(student.openTests.written());
    QTRY_VERIFY(!openTest.shown());
}

// The tab closed while the round's questions are on their way: nothing opens, and what
// arrives finds nothing of the card (run under the address checker too).
void DeckRoundTest::closedWhileFetching()
{
    Student student(_service->origin(), _folder);
    auto card = student.card();
    card->start(0);
    QTRY_VERIFY(card->starting());
    card.reset();
    // The fetch's requests, each answered in a moment by the service on this machine.
    QTest::qWait(1500);
    QVERIFY(student.pages.opened.isEmpty());
    // The questions fetched are kept for the next round all the same.
    const auto again = student.card();
    QuizScreenState *quiz = _startRound(student, *again);
    QVERIFY(quiz);
}

// With an open test kept, Herhaal nu asks before it throws it away, as the setup does.
void DeckRoundTest::replacingTheOpenTest()
{
    Student student(_service->origin(), _folder);
    const auto card = student.card();
    QuizScreenState *quiz = _startRound(student, *card);
    QVERIFY(quiz);
    quiz->choose(answerOf(questionOf(*quiz), true));
    quiz->confirmQuit();
    quiz->prompt()->answer(true);
    student.pages.close(int(student.pages.opened.size()) - 1);
    waitForSuccess(student.openTests.written());
    OpenTestState owner;
    owner.setScope(&student.signedIn.scope);
    const QString key = owner.openTestOwner();
    QVERIFY(waitForSuccess(student.openTests.find(key)));

    const qsizetype opened = student.pages.opened.size();
    card->start(0);
    QTRY_VERIFY(card->prompt()->showing());
    QCOMPARE(card->prompt()->confirmation().title, u"Open toets weggooien?"_s);
    card->prompt()->answer(false);
    QTest::qWait(200);
    QCOMPARE(student.pages.opened.size(), opened);
    QVERIFY(waitForSuccess(student.openTests.find(key)));

    card->start(0);
    QTRY_VERIFY(card->prompt()->showing());
    card->prompt()->answer(true);
    QTRY_VERIFY(student.pages.opened.size() > opened);
    QVERIFY(student.pages.screen<QuizScreenState>(int(opened)));
}

// A card whose results are gone is dropped, and the student reads why.
void DeckRoundTest::goneQuestion()
{
    Student student(_service->origin(), _folder);
    const auto card = student.card();
    const qint64 productId = card->products()->rows().constFirst().productId;
    const QList<DeckCard> chosen
        = student.deck.chooseRound(productId, QDateTime::currentDateTime());
    const DeckCard gone = chosen.constFirst();
    for (const qint64 resultId : gone.resultIds)
        waitForSuccess(student.signedIn.session.api()->deleteResult(resultId));
    QuizScreenState *quiz = _startRound(student, *card);
    QCOMPARE(student.signedIn.scope.snackbar()->text(), u"Deze vraag is niet meer beschikbaar."_s);
    QVERIFY(!student.deck.card(gone.questionId));
    if (quiz)
        for (const Question &question : quiz->run().questions())
            QVERIFY(question.questionId != gone.questionId);
}

// The demo has no deck to show.
void DeckRoundTest::demo()
{
    Student student(_service->origin(), _folder, SampleUser::Demo);
    const auto card = student.card();
    QVERIFY(!card->hasDue());
    QCOMPARE(card->products()->rowCount(), 0);
    QVERIFY(!_forecastOf(student)->shown());
}

// The numbers count every question answered wrong or not at all in the reviews, all due now;
// a round answered wrong moves its questions to tomorrow.
void DeckRoundTest::forecast()
{
    Student student(_service->origin(), _folder);
    QSet<qint64> wrong;
    for (const qint64 siteId : student.signedIn.session.siteIds())
        for (const ResultSummary &result :
            waitForSuccess(student.signedIn.session.api()->results(siteId)))
            for (const Question &question :
                waitForSuccess(student.signedIn.session.api()->review(result.userTestId)))
                if (!question.givenAnswerId || question.givenAnswerId != question.correctId())
                    wrong.insert(question.questionId);
    const auto chart = _forecastOf(student);
    QVERIFY(chart->shown());
    QCOMPARE(chart->numbersText(), u"%1 vragen in je herhaling, 0 beheerst"_s.arg(wrong.size()));
    QCOMPARE(chart->days().size(), Deck::forecastDays);
    QCOMPARE(chart->days().constFirst(), int(wrong.size()));
    QCOMPARE(chart->dayLabels().size(), Deck::forecastDays);

    const auto card = student.card();
    QuizScreenState *quiz = _startRound(student, *card);
    QVERIFY(quiz);
    for (int position = 0; position < quiz->questionCount(); ++position) {
        quiz->go(position);
        quiz->choose(answerOf(questionOf(*quiz), false));
    }
    QCOMPARE(chart->days().at(0), int(wrong.size()) - quiz->questionCount());
    QCOMPARE(chart->days().at(1), quiz->questionCount());
}

// The keyboard steps through the days, and the chart says the day it is on.
void DeckRoundTest::forecastKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("right from nothing: today") << QList<int> { Qt::Key_Right } << 0 << u"Vandaag"_s;
    QTest::newRow("right twice: tomorrow")
        << QList<int> { Qt::Key_Right, Qt::Key_Right } << 1 << u"Morgen"_s;
    QTest::newRow("left stops at today")
        << QList<int> { Qt::Key_Right, Qt::Key_Left, Qt::Key_Left } << 0 << u"Vandaag"_s;
    QTest::newRow("end: the last day") << QList<int> { Qt::Key_End } << 13 << QString();
    QTest::newRow("right stops at the last")
        << QList<int> { Qt::Key_End, Qt::Key_Right } << 13 << QString();
    QTest::newRow("home: today") << QList<int> { Qt::Key_End, Qt::Key_Home } << 0 << u"Vandaag"_s;
}

void DeckRoundTest::forecastKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, highlighted);
    QFETCH(QString, spoken);
    Student student(_service->origin(), _folder);
    const auto chart = _forecastOf(student);
    QVERIFY(chart->spokenName().startsWith(u"Grafiek van je herhaling in de komende 14 dagen"_s));
    QVERIFY(!chart->moveHighlight(Qt::Key_Up));
    for (const int key : keys)
        QVERIFY(chart->moveHighlight(key));
    QCOMPARE(chart->highlighted(), highlighted);
    const int count = chart->days().at(highlighted);
    const QString day = spoken.isEmpty()
        ? QLocale(QLocale::Dutch).toString(QDate::currentDate().addDays(13), u"dddd d MMMM"_s)
        : spoken;
    QCOMPARE(chart->spokenName(),
        u"%1: %2 %3"_s.arg(day).arg(count).arg(count == 1 ? u"vraag"_s : u"vragen"_s));
    chart->highlight(-1);
    QVERIFY(chart->spokenName().startsWith(u"Grafiek"_s));
}

QuizScreenState *DeckRoundTest::_startRound(Student &student, DeckDueState &card)
{
    const qsizetype opened = student.pages.opened.size();
    card.start(0);
    if (!QTest::qWaitFor([&] { return !card.starting() && student.pages.opened.size() > opened; },
            harvestTimeoutMs))
        return nullptr;
    return student.pages.screen<QuizScreenState>(int(opened));
}

std::unique_ptr<DeckForecastState> DeckRoundTest::_forecastOf(Student &student)
{
    auto state = std::make_unique<DeckForecastState>();
    state->setScope(&student.signedIn.scope);
    return state;
}

QTEST_GUILESS_MAIN(DeckRoundTest)
#include "tst_deck_round.moc"
