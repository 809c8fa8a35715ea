/*
 * Follows a test that is started but not yet handed in: a quiz keeps it in a journal on disk, the
 * home screen's card offers it again, and it ends by being handed in, thrown away or forgotten at
 * sign-out. Choices go from QuizScreenState to OpenTests, which writes them in the background;
 * OpenTestState reads them back to resume, review or hand in. As the journal and the service both
 * answer later, the tests wait for written() or use QTRY_. Tests that make the service drop
 * requests or restart it have a process of their own.
 */
#include "screens/exam_overview/exam_overview_state.h"
#include "screens/home/home_screen_state.h"
#include "screens/home/open_test_state.h"
#include "screens/quiz/hand_in.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_screen_state.h"
#include "screens/review/review_screen_state.h"
#include "screens/setup/setup_screen_state.h"
#include "signed_in_fixture.h"
#include "state/open_tests.h"
#include "support/hand_clock.h"
#include "support/page_stack_stand_in.h"
#include "support/service_process.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Answers = QHash<qint64, qint64>;

// The sample student on the stand-in service, with the open test kept in a folder of the
// test's own and the navigator's pages played by a stand-in.
struct Journaled
{
    explicit Journaled(const QString &origin)
        : signedIn(origin)
    {
        // The scope needs the journal before a screen gets that scope, since screens reach the
        // journal through it.
        signedIn.scope.setOpenTests(&openTests);
        owner.setScope(&signedIn.scope);
    }

    // A timed mock exam of the student's first product, as the service starts it.
    StartedTest startExam() { return waitForValue(api()->startExam(102, std::nullopt, true)); }
    // An exercise of five questions of its other product: the card hands it in itself, where an
    // exam goes through its overview.
    StartedTest startExercise() { return waitForValue(api()->startExercise(101, { 21 }, 5)); }

    ApiClient *api() const { return signedIn.session.api(); }

    // The scope goes in last: through it the quiz reaches the journal, so the test and the product
    // name to be kept must be there by then.
    std::unique_ptr<QuizScreenState> openQuiz(const StartedTest &test)
    {
        auto quiz = std::make_unique<QuizScreenState>();
        quiz->setTest(test);
        quiz->setProductName(QStringLiteral("Brisko Examentraining"));
        quiz->setScope(&signedIn.scope);
        return quiz;
    }

    // The student's open test once all asked so far is on disk.
    std::optional<KeptTest> keptNow()
    {
        waitForValue(openTests.written());
        return waitForValue(openTests.find(owner.openTestOwner()));
    }

    // Keeps `test` as the student's open test, opened `openedAgo` ms before now.
    void keep(const StartedTest &test, qint64 openedAgo, qint64 ran, const Answers &answers = {})
    {
        // Writes to the journal without a quiz, so that a test can choose the opening time and the
        // time run freely. A negative `openedAgo` puts the opening in the future, as when the wall
        // clock has been set back since.
        const QString key = owner.openTestOwner();
        waitForValue(openTests.begin(key, test, QStringLiteral("Brisko Examentraining"),
            QDateTime::currentDateTimeUtc().addMSecs(-openedAgo)));
        for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer)
            openTests.choose(test.testId, answer.key(), answer.value());
        // The time the test's own clock has counted, in ms, kept beside the opening time because
        // the two can differ; clockOnResume shows which one counts.
        openTests.recordTimeRun(test.testId, ran);
        waitForValue(openTests.written());
    }

    // The card looks for the open test once it has its scope. The answer comes later, so callers
    // wait for shown().
    std::unique_ptr<OpenTestState> card()
    {
        auto state = std::make_unique<OpenTestState>();
        state->setScope(&signedIn.scope);
        return state;
    }

    // The order of these members matters. The journal needs the session's credential store and the
    // folder's path, and the pages need the navigator, so they come after them; on destruction the
    // folder is removed last, when the journal in it is gone.
    QTemporaryDir folder;
    SignedIn signedIn;
    OpenTests openTests { signedIn.session.credentialStore(), folder.path() };
    PageStackStandIn pages { signedIn.scope.navigator() };
    // Any screen's state tells whose the open test is.
    OpenTestState owner;
};

// The first answer of each of the first `count` questions.
Answers firstAnswers(const StartedTest &test, int count)
{
    // Maps question id to answer id, the same form in which the quiz and the journal give their
    // answers, so the three compare directly. `count` may not exceed the number of questions, and
    // each of those needs at least one answer.
    Answers answers;
    for (int position = 0; position < count; ++position) {
        const Question &question = test.questions.at(position);
        answers.insert(question.questionId, question.answers.constFirst().answerId);
    }
    return answers;
}

} // namespace

class OpenTestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void handInEnds_data();
    void handInEnds();
    void choicesAreKeptAsGiven();
    void theCardTakesItUpWhereItWasLeft();
    void aTestBeingTakenIsLeftToItsQuiz();
    void timeOnEachQuestionIsTakenUp();
    void aChoiceNeverWaitsForTheDisk();
    void notKeptIsSaidOnce_data();
    void notKeptIsSaidOnce();
    void onlyTheOwnersTestShows_data();
    void onlyTheOwnersTestShows();
    void endsOfTheQuiz_data();
    void endsOfTheQuiz();
    void clockOnResume_data();
    void clockOnResume();
    void timeUpWhileClosedIsHandedInAtOnce();
    void handingInWithoutNetworkKeepsTheTest();
    void aKeptTestOutlivesARestartOfTheService();
    void aRefusedHandInKeepsTheAnswers_data();
    void aRefusedHandInKeepsTheAnswers();
    void handInAsksAsTheQuizDoes_data();
    void handInAsksAsTheQuizDoes();
    void leavingAsksLaterVerder_data();
    void leavingAsksLaterVerder();
    void anExamIsHandedInThroughItsOverview();
    void discardAsksFirst();
    void signingOutAsksAndForgets();
    void aNewTestAsksToThrowTheOpenOneAway();

private:
    // For tests that need nothing special of the service. They do not get in each other's way, as
    // each starts tests and keeps a journal of its own.
    std::unique_ptr<ServiceProcess> _service;
};

void OpenTestTest::initTestCase()
{
    _service = std::make_unique<ServiceProcess>();
}

// The code "-" stands for no failure at all. An empty code cannot, because that is a failure too:
// the one without a network. Only the two failures that say nothing about the test itself, no
// network and a server error, leave it StillOpen.
void OpenTestTest::handInEnds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("end");

    QTest::newRow("accepted") << "-" << int(HandInEnd::Accepted);
    QTest::newRow("already_submitted") << "already_submitted" << int(HandInEnd::AlreadySubmitted);
    QTest::newRow("time_up") << "time_up" << int(HandInEnd::Over);
    QTest::newRow("invalid_attempt") << "invalid_attempt" << int(HandInEnd::Refused);
    QTest::newRow("no network") << "" << int(HandInEnd::StillOpen);
    QTest::newRow("server error") << "server_error" << int(HandInEnd::StillOpen);
}

void OpenTestTest::handInEnds()
{
    QFETCH(QString, code);
    QFETCH(int, end);

    std::optional<OperationFailure> failure;
    if (code != u"-")
        failure = OperationFailure { QStringLiteral("Mislukt."), code };
    QCOMPARE(int(handInEnd(failure)), end);
}

// Answers questions 0 and 1 and then moves to 4 without answering, so the journal has to keep the
// place apart from the answers: index 4 with two answers.
void OpenTestTest::choicesAreKeptAsGiven()
{
    Journaled journaled(_service->origin());
    const StartedTest test = journaled.startExam();
    auto quiz = journaled.openQuiz(test);
    const Answers answers = firstAnswers(test, 2);
    for (int position = 0; position < 2; ++position) {
        quiz->go(position);
        quiz->choose(answers.value(test.questions.at(position).questionId));
    }
    quiz->go(4);

    const std::optional<KeptTest> kept = journaled.keptNow();
    QVERIFY(kept);
    QCOMPARE(kept->test.testId, test.testId);
    QCOMPARE(kept->test.questions, test.questions);
    QCOMPARE(kept->productName, QStringLiteral("Brisko Examentraining"));
    QCOMPARE(kept->answers, answers);
    QCOMPARE(kept->index, 4);
    // The quiz takes the opening time itself, so the test can only bound it, here to within a
    // minute.
    QVERIFY(qAbs(kept->openedAt.msecsTo(QDateTime::currentDateTimeUtc())) < 60'000);
}

void OpenTestTest::theCardTakesItUpWhereItWasLeft()
{
    Journaled journaled(_service->origin());
    const StartedTest test = journaled.startExam();
    const Answers answers = firstAnswers(test, 3);
    // Opened 100 s ago with 90 s run, well within the limit: a test whose time is up would be
    // handed in instead of shown.
    journaled.keep(test, 100'000, 90'000, answers);
    journaled.openTests.moveTo(test.testId, 2);
    waitForValue(journaled.openTests.written());

    auto card = journaled.card();
    QTRY_VERIFY(card->shown());
    QCOMPARE(card->title(), QStringLiteral("Proefexamen"));
    QCOMPARE(card->productName(), QStringLiteral("Brisko Examentraining"));
    QCOMPARE(
        card->answeredText(), QStringLiteral("3 van %1 beantwoord").arg(test.questions.size()));
    QVERIFY(card->timed());
    QCOMPARE(card->resumeName(), QStringLiteral("Verder: Proefexamen Brisko Examentraining"));

    card->resume();
    // The page opens after resume() has returned, so its screen is asked for only once it is
    // there.
    QTRY_COMPARE(journaled.pages.opened.size(), 1);
    const QuizScreenState *quiz = journaled.pages.screen<QuizScreenState>();
    QCOMPARE(quiz->run().answers(), answers);
    QCOMPARE(quiz->index(), 2);
    QCOMPARE(quiz->test().testId, test.testId);
}

// The time each question was on screen, summed over its visits, is kept as the student goes,
// and "Verder" takes it up to count on from there.
void OpenTestTest::timeOnEachQuestionIsTakenUp()
{
    Journaled journaled(_service->origin());
    const StartedTest test = journaled.startExam();
    const qint64 first = test.questions.at(0).questionId;
    const qint64 second = test.questions.at(1).questionId;
    {
        auto quiz = std::make_unique<QuizScreenState>();
        // Put in before setTest(), so that no real time is counted and each millisecond comes from
        // an advance() below.
        HandClock *hand = setHandClock(*quiz->clock());
        quiz->setTest(test);
        quiz->setScope(&journaled.signedIn.scope);
        // Without an answer the quiz would leave without asking, and the prompt further down would
        // not show.
        quiz->choose(test.questions.at(0).answers.constFirst().answerId);
        hand->advance(3'000);
        quiz->go(1);
        hand->advance(2'000);
        quiz->go(0);
        hand->advance(4'000);
        quiz->go(1);
        std::optional<KeptTest> kept = journaled.keptNow();
        QVERIFY(kept);
        // The first question had two visits, 3000 + 4000 ms, the second one of 2000 ms. Its second
        // visit has only just begun and adds nothing yet.
        QCOMPARE(kept->spentMilliseconds, (Answers { { first, 7'000 }, { second, 2'000 } }));

        hand->advance(1'500);
        quiz->confirmQuit();
        QVERIFY(quiz->prompt()->showing());
        quiz->prompt()->answer(true);
        kept = journaled.keptNow();
        QVERIFY(kept);
        // Leaving counts the visit that was still going on: 2000 + 1500 = 3500 ms for the second
        // question.
        QCOMPARE(kept->spentMilliseconds, (Answers { { first, 7'000 }, { second, 3'500 } }));
    }

    // The block above has destroyed the quiz; as long as one takes the test, the card does not
    // show it.
    auto card = journaled.card();
    QTRY_VERIFY(card->shown());
    card->resume();
    QTRY_COMPARE(journaled.pages.opened.size(), 1);
    const QuizScreenState *quiz = journaled.pages.screen<QuizScreenState>();
    QCOMPARE(quiz->index(), 1);
    const QHash<qint64, qint64> taken = quiz->timesSpent();
    QCOMPARE(taken.value(first), 7'000);
    // The second question is on screen again, on the real clock.
    QVERIFY(taken.value(second) >= 3'500 && taken.value(second) < 3'500 + 60'000);
}

// While a quiz takes the test, the card neither shows it nor runs its clock (which would hand it
// in a second time at time-up); once the quiz is gone, the card shows it again.
void OpenTestTest::aTestBeingTakenIsLeftToItsQuiz()
{
    Journaled journaled(_service->origin());
    // Made before the quiz, so the card has to follow the start and the end of it rather than find
    // them when it is made.
    auto card = journaled.card();
    auto quiz = journaled.openQuiz(journaled.startExam());
    QTRY_VERIFY(journaled.keptNow().has_value());
    // Lets notices still in the queue reach the card; without this the two checks below could pass
    // merely because they came too early.
    QCoreApplication::processEvents();
    QVERIFY(!card->shown());
    QVERIFY(!card->clock()->counting());

    // Destroying the quiz without going through its prompt leaves the test in the journal.
    quiz.reset();
    QTRY_VERIFY(card->shown());
    QVERIFY(card->clock()->counting());
}

// A busy journal (another connection holds its lock) holds up no click: the choice is taken
// at once, while the lock is still held, and lands on disk once the lock is gone.
void OpenTestTest::aChoiceNeverWaitsForTheDisk()
{
    Journaled journaled(_service->origin());
    const StartedTest test = journaled.startExam();
    auto quiz = journaled.openQuiz(test);
    // The test itself is on disk before the lock is taken, so only the choice is held up by it.
    QTRY_VERIFY(journaled.keptNow().has_value());
    const QString path = journaled.folder.filePath(QStringLiteral("journal.sqlite"));
    const qint64 questionId = test.questions.constFirst().questionId;
    const qint64 answerId = test.questions.constFirst().answers.constFirst().answerId;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // Keeps other connections from writing, the journal's included, until the COMMIT below.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        quiz->choose(answerId);
        QCOMPARE(quiz->run().answers().value(questionId), answerId);
        // Read over the connection that holds the lock, which its own lock does not stop. Zero
        // rows show that the choice was so far taken in memory only.
        QSqlQuery onDisk(other);
        QVERIFY(onDisk.exec(QStringLiteral("SELECT count(*) FROM choices")) && onDisk.next());
        QCOMPARE(onDisk.value(0).toInt(), 0);
        onDisk.finish();
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
    }
    // Must come after the block: Qt wants the QSqlDatabase and QSqlQuery objects of a connection
    // gone before that connection is removed.
    QSqlDatabase::removeDatabase(path);

    const std::optional<KeptTest> kept = journaled.keptNow();
    QVERIFY(kept);
    QCOMPARE(kept->answers, (Answers { { questionId, answerId } }));
    // Having to wait for the lock does not count as a failure of the journal.
    QVERIFY(journaled.openTests.available());
}

void OpenTestTest::notKeptIsSaidOnce_data()
{
    QTest::addColumn<QString>("fault");

    // A folder left by a run with sudo, as the user sees it.
    QTest::newRow("a folder of someone else") << "someone else's folder";
    // The journal's files may grow no further, as on a full disk.
    QTest::newRow("no room to write during the run") << "no room";
}

// When the journal cannot keep a test that is taken, the student is told once a run, plainly,
// and the quiz goes on.
void OpenTestTest::notKeptIsSaidOnce()
{
    QFETCH(QString, fault);
    const QString notKept = QStringLiteral("Je antwoorden worden op deze computer niet bewaard. "
                                           "Als het programma stopt, ben je ze kwijt.");
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("veltora"));
    QVERIFY(QDir().mkpath(folder));
    // The && keeps chown() to the one row that needs it. Giving a folder to another user takes
    // root, so without those rights the row is skipped and not failed.
    if (fault == u"someone else's folder"
        && ::chown(QFile::encodeName(folder).constData(), 12345, -1) != 0)
        QSKIP("only root gives a folder away");
    SignedIn signedIn(_service->origin());
    OpenTests openTests(signedIn.session.credentialStore(), folder);
    signedIn.scope.setOpenTests(&openTests);
    Snackbar *snackbar = signedIn.scope.snackbar();
    QSignalSpy said(snackbar, &Snackbar::textChanged);
    const StartedTest test
        = waitForValue(signedIn.session.api()->startExam(102, std::nullopt, true));

    const auto openQuiz = [&] {
        auto quiz = std::make_unique<QuizScreenState>();
        quiz->setTest(test);
        quiz->setScope(&signedIn.scope);
        return quiz;
    };
    auto quiz = openQuiz();
    rlimit unlimited {};
    if (fault == u"no room") {
        // For this row the journal must first open and keep the test; only then is the limit set,
        // so that the failure comes during the run and not at the start.
        waitForValue(openTests.written());
        QVERIFY(openTests.available());
        // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error that the journal can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        // Only the soft limit goes to 0. The hard one keeps its value, because a process without
        // privileges could not raise it again afterwards.
        const rlimit full { 0, unlimited.rlim_max };
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
    }
    const qint64 answerId = test.questions.constFirst().answers.constFirst().answerId;
    quiz->choose(answerId);
    waitForValue(openTests.written());
    // The limit holds for the whole process, so it is lifted as soon as the journal has dealt with
    // the write.
    if (fault == u"no room")
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    QTRY_COMPARE(snackbar->text(), notKept);
    QVERIFY(!openTests.available());
    // The quiz goes on.
    QCOMPARE(quiz->run().answers().size(), 1);
    QVERIFY(quiz->choosing());

    // Once a run: neither a second test nor the rest of this one says it again.
    snackbar->dismiss();
    quiz = openQuiz();
    quiz->choose(answerId);
    waitForValue(openTests.written());
    QCoreApplication::processEvents();
    QCOMPARE(snackbar->text(), QString());
    // One change for the message and one for its dismissal; the second quiz added none.
    QCOMPARE(said.size(), 2);
}

void OpenTestTest::onlyTheOwnersTestShows_data()
{
    QTest::addColumn<QString>("keptFor");
    QTest::addColumn<bool>("shown");

    QTest::newRow("the student's own") << "own" << true;
    QTest::newRow("another account on the site") << "other user" << false;
    QTest::newRow("the same account on another site") << "other site" << false;
}

void OpenTestTest::onlyTheOwnersTestShows()
{
    QFETCH(QString, keptFor);
    QFETCH(bool, shown);
    Journaled journaled(_service->origin());
    const QString own = journaled.owner.openTestOwner();
    // The owner's key names the user before the at sign and the site from there on. The other two
    // rows each replace one part and keep the other: from "7@site" they would make "999@site" and
    // "7@elders".
    const qsizetype at = own.indexOf(u'@');
    const QString owner = keptFor == u"own" ? own
        : keptFor == u"other user"          ? QStringLiteral("999") + own.mid(at)
                                            : own.left(at) + QStringLiteral("@elders");
    waitForValue(journaled.openTests.begin(owner, journaled.startExam(),
        QStringLiteral("Brisko Examentraining"), QDateTime::currentDateTimeUtc()));

    auto card = journaled.card();
    // The journal answers in order: once a later look found nothing, the card's did too; a test
    // found is opened on a pool thread, and may come a moment after.
    waitForValue(journaled.openTests.find(own));
    QTRY_COMPARE(card->shown(), shown);
}

void OpenTestTest::endsOfTheQuiz_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("stillKept");

    QTest::newRow("handed in") << "hand in" << false;
    QTest::newRow("handed in before") << "already_submitted" << false;
    // The service no longer knows the test: its answers stay for the card.
    QTest::newRow("an attempt not valid") << "invalid_attempt" << true;
    QTest::newRow("no network at the hand-in") << "drop" << true;
    QTest::newRow("left, Weggooien") << "leave" << false;
    QTest::newRow("the window closed, Bewaren") << "close" << true;
}

// The journal drops a test that is settled: handed in now, handed in before, or thrown away. A
// refused attempt, a lost connection and "Bewaren" keep it. In each row one question is answered,
// so that leaving asks first.
void OpenTestTest::endsOfTheQuiz()
{
    QFETCH(QString, end);
    QFETCH(bool, stillKept);

    const bool dropped = end == u"drop";
    // Only the hand-in is dropped; the other requests, such as the one that starts the exam, still
    // get their answer.
    ServiceProcess service(dropped
            ? QStringList { QStringLiteral("--drop"), QStringLiteral("/api/tests/*/submit") }
            : QStringList {});
    Journaled journaled(service.origin());
    StartedTest test = journaled.startExam();
    // Handed in outside the quiz, so that the quiz's own hand-in comes second and is told so.
    if (end == u"already_submitted")
        waitForValue(journaled.api()->submit(test, {}));
    // Changed before the quiz gets the test, so that it hands in with a token the service does not
    // know.
    if (end == u"invalid_attempt")
        test.attemptToken = QStringLiteral("nagemaakt");
    auto quiz = journaled.openQuiz(test);
    // The test must be in the journal first. Otherwise a row that expects it gone could pass
    // because it was not yet written.
    QTRY_VERIFY(journaled.keptNow());
    quiz->choose(test.questions.constFirst().answers.constFirst().answerId);

    if (end == u"leave") {
        quiz->confirmQuit();
        quiz->prompt()->answerAlternative();
    } else if (end == u"close") {
        // False means that the window has to stay open while the quiz asks.
        QVERIFY(!quiz->confirmWindowClose());
        quiz->prompt()->answer(true);
    } else {
        // As "Inleveren" on the exam's overview.
        quiz->handIn();
        // A dropped request can take longer to fail than the 5 seconds that QTRY_ waits by
        // default.
        QTRY_VERIFY_WITH_TIMEOUT(!quiz->busy(), 10000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(journaled.keptNow().has_value(), stillKept, 10000);
}

// The time used is the larger of the wall clock's and the test's own. Opened 100 s ago with 90 s
// run gives 100; with 150 s run it gives 150. An opening an hour in the future says nothing, so
// there the 30 s run count.
void OpenTestTest::clockOnResume_data()
{
    QTest::addColumn<qint64>("openedAgo");
    QTest::addColumn<qint64>("ran");
    QTest::addColumn<int>("remaining");

    // The sample exam has a limit of its own; rows say how much of it is gone.
    QTest::newRow("by the wall clock") << qint64(100'000) << qint64(90'000) << 100;
    QTest::newRow("it had more than the wall clock tells")
        << qint64(100'000) << qint64(150'000) << 150;
    QTest::newRow("the wall clock set back") << qint64(-3'600'000) << qint64(30'000) << 30;
}

void OpenTestTest::clockOnResume()
{
    QFETCH(qint64, openedAgo);
    QFETCH(qint64, ran);
    QFETCH(int, remaining);

    Journaled journaled(_service->origin());
    const StartedTest test = journaled.startExam();
    // Leaves room for the 150 s of the longest row, so that no test is over before the card shows
    // it.
    QVERIFY(test.maxTimeSeconds > 200);
    journaled.keep(test, openedAgo, ran);
    const int expected = int(test.maxTimeSeconds) - remaining;

    auto card = journaled.card();
    QTRY_VERIFY(card->shown());
    // A second of slack, because the real clock runs on between making the test and this check.
    QVERIFY(qAbs(card->clock()->remaining() - expected) <= 1);
    card->resume();
    QTRY_COMPARE(journaled.pages.opened.size(), 1);
    QuizScreenState *quiz = journaled.pages.screen<QuizScreenState>();
    QVERIFY(qAbs(quiz->clock()->remaining() - expected) <= 1);
}

void OpenTestTest::timeUpWhileClosedIsHandedInAtOnce()
{
    ServiceProcess service;
    Journaled journaled(service.origin());
    const StartedTest test = journaled.startExam();
    const Answers answers = firstAnswers(test, 2);
    // Opened a minute longer ago than its limit allows, with just 1 s run: only the wall clock can
    // tell that the time is up.
    journaled.keep(test, (test.maxTimeSeconds + 60) * 1000, 1000, answers);

    auto card = journaled.card();
    // Nobody clicks anything: making the card is enough to hand the test in and open the result.
    QTRY_COMPARE(journaled.pages.opened.size(), 1);
    const ResultDetail detail = journaled.pages.screen<ResultScreenState>()->detail();
    QCOMPARE(detail.total, test.questions.size());
    QTRY_VERIFY(!card->shown());
    QVERIFY(!journaled.keptNow());
}

// "Inleveren" on the card while the service cannot be reached: the card, the test and its
// answers stay, and the test can be taken up again.
void OpenTestTest::handingInWithoutNetworkKeepsTheTest()
{
    ServiceProcess service({ QStringLiteral("--drop"), QStringLiteral("/api/tests/*/submit") });
    Journaled journaled(service.origin());
    const StartedTest test = journaled.startExercise();
    const Answers answers = firstAnswers(test, 3);
    journaled.keep(test, 1000, 1000, answers);
    auto card = journaled.card();
    QTRY_VERIFY(card->shown());

    card->handIn();
    // With three of the five questions answered the card asks first; this yes starts the hand-in.
    card->prompt()->answer(true);
    QVERIFY(card->busy());
    QTRY_VERIFY_WITH_TIMEOUT(!card->busy(), 10000);
    QCOMPARE(journaled.signedIn.scope.snackbar()->text(),
        QStringLiteral("Geen verbinding met de server. Controleer je internetverbinding."));

    const std::optional<KeptTest> kept = journaled.keptNow();
    QVERIFY(kept);
    QCOMPARE(kept->test.testId, test.testId);
    QCOMPARE(kept->answers, answers);
    // Whatever the card was told meanwhile has landed.
    QCoreApplication::processEvents();
    QVERIFY(card->shown());
    QCOMPARE(
        card->answeredText(), QStringLiteral("3 van %1 beantwoord").arg(test.questions.size()));

    // Taking the test up again shows that the failed hand-in has not closed it.
    card->resume();
    QTRY_COMPARE(journaled.pages.opened.size(), 1);
    const QuizScreenState *quiz = journaled.pages.screen<QuizScreenState>();
    QCOMPARE(quiz->test().testId, test.testId);
    QCOMPARE(quiz->run().answers(), answers);
}

// The stand-in service killed and started again still takes the test it started: the card hands
// in the kept answers and the result shows them.
void OpenTestTest::aKeptTestOutlivesARestartOfTheService()
{
    ServiceProcess service;
    Journaled journaled(service.origin());
    const StartedTest test = journaled.startExercise();
    const Answers answers = firstAnswers(test, 3);
    journaled.keep(test, 1000, 1000, answers);
    // Comes after the start of the test, so the process that gets the hand-in is not the one that
    // started the test.
    service.kill();
    service.restart();

    auto card = journaled.card();
    QTRY_VERIFY(card->shown());
    card->handIn();
    card->prompt()->answer(true);
    QTRY_COMPARE_WITH_TIMEOUT(journaled.pages.opened.size(), 1, 10000);
    const ResultDetail detail = journaled.pages.screen<ResultScreenState>()->detail();
    QCOMPARE(detail.total, test.questions.size());
    QTRY_VERIFY(!card->shown());
    QVERIFY(!journaled.keptNow());
}

void OpenTestTest::aRefusedHandInKeepsTheAnswers_data()
{
    QTest::addColumn<bool>("exam");

    QTest::newRow("an exercise, reviewed here") << false;
    QTest::newRow("an exam, without its answers") << true;
}

// A hand-in the service refuses as a test it does not know keeps the answers on the card, says
// what the service said, and offers no second hand-in; an exercise's answers can be reviewed,
// scored here; the student throws it away.
void OpenTestTest::aRefusedHandInKeepsTheAnswers()
{
    QFETCH(bool, exam);
    Journaled journaled(_service->origin());
    StartedTest test = exam ? journaled.startExam() : journaled.startExercise();
    // Changed before the test is kept, so that the journal holds the token that the service will
    // refuse.
    test.attemptToken = QStringLiteral("nagemaakt");
    const Answers answers = firstAnswers(test, 2);
    journaled.keep(test, 1000, 1000, answers);
    auto card = journaled.card();
    QTRY_VERIFY(card->shown());
    QVERIFY(card->notice().isEmpty());

    card->handIn();
    // An exam through its overview, an exercise from the card.
    const int pagesBefore = exam ? 2 : 0;
    if (exam) {
        QTRY_COMPARE(journaled.pages.opened.size(), pagesBefore);
        journaled.pages.screen<ExamOverviewState>(1)->handIn();
        // The refusal takes the student back to the first page. closeAll() then does away with the
        // screens that were opened, so that the quiz lets go of the test and the card can show it
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(journaled.pages.popsToFirst > 0, 10000);
        journaled.pages.closeAll();
    } else {
        card->prompt()->answer(true);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!card->busy(), 10000);
    QCOMPARE(journaled.signedIn.scope.snackbar()->text(),
        QStringLiteral("Deze toets is verlopen. Start een nieuwe."));
    QTRY_VERIFY(!card->handInOffered());
    QVERIFY(card->shown());
    QVERIFY(!card->notice().isEmpty());
    QCOMPARE(journaled.pages.opened.size(), pagesBefore);
    QCOMPARE(journaled.keptNow().value_or(KeptTest()).answers, answers);

    // Not only is the button gone: handIn() itself now does nothing, so there is no question and
    // no request.
    card->handIn();
    QVERIFY(!card->prompt()->showing());
    QVERIFY(!card->busy());

    // For an exam the review is not offered, and calling review() all the same opens no page.
    QCOMPARE(card->reviewOffered(), !exam);
    card->review();
    QCOMPARE(journaled.pages.opened.size(), exam ? pagesBefore : 1);
    if (!exam) {
        const auto *review = journaled.pages.screen<ReviewScreenState>();
        QVERIFY(review->loadState().ready());
        // Scores the kept answers the way the review has to. A question without an answer gets -1,
        // which matches no correct answer and counts as wrong.
        int right = 0;
        for (const Question &question : test.questions)
            right += answers.value(question.questionId, -1) == question.correctId() ? 1 : 0;
        QCOMPARE(review->subtitle(),
            QStringLiteral("%1 van de %2 goed").arg(right).arg(test.questions.size()));
        QCOMPARE(review->allLabel(), QStringLiteral("Alle (%1)").arg(test.questions.size()));
        // Two of the five questions are answered, so there are unanswered ones to filter on.
        QCOMPARE(review->filterSegments().at(1).toMap().value("key").toString(),
            QStringLiteral("unanswered"));
    }
    card->discard();
    card->prompt()->answer(true);
    QTRY_VERIFY(!card->shown());
}

void OpenTestTest::handInAsksAsTheQuizDoes_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<bool>("asks");

    QTest::newRow("nothing answered: no hand-in") << 0 << false;
    QTest::newRow("some answered") << 3 << true;
    // -1 stands for all questions: the rows are made before there is a test whose questions could
    // be counted.
    QTest::newRow("all answered: at once") << -1 << false;
}

// "Inleveren" on the card asks with the words and count of the quiz's own "Wacht!", and hands in
// only on yes; a test with nothing answered offers no hand-in.
void OpenTestTest::handInAsksAsTheQuizDoes()
{
    QFETCH(int, answered);
    QFETCH(bool, asks);
    Journaled journaled(_service->origin());
    // An exam shows its overview instead.
    const StartedTest test = journaled.startExercise();
    const int count = answered < 0 ? int(test.questions.size()) : answered;
    journaled.keep(test, 1000, 1000, firstAnswers(test, count));
    auto card = journaled.card();
    QTRY_VERIFY(card->shown());
    QCOMPARE(card->handInOffered(), count > 0);

    card->handIn();
    QCOMPARE(card->prompt()->showing(), asks);
    if (asks) {
        KeptTest kept = *journaled.keptNow();
        // A second quiz with the same kept test gives the wording to compare with. It gets no
        // scope, so its finish() can ask but not hand anything in.
        QuizScreenState quiz;
        quiz.setKept(kept);
        quiz.finish();
        QCOMPARE(card->prompt()->confirmation(), quiz.prompt()->confirmation());
        QCOMPARE(card->prompt()->confirmation().title, QStringLiteral("Wacht!"));
        // The number is that of the unanswered questions: with three of five answered the text
        // starts with 2.
        QVERIFY(card->prompt()->confirmation().text.startsWith(
            QStringLiteral("Je hebt %1 vragen").arg(test.questions.size() - count)));
        card->prompt()->answer(false);
        // There is no signal for something that does not happen, so this gives a wrongly started
        // hand-in time to show.
        QTest::qWait(100);
        QVERIFY(journaled.pages.opened.isEmpty());
        QVERIFY(journaled.keptNow());
        // The no has left the card as it was, so the same question can be asked again and answered
        // with yes.
        card->handIn();
        card->prompt()->answer(true);
    }
    if (count == 0) {
        QTest::qWait(100);
        QVERIFY(!card->busy());
        QVERIFY(journaled.pages.opened.isEmpty());
        QVERIFY(journaled.keptNow());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(journaled.pages.opened.size(), 1, 10000);
    QCOMPARE(journaled.pages.screen<ResultScreenState>()->detail().total, test.questions.size());
}

void OpenTestTest::leavingAsksLaterVerder_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("kept");

    // Three ways out times four cases. With "Annuleren" the test is not left, yet it is still
    // kept, since the quiz goes on with it.
    for (const QString way : { "back", "escape", "window" }) {
        const QByteArray row = way.toUtf8();
        QTest::newRow(row + ", nothing answered") << way << false << "" << true << false;
        QTest::newRow(row + ", Bewaren") << way << true << "keep" << true << true;
        QTest::newRow(row + ", Weggooien") << way << true << "throw away" << true << false;
        QTest::newRow(row + ", Annuleren") << way << true << "cancel" << false << true;
    }
}

// Back, Escape and closing the window go by one rule: a test with answers asks "Later verder?"
// and is kept for the card, thrown away or stays; one without answers goes and is not kept.
void OpenTestTest::leavingAsksLaterVerder()
{
    QFETCH(QString, way);
    QFETCH(bool, answered);
    QFETCH(QString, reply);
    QFETCH(bool, left);
    QFETCH(bool, kept);

    Journaled journaled(_service->origin());
    const StartedTest test = journaled.startExam();
    auto quiz = journaled.openQuiz(test);
    QTRY_VERIFY(journaled.keptNow());
    if (answered)
        quiz->choose(test.questions.constFirst().answers.constFirst().answerId);
    QSignalSpy windowClosed(quiz.get(), &QuizScreenState::windowCloseConfirmed);

    bool leftAtOnce = false;
    // Back and the window get a bool that says whether they may go at once. Escape returns only
    // that the key was handled and leaves by popping the page, so its outcome is read from the
    // number of pops.
    if (way == u"back")
        leftAtOnce = quiz->canGoBack();
    else if (way == u"escape")
        QVERIFY(quiz->handleKey(Qt::Key_Escape));
    else
        leftAtOnce = quiz->confirmWindowClose();
    if (way == u"escape")
        leftAtOnce = journaled.pages.pops == 1;
    QCOMPARE(leftAtOnce, !answered);
    QCOMPARE(quiz->prompt()->showing(), answered);
    if (answered) {
        const Confirmation asked = quiz->prompt()->confirmation();
        QCOMPARE(asked.title, QStringLiteral("Later verder?"));
        QCOMPARE(asked.confirmText, QStringLiteral("Bewaren"));
        QCOMPARE(asked.alternativeText, QStringLiteral("Weggooien"));
        QCOMPARE(asked.cancelText, QStringLiteral("Annuleren"));
        QVERIFY(!asked.destructive);
        if (reply == u"keep")
            quiz->prompt()->answer(true);
        else if (reply == u"throw away")
            quiz->prompt()->answerAlternative();
        else
            quiz->prompt()->answer(false);
        // After the reply the quiz leaves by itself, through windowCloseConfirmed for the window
        // and with one pop for the other two. "Annuleren" must cause neither.
        const int gone = way == u"window" ? int(windowClosed.size()) : journaled.pages.pops;
        QCOMPARE(gone, left ? 1 : 0);
    }
    QCOMPARE(quiz->choosing(), !left);
    // In the "Annuleren" rows the quiz was still open; the test has to be in the journal after its
    // destruction as well.
    quiz.reset();
    QTRY_COMPARE(journaled.keptNow().has_value(), kept);
    if (kept) {
        auto card = journaled.card();
        QTRY_VERIFY(card->shown());
    }
}

// "Inleveren" on the card of a mock exam takes it up at its overview, which hands it in.
void OpenTestTest::anExamIsHandedInThroughItsOverview()
{
    Journaled journaled(_service->origin());
    const StartedTest test = journaled.startExam();
    const Answers answers = firstAnswers(test, 2);
    journaled.keep(test, 1000, 1000, answers);
    auto card = journaled.card();
    QTRY_VERIFY(card->shown());

    card->handIn();
    // The card asks nothing here, as the overview shows what is still unanswered before the
    // hand-in.
    QVERIFY(!card->prompt()->showing());
    // Page 0 is the quiz with the kept answers, page 1 the overview on top of it, which hands in
    // that quiz.
    QTRY_COMPARE(journaled.pages.opened.size(), 2);
    QuizScreenState *quiz = journaled.pages.screen<QuizScreenState>(0);
    QVERIFY(quiz);
    QCOMPARE(quiz->test().testId, test.testId);
    QCOMPARE(quiz->run().answers(), answers);
    ExamOverviewState *overview = journaled.pages.screen<ExamOverviewState>(1);
    QVERIFY(overview);
    QCOMPARE(overview->answeredCount(), 2);
    // Opening the overview has not started a hand-in yet; that waits for the call below.
    QVERIFY(!quiz->busy());

    overview->handIn();
    QTRY_COMPARE(journaled.pages.opened.size(), 3);
    QVERIFY(journaled.pages.screen<ResultScreenState>(2));
    QTRY_VERIFY(!journaled.keptNow());
}

void OpenTestTest::discardAsksFirst()
{
    Journaled journaled(_service->origin());
    journaled.keep(journaled.startExam(), 1000, 1000);
    auto card = journaled.card();
    QTRY_VERIFY(card->shown());

    card->discard();
    const Confirmation asked = card->prompt()->confirmation();
    QCOMPARE(asked.title, QStringLiteral("Antwoorden weggooien?"));
    QCOMPARE(asked.text, QStringLiteral("Je antwoorden op deze toets gaan verloren."));
    QCOMPARE(asked.cancelText, QStringLiteral("Annuleren"));
    QCOMPARE(asked.confirmText, QStringLiteral("Weggooien"));
    // Marked as destructive, which "Later verder?" is not: a yes here loses the answers, there it
    // keeps them.
    QVERIFY(asked.destructive);
    card->prompt()->answer(false);
    QVERIFY(journaled.keptNow());

    card->discard();
    card->prompt()->answer(true);
    QTRY_VERIFY(!card->shown());
    QVERIFY(!journaled.keptNow());
}

void OpenTestTest::signingOutAsksAndForgets()
{
    Journaled journaled(_service->origin());
    journaled.keep(journaled.startExam(), 1000, 1000);
    HomeScreenState home;
    home.setScope(&journaled.signedIn.scope);

    home.signOut();
    QTRY_VERIFY(home.prompt()->showing());
    const Confirmation asked = home.prompt()->confirmation();
    QCOMPARE(asked.text,
        QStringLiteral(
            "Je toets is nog niet ingeleverd. Als je uitlogt, gaan je antwoorden verloren."));
    QCOMPARE(asked.confirmText, QStringLiteral("Uitloggen"));
    QVERIFY(asked.destructive);
    // Asked for while the student is still signed in, because the key names that account and is
    // needed after the sign-out.
    const QString owner = journaled.owner.openTestOwner();

    home.prompt()->answer(true);
    QTRY_VERIFY(!journaled.signedIn.session.signedIn());
    // Lets the removal reach the disk before the journal is searched for the test.
    waitForValue(journaled.openTests.written());
    QVERIFY(!waitForValue(journaled.openTests.find(owner)));
}

void OpenTestTest::aNewTestAsksToThrowTheOpenOneAway()
{
    Journaled journaled(_service->origin());
    journaled.keep(journaled.startExam(), 1000, 1000);
    const QString owner = journaled.owner.openTestOwner();
    const Product product = journaled.signedIn.session.products().constFirst();
    SetupScreenState setup;
    setup.setProduct(product);
    setup.setScope(&journaled.signedIn.scope);
    // The subjects come from the service, so there is nothing to toggle until they are loaded.
    QTRY_VERIFY(setup.loadState().ready());
    setup.toggleMain(
        setup.mainSubjects()->index(0).data(MainSubjectListModel::SubjectIdRole).toLongLong());
    QVERIFY(setup.startEnabled());

    setup.start();
    QTRY_VERIFY(setup.prompt()->showing());
    QCOMPARE(setup.prompt()->confirmation().title, QStringLiteral("Open toets weggooien?"));
    setup.prompt()->answer(false);
    QTest::qWait(100);
    QVERIFY(journaled.pages.opened.isEmpty());
    // A no opens no page and leaves the open test where it was.
    QVERIFY(waitForValue(journaled.openTests.find(owner)));

    setup.start();
    QTRY_VERIFY(setup.prompt()->showing());
    setup.prompt()->answer(true);
    QTRY_COMPARE(journaled.pages.opened.size(), 1);
    const qint64 newTest = journaled.pages.screen<QuizScreenState>()->test().testId;
    // The new test takes the place of the old one under the same owner. The journal can be empty
    // for a moment in between; value_or() then gives a test with another id, and the wait goes on.
    QTRY_COMPARE(journaled.keptNow().value_or(KeptTest()).test.testId, newTest);
}

QTEST_MAIN(OpenTestTest)
#include "tst_open_test.moc"
