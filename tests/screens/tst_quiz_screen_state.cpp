#include "api/api_client.h"
#include "quiz_samples.h"
#include "screens/exam_overview/exam_overview_state.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_screen_state.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/client_traffic.h"
#include "support/closed_origin.h"
#include "support/hand_clock.h"
#include "support/page_stack_stand_in.h"
#include "support/sample_sign_in.h"
#include "support/scripted_server.h"
#include "support/service_process.h"
#include "support/task_outcome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

// The counts are fixed and do not follow the answers a test sends, so a test on this body can
// check that a result came, by its userTestId of 41, but not how the run was scored.
const QByteArray resultBody = R"({"userTestId": 41, "correct": 1, "total": 3, "percentage": 33.3})";
// The 7 has to be the id that sampleTest gives its test: the scripted replies and the counts of
// requests both hang on this path.
const QString submitPath = QStringLiteral("/api/tests/7/submit");

// A quiz on a session at `origin`, with the navigator's requests recorded.
struct Quiz
{
    // The default origin suits tests that need no reply. afterTimeUpNoChoosing goes further and
    // counts on the hand-in failing there, since it waits for the quiz to stop being busy without
    // any server.
    explicit Quiz(const QString &origin = closedOrigin())
        : session(std::make_unique<MemoryCredentialStore>(), origin)
    {
        // Put in before a test is opened, so that the run starts counting on the hand clock and
        // real time has no part in the outcome.
        clock = setHandClock(*state->clock());
        // Set by hand so that the tests on a scripted server need no sign-in; those on the service
        // process call signIn afterwards.
        session.api()->setAccessToken(QStringLiteral("token"));
    }

    // The scope brings the navigator, the snackbar and the key hint that the tests look at. It is
    // set last, here and in openRedo, when the state already has its questions.
    void open(const StartedTest &test)
    {
        state->setTest(test);
        state->setProductName(QStringLiteral("Rijbewijs B"));
        state->setScope(&scope);
    }

    // A redo has questions but no started test and no product name, so there is nothing to submit:
    // its score is worked out on the spot, as redoIsScoredHere checks.
    void openRedo(const QList<Question> &questions)
    {
        state->setRedo(questions);
        state->setScope(&scope);
    }

    // Picks by place, counted from 0, among the options of the current question as the run shows
    // them: 2 on the first sample question chooses id 13. In a redo the options are shuffled, so
    // the same place can mean another id; tests that care choose by id there.
    void choosePosition(int answerPosition)
    {
        state->choose(state->run().current().answers.at(answerPosition).answerId);
    }

    // What the open confirmation asks; empty while none shows.
    Confirmation asked() const
    {
        // A test that expects no dialog compares the title with an empty string, which is what a
        // default Confirmation gives it.
        return state->prompt()->showing() ? state->prompt()->confirmation() : Confirmation();
    }

    // May be called with no dialog open: timeUpHandsInOnce answers yes after the time's end has
    // closed the dialog and expects nothing to come of it.
    void answer(bool yes) { state->prompt()->answer(yes); }

    // The result handed to the result screen that replaced the quiz.
    ResultDetail shownResult() const { return result()->detail(); }
    // Takes the page opened last, so wait until `replaced` has counted the request before calling
    // this. Earlier the last page is some other screen, or there is none and the index is -1.
    ResultScreenState *result() const
    {
        return pages.screen<ResultScreenState>(int(pages.opened.size()) - 1);
    }

    // The exam's way to the hand-in: its overview, and "Inleveren" there, which closes it;
    // `pages.pops` counts from then on.
    void handInExam()
    {
        // A check that fails in here marks the test as failed but returns from this method alone;
        // the caller runs on. The page count taken first gives both the expected growth and the
        // index of the new overview.
        const qsizetype before = pages.opened.size();
        state->finish();
        QCOMPARE(pages.opened.size(), before + 1);
        ExamOverviewState *overview = pages.screen<ExamOverviewState>(int(before));
        QVERIFY(overview);
        const int pops = pages.pops;
        overview->handIn();
        QCOMPARE(pages.pops, pops + 1);
        // The overview's own closing has been checked by now. Were it left in the count,
        // unmendableFailureEndsTheRun could not tell it from the quiz leaving its page.
        pages.pops = 0;
    }

    // Moves the clock and lets the timer's step run.
    void pass(qint64 milliseconds)
    {
        // Advancing changes just the reading; the tick makes the exam clock look at it. One call
        // is one tick however large the step, so a long step acts like a late timer or a suspend,
        // and a negative one like a clock set back.
        clock->advance(milliseconds);
        state->clock()->tick();
    }

    // The order of these members matters. The scope takes the session's address, and the page
    // stack and the spy take the scope's navigator, so each must be built after what it uses.
    // Destruction runs the other way, which lets the state go before the scope it was given.
    Session session;
    SessionScope scope { &session };
    // Held by pointer so that screenGoneWhileHandingIn can destroy the screen while the session,
    // the scope and the spies live on.
    std::unique_ptr<QuizScreenState> state = std::make_unique<QuizScreenState>();
    HandClock *clock;
    PageStackStandIn pages { scope.navigator() };
    // The quiz opens its result by replacing itself, so a count of 1 here is how the tests know
    // that a hand-in has succeeded.
    QSignalSpy replaced { scope.navigator(), &Navigator::replaceRequested };
};

// A result that the server keeps until releaseHeld().
ScriptedResponse heldResult()
{
    ScriptedResponse held = ScriptedResponse::json(200, resultBody);
    // The request itself still shows in requestsTo, so a test can wait for it to arrive there, do
    // something in between, and then release the reply.
    held.held = true;
    return held;
}

// A one-question exercise, answered and being handed in to a server that holds the result.
struct HandingIn
{
    // With its one question answered, finish() has nothing to ask and an exercise has no overview,
    // so the hand-in starts right here. The request may still be on its way when the constructor
    // returns; wait for it on the server before releasing the reply.
    HandingIn()
    {
        server.on(submitPath, heldResult());
        quiz.open(sampleTest(QStringLiteral("exercise"), 1));
        quiz.choosePosition(0);
        quiz.state->finish();
    }

    // Must stay above `quiz`, whose initializer asks the server for its origin.
    ScriptedServer server;
    Quiz quiz { server.origin() };
};

// A body that is not JSON, or has no "answers", comes out as an empty array, as Qt's JSON classes
// do it, so callers check the size before they look at the entries.
QJsonArray handedInAnswers(const ReceivedRequest &request)
{
    return QJsonDocument::fromJson(request.body)
        .object()
        .value(QStringLiteral("answers"))
        .toArray();
}

} // namespace

// Qt Test runs initTestCase first and then the other slots, feeding each the rows of the slot with
// its name plus _data where there is one. Each test builds its own Quiz or clock, so `_service` is
// all that they share.
class QuizScreenStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kindsOfRun_data();
    void kindsOfRun();
    void examNamedAfterItsMainSubject_data();
    void examNamedAfterItsMainSubject();
    void examAnswerOverwrittenIsHandedInOnce();
    void exerciseFirstChoiceIsFinal();
    void openQuestionsAreAskedAbout_data();
    void openQuestionsAreAskedAbout();
    void examOverviewCounts_data();
    void examOverviewCounts();
    void examOverviewLinks_data();
    void examOverviewLinks();
    void redoIsScoredHere();
    void resultCountsTheUnansweredApart();
    void redoDrawsItsOwnOrder();
    void leaveGuard_data();
    void leaveGuard();
    void noLeavingWhileHandingIn();
    void windowClose_data();
    void windowClose();
    void marksForLater_data();
    void marksForLater();
    void timeOnEachQuestion_data();
    void timeOnEachQuestion();
    void keyboard_data();
    void keyboard();
    void keyHintUntilAKeyIsUsed();
    void clockSurvivesJumpsAndSuspend_data();
    void clockSurvivesJumpsAndSuspend();
    void bootClockCountsLikeTheSystem();
    void timeUpHandsInOnce_data();
    void timeUpHandsInOnce();
    void timeUpDuringHandIn();
    void failedTimeUpHandInIsNotRepeated();
    void clockWarnings_data();
    void clockWarnings();
    void clockWarningIsShownOnce();
    void clockTakenUpAgain_data();
    void clockTakenUpAgain();
    void afterTimeUpNoChoosing();
    void networkFailureKeepsTheRun();
    void alreadySubmittedGoesHome_data();
    void alreadySubmittedGoesHome();
    void unmendableFailureEndsTheRun_data();
    void unmendableFailureEndsTheRun();
    void handInThroughTheServiceShowsTheResult();
    void screenGoneWhileHandingIn();

private:
    // Empty until initTestCase has run. One process serves all the tests that sign in, so they
    // cannot assume that nothing was done on it before.
    std::unique_ptr<ServiceProcess> _service;
};

void QuizScreenStateTest::initTestCase()
{
    _service = std::make_unique<ServiceProcess>();
}

// In the redo row the type and the time are fillers, since openRedo takes neither.
void QuizScreenStateTest::kindsOfRun_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<qint64>("maxTime");
    QTest::addColumn<bool>("redo");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QStringList>("legend");
    QTest::addColumn<QString>("finishLabel");
    QTest::addColumn<QString>("overviewFinishLabel");

    // Exercises and redos judge each answer at once, so their legend has right and wrong; an
    // exam's says just that a question was answered. Marks belong to exams and exercises, which is
    // why "Gemarkeerd" is added for the exercise and missing from the redo.
    const QStringList judged { "Huidige", "Goed", "Fout", "Nog te doen" };
    const QStringList examLegend { "Huidige", "Beantwoord", "Nog te doen", "Gemarkeerd" };
    QTest::newRow("exercise") << "exercise" << qint64(0) << false << "Oefening" << false
                              << judged + QStringList { "Gemarkeerd" } << "Afronden"
                              << "Ronde afronden";
    // The sample questions are all of one main subject.
    QTest::newRow("timed exam") << "exam" << qint64(600) << false << "Proefexamen Verkeersregels"
                                << true << examLegend << "Afronden"
                                << "Ronde afronden";
    // A time of 0 means no limit, and the next row holds a negative time to the same rule. Both
    // give an untimed exam, not one whose time has already run out.
    QTest::newRow("exam without clock")
        << "exam" << qint64(0) << false << "Proefexamen Verkeersregels" << false << examLegend
        << "Afronden"
        << "Ronde afronden";
    QTest::newRow("negative time") << "exam" << qint64(-5) << false << "Proefexamen Verkeersregels"
                                   << false << examLegend << "Afronden"
                                   << "Ronde afronden";
    QTest::newRow("redo") << "" << qint64(0) << true << "Foute vragen oefenen" << false << judged
                          << "Klaar"
                          << "Klaar";
}

void QuizScreenStateTest::kindsOfRun()
{
    QFETCH(QString, type);
    QFETCH(qint64, maxTime);
    QFETCH(bool, redo);
    QFETCH(QString, title);
    QFETCH(bool, timed);
    QFETCH(QStringList, legend);
    QFETCH(QString, finishLabel);
    QFETCH(QString, overviewFinishLabel);

    Quiz quiz;
    if (redo)
        quiz.openRedo(sampleQuestions(3));
    else
        quiz.open(sampleTest(type, 3, maxTime));

    QCOMPARE(quiz.state->title(), title);
    QCOMPARE(quiz.state->timed(), timed);
    // In whole seconds. An untimed run also reads 0, so 0 alone does not mean that the time is up;
    // timed() has to be asked as well.
    QCOMPARE(quiz.state->clock()->remaining(), timed ? int(maxTime) : 0);
    QStringList legendTexts;
    for (const QVariant &entry : quiz.state->legend())
        legendTexts << entry.toMap().value(QStringLiteral("text")).toString();
    // Compared as a list, so the order of the legend counts as well as its texts.
    QCOMPARE(legendTexts, legend);
    QCOMPARE(quiz.state->finishLabel(), finishLabel);
    QCOMPARE(quiz.state->overviewFinishLabel(), overviewFinishLabel);
    QCOMPARE(quiz.state->positionText(), QStringLiteral("Vraag 1 / 3"));
}

// The subject joins the title only when all the questions carry the same one. Two subjects, or one
// question without any, leave plain "Proefexamen", and an exercise is not named after its subject
// at all.
void QuizScreenStateTest::examNamedAfterItsMainSubject_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("mainSubjects");
    QTest::addColumn<QString>("title");

    QTest::newRow("one main subject")
        << "exam" << QStringList { "Rekenen", "Rekenen" } << "Proefexamen Rekenen";
    QTest::newRow("two main subjects")
        << "exam" << QStringList { "Rekenen", "Taal" } << "Proefexamen";
    QTest::newRow("a question without one")
        << "exam" << QStringList { "Rekenen", "" } << "Proefexamen";
    QTest::newRow("an exercise") << "exercise" << QStringList { "Rekenen", "Rekenen" }
                                 << "Oefening";
}

// The quiz's title, and the open-test card's, which takes the same words.
void QuizScreenStateTest::examNamedAfterItsMainSubject()
{
    QFETCH(QString, type);
    QFETCH(QStringList, mainSubjects);
    QFETCH(QString, title);

    StartedTest test = sampleTest(type, int(mainSubjects.size()));
    for (int position = 0; position < mainSubjects.size(); ++position) {
        const QString &name = mainSubjects.at(position);
        // An empty name in the table stands for a question without a main subject, which the test
        // holds as nullopt and not as an empty string.
        test.questions[position].mainSubjectName
            = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    }
    Quiz quiz;
    quiz.open(test);
    QCOMPARE(quiz.state->title(), title);
    QCOMPARE(QuizKind::of(test).title(), title);
}

void QuizScreenStateTest::examAnswerOverwrittenIsHandedInOnce()
{
    ScriptedServer server;
    server.on(submitPath, ScriptedResponse::json(200, resultBody));
    Quiz quiz(server.origin());
    quiz.open(sampleTest(QStringLiteral("exam"), 3));

    // Ids 11 and then 13 on the same question. The second replaces the first, so one question
    // counts as answered, and in an exam nothing is revealed in between.
    quiz.choosePosition(0);
    quiz.choosePosition(2);
    QCOMPARE(quiz.state->answeredCount(), 1);
    QCOMPARE(quiz.state->answeredText(), QStringLiteral("1 van 3 beantwoord"));
    QVERIFY(!quiz.state->revealed());
    quiz.handInExam();
    QTRY_COMPARE(quiz.replaced.size(), 1);

    QCOMPARE(server.requestsTo(submitPath).size(), 1);
    const QJsonArray sent = handedInAnswers(server.requestsTo(submitPath).first());
    // The questions left open are sent too: three entries for one answer.
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.at(0).toObject().value(QStringLiteral("answerId")).toInteger(), 13);
    // Qt's isNull() is true for a JSON null but not for a key that is absent, so this also checks
    // that an open question is sent with its answerId written out as null.
    QVERIFY(sent.at(1).toObject().value(QStringLiteral("answerId")).isNull());
    QCOMPARE(quiz.shownResult().userTestId, 41);
}

void QuizScreenStateTest::exerciseFirstChoiceIsFinal()
{
    Quiz quiz;
    quiz.open(sampleTest(QStringLiteral("exercise"), 2));

    // Place 1 is id 12, which is wrong, since the sample's right answer is the first, 11. Choosing
    // the right one afterwards must change nothing: an exercise reveals its verdict on the first
    // choice, so that choice has to stand.
    quiz.choosePosition(1);
    quiz.choosePosition(0);
    QCOMPARE(quiz.state->run().answers(), (QHash<qint64, qint64> { { 1, 12 } }));
    QVERIFY(quiz.state->revealed());
    QVERIFY(!quiz.state->verdictCorrect());
    QCOMPARE(quiz.state->explanation(), QStringLiteral("Omdat het zo is."));
    // Choosing does not move on by itself; the student stays on the question to read the
    // explanation.
    QCOMPARE(quiz.state->index(), 0);
}

// Each row leaves 3 minus `answered` questions open, to cover the singular, the plural and the
// case where no question is asked. An empty text means that the hand-in starts without a dialog.
void QuizScreenStateTest::openQuestionsAreAskedAbout_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("text");

    QTest::newRow("one open")
        << 2 << "Je hebt 1 vraag nog niet beantwoord. Wil je toch je resultaat zien?";
    QTest::newRow("two open")
        << 1 << "Je hebt 2 vragen nog niet beantwoord. Wil je toch je resultaat zien?";
    QTest::newRow("none open") << 3 << "";
}

void QuizScreenStateTest::openQuestionsAreAskedAbout()
{
    QFETCH(int, answered);
    QFETCH(QString, text);

    ScriptedServer server;
    server.on(submitPath, ScriptedResponse::json(200, resultBody));
    Quiz quiz(server.origin());
    // An exam shows its overview instead.
    quiz.open(sampleTest(QStringLiteral("exercise"), 3));
    for (int position = 0; position < answered; ++position) {
        quiz.state->go(position);
        quiz.choosePosition(0);
    }

    quiz.state->finish();
    QCOMPARE(quiz.asked().text, text);
    if (!text.isEmpty()) {
        QCOMPARE(quiz.asked().title, QStringLiteral("Wacht!"));
        QCOMPARE(quiz.asked().cancelText, QStringLiteral("Nee, verder"));
        QCOMPARE(quiz.asked().confirmText, QStringLiteral("Ja, afronden"));
        quiz.answer(false);
        QVERIFY(!quiz.state->busy());
        // A request sent by mistake would reach the server through the event loop, so it gets time
        // to do so before the check that none came.
        QTest::qWait(50);
        QVERIFY(server.requestsTo(submitPath).isEmpty());
        // Saying no must leave the run as it was, so finishing again puts the same question, and
        // this time it is answered with yes.
        quiz.state->finish();
        quiz.answer(true);
    }
    QTRY_COMPARE(quiz.replaced.size(), 1);
    QCOMPARE(server.requestsTo(submitPath).size(), 1);
}

// `counts` holds answered, not answered and marked, in that order. A mark is independent of an
// answer: in the second row question 2 is marked and still open, and in the last the two marked
// questions are among the three answered.
void QuizScreenStateTest::examOverviewCounts_data()
{
    QTest::addColumn<QList<int>>("answered");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("openText");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("nothing done") << QList<int> {} << QList<int> {} << QList<int> { 0, 3, 0 }
                                  << "Je hebt 3 vragen nog niet beantwoord."
                                  << "Overzicht: 0 van 3 beantwoord, 0 gemarkeerd, nog 10 minuten";
    QTest::newRow("one open, one marked")
        << QList<int> { 0, 2 } << QList<int> { 1 } << QList<int> { 2, 1, 1 }
        << "Je hebt 1 vraag nog niet beantwoord."
        << "Overzicht: 2 van 3 beantwoord, 1 gemarkeerd, nog 10 minuten";
    QTest::newRow("all answered, two marked")
        << QList<int> { 0, 1, 2 } << QList<int> { 0, 2 } << QList<int> { 3, 0, 2 }
        << "Je hebt alle vragen beantwoord."
        << "Overzicht: 3 van 3 beantwoord, 2 gemarkeerd, nog 10 minuten";
}

// "Ronde afronden" in a mock exam shows the overview, never "Wacht!": answered, not answered and
// marked, the run's own grid, and the time left in the clock's tone.
void QuizScreenStateTest::examOverviewCounts()
{
    QFETCH(QList<int>, answered);
    QFETCH(QList<int>, marked);
    QFETCH(QList<int>, counts);
    QFETCH(QString, openText);
    QFETCH(QString, spoken);

    Quiz quiz;
    quiz.open(sampleTest(QStringLiteral("exam"), 3, 600));
    for (const int position : answered) {
        quiz.state->go(position);
        quiz.choosePosition(0);
    }
    for (const int position : marked) {
        quiz.state->go(position);
        quiz.state->toggleMark();
    }
    quiz.state->finish();
    // No dialog may show here, although questions are open in two of the rows; the overview tells
    // of them instead.
    QCOMPARE(quiz.asked().title, QString());
    ExamOverviewState *overview = quiz.pages.screen<ExamOverviewState>();
    QVERIFY(overview);
    QCOMPARE((QList<int> {
                 overview->answeredCount(), overview->unansweredCount(), overview->markedCount() }),
        counts);
    QCOMPARE(overview->openText(), openText);
    QCOMPARE(overview->arrivalSpoken(), spoken);
    // The same model object and not a copy, so the overview's cells follow the run without being
    // kept up to date separately.
    QCOMPARE(overview->grid(), quiz.state->grid());
    QCOMPARE(overview->timeLeftText(), QStringLiteral("Nog 10:00"));
    QCOMPARE(overview->timeTone(), int(Tones::Calm));
    QSignalSpy timeLeft(overview, &ExamOverviewState::timeLeftChanged);
    // Takes 301 of the 600 seconds, which leaves 299, or 4:59. That is just under five minutes, so
    // the tone has to change along with the text.
    quiz.pass(301'000);
    QCOMPARE(overview->timeLeftText(), QStringLiteral("Nog 4:59"));
    QCOMPARE(timeLeft.size(), 1);
    // Said once, as the page appeared, not again each minute.
    QCOMPARE(overview->arrivalSpoken(), spoken);
    QCOMPARE(overview->timeTone(), int(Tones::Warning));
}

// `action` spells out what the student does; a repeated word is a double click. `handIns` is the
// number of requests the server should see, and also of results opened.
void QuizScreenStateTest::examOverviewLinks_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("handIns");

    QTest::newRow("a cell opens its question") << "cell 2" << 2 << 0;
    QTest::newRow("Terug naar de vragen") << "back" << 1 << 0;
    QTest::newRow("back twice closes once") << "back back" << 1 << 0;
    QTest::newRow("Inleveren") << "hand in" << 1 << 1;
    QTest::newRow("Inleveren twice hands in once") << "hand in hand in" << 1 << 1;
}

// Each way off the overview closes it once; only "Inleveren" hands in.
void QuizScreenStateTest::examOverviewLinks()
{
    QFETCH(QString, action);
    QFETCH(int, index);
    QFETCH(int, handIns);

    ScriptedServer server;
    server.on(submitPath, ScriptedResponse::json(200, resultBody));
    Quiz quiz(server.origin());
    quiz.open(sampleTest(QStringLiteral("exam"), 3));
    // Starts from the middle question, so that going back, which must stay at 1, differs both from
    // the cell that leads to 2 and from a jump to the start.
    quiz.state->go(1);
    quiz.choosePosition(0);
    quiz.state->finish();
    ExamOverviewState *overview = quiz.pages.screen<ExamOverviewState>();
    QVERIFY(overview);
    if (action == u"cell 2")
        overview->open(2);
    // The repeats come from counting the words: "back back" gives two calls and "cell 2" none, so
    // each row runs just the branches it names.
    for (int step = 0; step < action.count(u"back"); ++step)
        overview->backToQuestions();
    for (int step = 0; step < action.count(u"hand in"); ++step)
        overview->handIn();
    QCOMPARE(quiz.pages.pops, 1);
    QCOMPARE(quiz.state->index(), index);
    // For the rows that expect 0 this passes at once, without any waiting. The pause after it
    // gives a hand-in that should not happen the time to show up on the server.
    QTRY_COMPARE(quiz.replaced.size(), handIns);
    QTest::qWait(50);
    QCOMPARE(server.requestsTo(submitPath).size(), handIns);
}

void QuizScreenStateTest::redoIsScoredHere()
{
    Quiz quiz;
    // The third question is made without a right answer, so no choice on it can count as right.
    QList<Question> questions { sampleQuestion(1), sampleQuestion(2),
        sampleQuestion(3, 3, std::nullopt) };
    quiz.openRedo(questions);
    // The first right, the second wrong, the third without a right answer: by id, whatever
    // order the redo drew.
    for (int position = 0; position < 3; ++position) {
        quiz.state->go(position);
        const qint64 questionId = quiz.state->run().current().questionId;
        // Chooses 11, 22 and 31. The right answers are 11 and 21, so one of the three is right,
        // and the total still includes the question that cannot be won.
        quiz.state->choose(questionId * 10 + (questionId == 2 ? 2 : 1));
    }

    quiz.state->finish();
    QCOMPARE(quiz.asked().title, QStringLiteral("Klaar!"));
    QCOMPARE(quiz.asked().text, QStringLiteral("Je had 1 van de 3 vragen goed."));
    QCOMPARE(quiz.asked().confirmText, QStringLiteral("Terug"));
    // The run is over and its answers are not kept anywhere, so leaving needs no further warning,
    // even with the score still on screen.
    QVERIFY(quiz.state->mayLeave());
    QCOMPARE(quiz.pages.pops, 0);
    // Answered with no on purpose: whichever way the score dialog is closed, the redo leaves its
    // page, once.
    quiz.answer(false);
    QCOMPARE(quiz.pages.pops, 1);
    QVERIFY(!quiz.state->busy());
}

// A redo comes in an order of its own, questions and options alike; the letters stay positions,
// and each option keeps its id, so the verdict and the score follow the option, not the place.
void QuizScreenStateTest::redoDrawsItsOwnOrder()
{
    QList<Question> questions;
    // Puts the right answer at places 2, 3, 0, 1 and 2 for questions 1 to 5. Were it in the same
    // place each time, a verdict that went by place and not by id could pass unnoticed.
    for (int number = 1; number <= 5; ++number)
        questions << sampleQuestion(number, 4, (number + 1) % 4);
    Quiz quiz;
    quiz.openRedo(questions);
    // A reference to the run's own list, used until the end of the test. Going to a question and
    // choosing must therefore leave the list itself in place.
    const QList<Question> &shown = quiz.state->run().questions();

    QList<qint64> order;
    bool optionsMoved = false;
    for (const Question &question : shown) {
        order << question.questionId;
        // The questions were made with ids 1 to 5 in order, so the id less one is the place in the
        // given list, wherever the redo has put the question.
        const Question &asked = questions.at(question.questionId - 1);
        for (const Answer &answer : question.answers)
            QVERIFY(asked.answers.contains(answer));
        QCOMPARE(question.answers.size(), asked.answers.size());
        QCOMPARE(question.correctAnswerId, asked.correctAnswerId);
        optionsMoved = optionsMoved || question.answers != asked.answers;
    }
    QCOMPARE(QSet<qint64>(order.begin(), order.end()), (QSet<qint64> { 1, 2, 3, 4, 5 }));
    // The order drawn has to differ from the one given. Chance alone would repeat the order of
    // five questions once in 120 draws. For the options it is enough that those of one question
    // have moved.
    QVERIFY(order != (QList<qint64> { 1, 2, 3, 4, 5 }));
    QVERIFY(optionsMoved);

    for (int position = 0; position < shown.size(); ++position) {
        quiz.state->go(position);
        const Question &question = quiz.state->run().current();
        qsizetype letter = 0;
        // Finds the letter under which the right answer is shown now. The loop ends because the
        // options were checked above to be the given ones, the right one among them.
        while (question.answers.at(letter).answerId != *question.correctAnswerId)
            ++letter;
        QCOMPARE(
            quiz.state->options()->index(int(letter)).data(AnswerOptionModel::LabelRole).toString(),
            QString(QChar(char16_t(u'A' + letter))));
        // Qt numbers its letter keys in a row, so adding 2 to Key_A gives Key_C, the key for the
        // third option as shown.
        QVERIFY(quiz.state->handleKey(Qt::Key_A + int(letter)));
        QVERIFY(quiz.state->revealed());
        QVERIFY(quiz.state->verdictCorrect());
        QCOMPARE(quiz.state->run().answers().value(question.questionId), *question.correctAnswerId);
    }
    quiz.state->finish();
    QCOMPARE(quiz.asked().text, QStringLiteral("Je had 5 van de 5 vragen goed."));
}

// `pops` counts the pages closed. The quiz asks before it leaves only when there are answers to
// lose.
void QuizScreenStateTest::leaveGuard_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("pops");

    QTest::newRow("no answers: leaves at once") << false << false << 1;
    QTest::newRow("answers, Doorgaan") << true << false << 0;
    QTest::newRow("answers, Stoppen") << true << true << 1;
}

void QuizScreenStateTest::leaveGuard()
{
    QFETCH(bool, answer);
    QFETCH(bool, confirm);
    QFETCH(int, pops);

    Quiz quiz;
    quiz.open(sampleTest(QStringLiteral("exam"), 3, 600));
    if (answer)
        quiz.choosePosition(1);
    QSignalSpy dialogs(quiz.state->prompt(), &ConfirmationPrompt::changed);

    // The second call must do nothing: without answers it would close a second page, and with
    // answers it would put a second dialog over the first.
    quiz.state->confirmQuit();
    quiz.state->confirmQuit();
    if (answer) {
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(quiz.asked().title, QStringLiteral("Stoppen?"));
        QCOMPARE(quiz.asked().text, QStringLiteral("Je antwoorden worden niet bewaard."));
        QVERIFY(quiz.asked().destructive);
        quiz.answer(confirm);
    }
    QCOMPARE(quiz.pages.pops, pops);
    QCOMPARE(quiz.asked().title, QString());
    // After "Doorgaan" the answer is still there and the student can go on choosing.
    if (pops == 0) {
        QCOMPARE(quiz.state->run().answers().size(), 1);
        QVERIFY(quiz.state->choosing());
    }
}

void QuizScreenStateTest::noLeavingWhileHandingIn()
{
    HandingIn handingIn;
    Quiz &quiz = handingIn.quiz;
    // Busy is set as soon as finish() is called, before the request has reached the server, so the
    // guard leaves no gap.
    QVERIFY(quiz.state->busy());
    QVERIFY(!quiz.state->mayLeave());

    // While the hand-in runs, leaving is refused without a question: neither the quit nor the
    // closing of the window may open a dialog, and the page stays. Leaving now would lose the
    // result that is on its way.
    quiz.state->confirmQuit();
    QCOMPARE(quiz.asked().title, QString());
    QVERIFY(!quiz.state->confirmWindowClose());
    QCOMPARE(quiz.asked().title, QString());
    QCOMPARE(quiz.pages.pops, 0);
    QTRY_COMPARE(handingIn.server.requestsTo(submitPath).size(), 1);
    handingIn.server.releaseHeld();
    QTRY_COMPARE(quiz.replaced.size(), 1);
}

void QuizScreenStateTest::windowClose_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("closesAtOnce");
    QTest::addColumn<int>("confirmations");

    QTest::newRow("no answers") << false << false << true << 0;
    QTest::newRow("answers, Doorgaan") << true << false << false << 0;
    QTest::newRow("answers, Stoppen") << true << true << false << 1;
}

void QuizScreenStateTest::windowClose()
{
    QFETCH(bool, answer);
    QFETCH(bool, confirm);
    QFETCH(bool, closesAtOnce);
    QFETCH(int, confirmations);

    Quiz quiz;
    quiz.open(sampleTest(QStringLiteral("exercise"), 2, 600));
    if (answer)
        quiz.choosePosition(0);
    QSignalSpy confirmed(quiz.state.get(), &QuizScreenState::windowCloseConfirmed);

    // The return value says whether the window may close now. When it may not, the quiz has opened
    // its question, and windowCloseConfirmed reports a yes later on.
    QCOMPARE(quiz.state->confirmWindowClose(), closesAtOnce);
    if (!closesAtOnce) {
        QCOMPARE(quiz.asked().title, QStringLiteral("Stoppen?"));
        QCOMPARE(quiz.asked().confirmText, QStringLiteral("Stoppen"));
        QCOMPARE(quiz.asked().cancelText, QStringLiteral("Doorgaan"));
        quiz.answer(confirm);
    }
    QCOMPARE(confirmed.size(), confirmations);
    // After "Stoppen" the window's second close goes through; after "Doorgaan" it asks again.
    QCOMPARE(quiz.state->confirmWindowClose(), closesAtOnce || confirm);
    // The window closes with the quiz still on its page; popping it as well is not this path's
    // work.
    QCOMPARE(quiz.pages.pops, 0);
}

// An exam's cell tells that the question was answered but not whether rightly, so "goed" is heard
// in an exercise and a redo but not in an exam.
void QuizScreenStateTest::marksForLater_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("redo");
    QTest::addColumn<QString>("heard");

    QTest::newRow("exam") << "exam" << false << "Vraag 1, beantwoord, gemarkeerd";
    QTest::newRow("exercise") << "exercise" << false << "Vraag 1, beantwoord, goed, gemarkeerd";
    QTest::newRow("redo: no marks") << "" << true << "Vraag 1, beantwoord, goed";
}

// A question is marked by its button or the M key, shows it on its cell and in what a screen
// reader hears of the cell, and "Eerste gemarkeerde vraag" goes to it; a redo has no marks.
void QuizScreenStateTest::marksForLater()
{
    QFETCH(QString, type);
    QFETCH(bool, redo);
    QFETCH(QString, heard);

    Quiz quiz;
    QList<Question> questions = sampleQuestions(3);
    // The first answer is the right one.
    for (Question &question : questions)
        question.answers[0].isCorrect = true;
    if (redo) {
        quiz.openRedo(questions);
    } else {
        // Made with no questions of its own, then given the ones prepared above, so that all three
        // kinds of run work on the same questions.
        StartedTest test = sampleTest(type, 0);
        test.questions = questions;
        quiz.open(test);
    }
    QuizScreenState &state = *quiz.state;
    QCOMPARE(state.marking(), !redo);
    QCOMPARE(state.markLabel(), QStringLiteral("Markeren"));
    QSignalSpy markChanged(&state, &QuizScreenState::markChanged);
    // By its id: a redo shows the options in an order of its own.
    state.choose(*state.run().current().correctId());
    // M counts as handled in a redo too, though it marks nothing there: no mark and no markChanged
    // follow.
    QVERIFY(state.handleKey(Qt::Key_M));
    QCOMPARE(state.marked(), !redo);
    QCOMPARE(state.anyMarked(), !redo);
    QCOMPARE(markChanged.size(), redo ? 0 : 1);
    QCOMPARE(
        state.markLabel(), redo ? QStringLiteral("Markeren") : QStringLiteral("Markering weg"));
    // The answer stays as it was.
    QCOMPARE(state.run().answers().size(), 1);

    // Moves off question 1 so that the jump to the first marked question has a way to go. In a
    // redo nothing is marked, and the index has to stay at 2.
    state.go(2);
    QCOMPARE(state.marked(), false);
    const QModelIndex first = state.grid()->index(0);
    QCOMPARE(first.data(QuestionGridModel::AccessibleNameRole).toString(), heard);
    QCOMPARE(first.data(QuestionGridModel::MarkedRole).toBool(), !redo);
    state.goToFirstMarked();
    QCOMPARE(state.index(), redo ? 2 : 0);
    if (redo)
        return;

    // The jump led back to question 1, so this takes away the one mark there is. `first` still
    // points at its cell, and must now read as unmarked.
    state.toggleMark();
    QCOMPARE(state.anyMarked(), false);
    QCOMPARE(first.data(QuestionGridModel::MarkedRole).toBool(), false);
    // With no marks left, the jump stays where it is, on a question that is neither the first nor
    // the one marked before.
    state.go(1);
    state.goToFirstMarked();
    QCOMPARE(state.index(), 1);
}

void QuizScreenStateTest::timeOnEachQuestion_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("redo");

    QTest::newRow("exercise") << "exercise" << qint64(0) << false;
    QTest::newRow("timed exam") << "exam" << qint64(600) << false;
    QTest::newRow("redo") << "" << qint64(0) << true;
}

// A question's time is the time it was on screen, summed over its visits; a question never
// shown has none, and the time after the end counts for no question.
void QuizScreenStateTest::timeOnEachQuestion()
{
    QFETCH(QString, type);
    QFETCH(qint64, limit);
    QFETCH(bool, redo);

    Quiz quiz;
    const QList<Question> questions = sampleQuestions(4);
    if (redo) {
        quiz.openRedo(questions);
    } else {
        StartedTest test = sampleTest(type, 0, limit);
        test.questions = questions;
        quiz.open(test);
    }
    QuizScreenState &state = *quiz.state;
    // Ids are read from the run itself, since a redo has its own order and a place does not tell
    // which question was on screen.
    const auto idAt
        = [&state](int position) { return state.run().questions().at(position).questionId; };
    const qint64 first = idAt(0);
    // The sums to expect, in milliseconds: 3000 and later 4000 for the question at place 0,
    // together 7000; 1250 and 750 for the one at place 2, together 2000. Going to the question
    // already shown must neither drop nor double the time so far.
    quiz.pass(3'000);
    state.go(2);
    const qint64 third = idAt(2);
    quiz.pass(1'250);
    // Going nowhere is no new visit.
    state.go(2);
    quiz.pass(750);
    state.go(0);
    quiz.pass(4'000);
    // The questions passed over have no entry at all, not one of 0; the comparison of the whole
    // table would show the difference.
    QCOMPARE(state.timesSpent(), (QHash<qint64, qint64> { { first, 7'000 }, { third, 2'000 } }));

    state.go(1);
    const qint64 second = idAt(1);
    // An answer is needed here: without one the quiz would leave at once and there would be no
    // dialog to answer below.
    quiz.choosePosition(0);
    quiz.pass(500);
    // Left: the time from then on counts for no question.
    state.confirmQuit();
    QVERIFY(state.prompt()->showing());
    quiz.answer(true);
    QVERIFY(state.done());
    // A full minute after the end, while the last question stays at 500.
    quiz.pass(60'000);
    QCOMPARE(state.timesSpent(),
        (QHash<qint64, qint64> { { first, 7'000 }, { second, 500 }, { third, 2'000 } }));
}

// `index` is where the quiz should stand after the key, and `chosen` the answer to that question,
// with -1 for none. `dialog` is the title that should show, empty for no dialog.
void QuizScreenStateTest::keyboard_data()
{
    QTest::addColumn<int>("startAt");
    QTest::addColumn<bool>("underDialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("chosen");
    QTest::addColumn<QString>("dialog");

    // Three questions of eleven answers; on the first the answer with label C is chosen first.
    QTest::newRow("B on an answered exercise question")
        << 0 << false << int(Qt::Key_B) << 0 << qint64(13) << "";
    // J is the tenth letter, so on question 2 it picks 2 * 10 + 10 = 30.
    QTest::newRow("J picks the tenth") << 1 << false << int(Qt::Key_J) << 1 << qint64(30) << "";
    // The question has an eleventh option, but the letter keys stop at J, so K leaves it open.
    QTest::newRow("K picks nothing") << 1 << false << int(Qt::Key_K) << 1 << qint64(-1) << "";
    // Digits pick by place as letters do: 4 is the fourth option, D, which has id 24 on question
    // 2.
    QTest::newRow("4 picks D") << 1 << false << int(Qt::Key_4) << 1 << qint64(24) << "";
    QTest::newRow("right arrow") << 0 << false << int(Qt::Key_Right) << 1 << qint64(-1) << "";
    QTest::newRow("page down") << 0 << false << int(Qt::Key_PageDown) << 1 << qint64(-1) << "";
    QTest::newRow("left arrow") << 2 << false << int(Qt::Key_Left) << 1 << qint64(-1) << "";
    QTest::newRow("page up on the first")
        << 0 << false << int(Qt::Key_PageUp) << 0 << qint64(-1) << "";
    QTest::newRow("home goes to the first")
        << 2 << false << int(Qt::Key_Home) << 0 << qint64(-1) << "";
    QTest::newRow("end goes to the last")
        << 0 << false << int(Qt::Key_End) << 2 << qint64(-1) << "";
    QTest::newRow("end under a dialog")
        << 1 << true << int(Qt::Key_End) << 1 << qint64(-1) << "Stoppen?";
    QTest::newRow("enter moves on") << 1 << false << int(Qt::Key_Return) << 2 << qint64(-1) << "";
    // Qt has Key_Enter for the keypad and Key_Return for the main key, and the rows use both. Two
    // questions are still open, so finishing here asks "Wacht!".
    QTest::newRow("enter on the last finishes")
        << 2 << false << int(Qt::Key_Enter) << 2 << qint64(-1) << "Wacht!";
    QTest::newRow("escape asks to leave")
        << 1 << false << int(Qt::Key_Escape) << 1 << qint64(-1) << "Stoppen?";
    // In this and the other rows under a dialog, the key must neither move the quiz nor choose,
    // and the dialog stays open.
    QTest::newRow("inert under a dialog: letter")
        << 1 << true << int(Qt::Key_A) << 1 << qint64(-1) << "Stoppen?";
    QTest::newRow("inert under a dialog: arrow")
        << 1 << true << int(Qt::Key_Right) << 1 << qint64(-1) << "Stoppen?";
    QTest::newRow("inert under a dialog: enter")
        << 1 << true << int(Qt::Key_Return) << 1 << qint64(-1) << "Stoppen?";
}

void QuizScreenStateTest::keyboard()
{
    QFETCH(int, startAt);
    QFETCH(bool, underDialog);
    QFETCH(int, key);
    QFETCH(int, index);
    QFETCH(qint64, chosen);
    QFETCH(QString, dialog);

    Quiz quiz;
    StartedTest test = sampleTest(QStringLiteral("exercise"), 0);
    test.questions = { sampleQuestion(1, 11), sampleQuestion(2, 11), sampleQuestion(3, 11) };
    quiz.open(test);
    // Gives question 1 the answer 13. This also makes confirmQuit() below open its dialog instead
    // of leaving at once.
    quiz.choosePosition(2);
    quiz.state->go(startAt);
    if (underDialog)
        quiz.state->confirmQuit();

    quiz.state->handleKey(key);
    QCOMPARE(quiz.state->index(), index);
    // An exercise keeps the order it was given, so the id follows from the place.
    const qint64 questionId = index + 1;
    // The -1 in value() makes an open question comparable with the table. Rows that end on
    // question 1 without a choice of their own still find the 13 from the setup, so -1 is read as
    // 13 there.
    QCOMPARE(quiz.state->run().answers().value(questionId, -1),
        chosen == -1 && index == 0 ? 13 : chosen);
    QCOMPARE(quiz.asked().title, dialog);
}

// The line on the keys shows until the student has once used a key in a quiz, across quizzes
// and starts; a click does not count.
void QuizScreenStateTest::keyHintUntilAKeyIsUsed()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("veltora/key-hint.ini"));
    StartedTest test = sampleTest(QStringLiteral("exercise"), 0);
    test.questions = { sampleQuestion(1, 11), sampleQuestion(2, 11) };
    {
        // This quiz lives in a block of its own and is gone before the next one opens, so the
        // second can know of the key just through the file, as after a restart.
        Quiz quiz;
        // The file is named before the quiz opens, so that the hint shown at the start already
        // goes by what was kept.
        quiz.scope.keyHint()->keepIn(file);
        quiz.open(test);
        QVERIFY(quiz.state->keyHint().contains(QStringLiteral("F1 voor alle toetsen")));
        QSignalSpy changed(quiz.state.get(), &QuizScreenState::keyHintChanged);
        // Choosing and moving by calls on the state, as clicks do, must leave the hint in place.
        quiz.choosePosition(1);
        quiz.state->go(1);
        QVERIFY(!quiz.state->keyHint().isEmpty());
        // Any key the quiz acts on will do. The hint goes away during the quiz, with one signal,
        // and not just at the next start.
        QVERIFY(quiz.state->handleKey(Qt::Key_Left));
        QCOMPARE(quiz.state->keyHint(), QString());
        QCOMPARE(changed.size(), 1);
        // A key with no meaning here is reported as not handled, so it can be passed on.
        QVERIFY(!quiz.state->handleKey(Qt::Key_Z));
    }
    Quiz next;
    next.scope.keyHint()->keepIn(file);
    next.open(test);
    QCOMPARE(next.state->keyHint(), QString());
}

// Steps are in milliseconds and the limit is 600 seconds. `remaining` is in whole seconds, rounded
// down.
void QuizScreenStateTest::clockSurvivesJumpsAndSuspend_data()
{
    QTest::addColumn<QList<qint64>>("steps");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("timeUp");

    // Together 5.5 seconds, leaving 594.5, shown as 594. Counting one second for each tick would
    // give 597.
    QTest::newRow("a late tick does not drift")
        << QList<qint64> { 1000, 1000, 3500 } << 594 << false;
    // Rounding down makes 0.9 seconds read 0, and the time is then up, so the display does not
    // stand at 0 with time still running.
    QTest::newRow("0.9 s left counts as none") << QList<qint64> { 599'100 } << 0 << true;
    // The reading falls far before the start. The time used is held at no less than zero, so the
    // student has the full 600 seconds again but not more.
    QTest::newRow("a clock going back an hour")
        << QList<qint64> { 2000, -3'600'000 } << 600 << false;
    QTest::newRow("forward an hour: a suspend") << QList<qint64> { 2000, 3'600'000 } << 0 << true;
    // The start must stay where it was when the clock goes back. Were it moved to the earlier
    // reading, the hour forward would count as used and end the exam; as it is, the 10 seconds
    // after it are all that is taken off.
    QTest::newRow("back and forward an hour")
        << QList<qint64> { -3'600'000, 3'600'000, 10'000 } << 590 << false;
}

void QuizScreenStateTest::clockSurvivesJumpsAndSuspend()
{
    QFETCH(QList<qint64>, steps);
    QFETCH(int, remaining);
    QFETCH(bool, timeUp);

    Quiz quiz;
    quiz.open(sampleTest(QStringLiteral("exam"), 2, 600));
    for (const qint64 step : steps)
        quiz.pass(step);
    QCOMPARE(quiz.state->clock()->remaining(), remaining);
    QCOMPARE(quiz.state->clock()->isUp(), timeUp);
}

void QuizScreenStateTest::bootClockCountsLikeTheSystem()
{
    timespec boot {};
    // This Linux clock goes on counting while the machine is suspended, which the exam clock
    // needs. It is read before the clock under test, so the second reading cannot be smaller; the
    // 100 ms allow for the time between the two.
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const qint64 expected = qint64(boot.tv_sec) * 1000 + boot.tv_nsec / 1000000;
    const qint64 measured = BootClock().milliseconds();
    QVERIFY(measured >= expected);
    QVERIFY(measured - expected < 100);
}

// What may lie over the question when the time ends. Each of these has to give way without holding
// up the hand-in or causing a second one.
void QuizScreenStateTest::timeUpHandsInOnce_data()
{
    QTest::addColumn<QString>("openFirst");

    QTest::newRow("nothing open") << "";
    QTest::newRow("overview open") << "finish";
    QTest::newRow("Stoppen? open") << "quit";
}

void QuizScreenStateTest::timeUpHandsInOnce()
{
    QFETCH(QString, openFirst);

    ScriptedServer server;
    server.on(submitPath, ScriptedResponse::json(200, resultBody));
    Quiz quiz(server.origin());
    quiz.open(sampleTest(QStringLiteral("exam"), 3, 60));
    quiz.choosePosition(0);
    if (openFirst == u"finish")
        quiz.state->finish();
    else if (openFirst == u"quit")
        quiz.state->confirmQuit();
    // Set up after the dialog or overview was opened, so it counts just what the end of the time
    // sets off.
    QSignalSpy overlaysClosed(quiz.state.get(), &QuizScreenState::closeOverlaysRequested);

    // Half of the 60 seconds, and then exactly the rest: the time is up at the limit itself, not
    // one tick later.
    quiz.pass(30'000);
    QVERIFY(!quiz.state->clock()->isUp());
    quiz.pass(30'000);
    QVERIFY(quiz.state->clock()->isUp());
    QCOMPARE(quiz.asked().title, QString());
    QVERIFY(overlaysClosed.size() >= 1);
    QCOMPARE(quiz.scope.snackbar()->text(),
        QStringLiteral("De tijd is om. Je examen wordt ingeleverd."));
    QVERIFY(quiz.state->busy());
    // One more tick and a late yes to a dialog that is already gone. Neither may send the answers
    // again.
    quiz.pass(1000);
    quiz.answer(true);
    QTRY_COMPARE(quiz.replaced.size(), 1);
    QCOMPARE(quiz.result()->handInNote(),
        QStringLiteral("De tijd was om: je examen is automatisch ingeleverd."));
    // The overview gave way at once.
    QCOMPARE(quiz.pages.pops, openFirst == u"finish" ? 1 : 0);
    QTest::qWait(50);
    QCOMPARE(server.requestsTo(submitPath).size(), 1);
}

void QuizScreenStateTest::timeUpDuringHandIn()
{
    ScriptedServer server;
    server.on(submitPath, heldResult());
    Quiz quiz(server.origin());
    quiz.open(sampleTest(QStringLiteral("exam"), 1, 60));
    quiz.choosePosition(0);
    quiz.handInExam();
    QTRY_COMPARE(server.requestsTo(submitPath).size(), 1);

    // One second past the limit, with the student's own hand-in still waiting for its reply. The
    // message shows all the same, but the hand-in under way serves for both, so the server must
    // still see one request.
    quiz.pass(61'000);
    QVERIFY(quiz.state->clock()->isUp());
    QCOMPARE(quiz.scope.snackbar()->text(),
        QStringLiteral("De tijd is om. Je examen wordt ingeleverd."));
    server.releaseHeld();
    QTRY_COMPARE(quiz.replaced.size(), 1);
    QCOMPARE(server.requestsTo(submitPath).size(), 1);
}

void QuizScreenStateTest::failedTimeUpHandInIsNotRepeated()
{
    ScriptedServer server;
    ScriptedResponse dropped = ScriptedResponse::json(200, resultBody);
    // The reply breaks off halfway, so the server has received the answers but the client sees a
    // failure.
    dropped.fault = ScriptedResponse::Fault::DropMidBody;
    server.on(submitPath, dropped);
    Quiz quiz(server.origin());
    quiz.open(sampleTest(QStringLiteral("exam"), 2, 60));
    quiz.choosePosition(0);

    quiz.pass(60'000);
    QTRY_VERIFY(!quiz.state->busy());
    QCOMPARE(server.requestsTo(submitPath).size(), 1);
    Snackbar *snackbar = quiz.scope.snackbar();
    QCOMPARE(snackbar->text(), QStringLiteral("De tijd is om. Je examen wordt ingeleverd."));
    // More than one message may be waiting, for the end of the time and for the failure. All are
    // cleared, so that any text found after the ticks below must be new.
    while (!snackbar->text().isEmpty())
        snackbar->dismiss();

    // The clock stays at its end, and each of these ticks finds the time up again. That must start
    // neither another hand-in nor another message.
    for (int tick = 0; tick < 5; ++tick)
        quiz.pass(1000);
    QTest::qWait(50);
    QCOMPARE(server.requestsTo(submitPath).size(), 1);
    QCOMPARE(snackbar->text(), QString());
    // The failed hand-in does not reopen the exam: the answer is kept, but choosing stays closed
    // because the time is over.
    QVERIFY(!quiz.state->choosing());
    QCOMPARE(quiz.state->run().answers().size(), 1);
}

// `alreadyRun` and the steps are in milliseconds, on a limit of 600 seconds. `told` lists the
// warnings in order, and `tone` is the colour after the last step.
void QuizScreenStateTest::clockWarnings_data()
{
    QTest::addColumn<qint64>("alreadyRun");
    QTest::addColumn<QList<qint64>>("steps");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("tone");

    // Ends exactly on five minutes, in two steps, so that there is a tick just before the mark and
    // one on it.
    const QList<qint64> toFiveMinutes { 299'000, 1000 };
    QTest::newRow("calm") << qint64(0) << QList<qint64> { 299'000 } << QStringList {}
                          << int(Tones::Calm);
    QTest::newRow("at 5:00") << qint64(0) << toFiveMinutes << QStringList { "Nog 5 minuten" }
                             << int(Tones::Warning);
    // 539 seconds used and 61 left. One more second, as in the next row, reaches the minute, so
    // both bounds include the mark itself.
    QTest::newRow("at 1:01") << qint64(0) << toFiveMinutes + QList<qint64> { 239'000 }
                             << QStringList { "Nog 5 minuten" } << int(Tones::Warning);
    QTest::newRow("at 1:00") << qint64(0) << toFiveMinutes + QList<qint64> { 240'000 }
                             << QStringList { "Nog 5 minuten", "Nog 1 minuut" } << int(Tones::Bad);
    // In round brackets this is 600 steps of 1000 ms each, not a list of two numbers. A warning
    // repeated on later ticks would show up here.
    QTest::newRow("second by second to the end")
        << qint64(0) << QList<qint64>(600, 1000) << QStringList { "Nog 5 minuten", "Nog 1 minuut" }
        << int(Tones::Bad);
    // A suspend over both: told of the nearer only.
    QTest::newRow("woken in the last minute") << qint64(0) << QList<qint64> { 1000, 560'000 }
                                              << QStringList { "Nog 1 minuut" } << int(Tones::Bad);
    // 701 seconds have gone, past both marks and the end. No warning is told, since both would be
    // untrue by now, but the tone is that of the end.
    QTest::newRow("woken after the end")
        << qint64(0) << QList<qint64> { 1000, 700'000 } << QStringList {} << int(Tones::Bad);
    // Taken up again within the five minutes: its colours, told only of what comes.
    QTest::newRow("taken up at 4:00")
        << qint64(360'000) << QList<qint64> { 1000 } << QStringList {} << int(Tones::Warning);
    // 360 and 180 seconds used leave 60. The five-minute mark was passed before the clock was
    // taken up and is not told afterwards.
    QTest::newRow("taken up at 4:00, to 1:00") << qint64(360'000) << QList<qint64> { 180'000 }
                                               << QStringList { "Nog 1 minuut" } << int(Tones::Bad);
}

// The warnings at five minutes and at one minute left, each told once as the clock counts past.
void QuizScreenStateTest::clockWarnings()
{
    QFETCH(qint64, alreadyRun);
    QFETCH(QList<qint64>, steps);
    QFETCH(QStringList, told);
    QFETCH(int, tone);

    // Tested on a clock alone, without a quiz, so that the texts are those of the warnings and of
    // nothing else on the snackbar.
    ExamClock clock;
    HandClock *hand = setHandClock(clock);
    ClockWarnings warnings(&clock);
    QSignalSpy warned(&warnings, &ClockWarnings::warned);
    clock.start(600, alreadyRun);
    for (const qint64 step : steps) {
        hand->advance(step);
        // Two ticks on the same reading: the second must not repeat what the first has told.
        clock.tick();
        clock.tick();
    }
    QStringList texts;
    for (const QList<QVariant> &signal : std::as_const(warned))
        texts << signal.at(0).toString();
    QCOMPARE(texts, told);
    QCOMPARE(warnings.tone(), tone);
}

// The quiz shows the warning as a message (which a screen reader hears as an alert), once.
void QuizScreenStateTest::clockWarningIsShownOnce()
{
    Quiz quiz;
    quiz.open(sampleTest(QStringLiteral("exam"), 2, 600));
    Snackbar *snackbar = quiz.scope.snackbar();
    // Leaves 301 seconds, one short of the mark, so the next second shows that the message comes
    // at 5:00 and not earlier.
    quiz.pass(299'000);
    QCOMPARE(snackbar->text(), QString());
    quiz.pass(1000);
    QCOMPARE(snackbar->text(), QStringLiteral("Nog 5 minuten"));
    // Cleared so that a repeat in the next five seconds would be seen. The tone, unlike the
    // message, stays.
    snackbar->dismiss();
    for (int tick = 0; tick < 5; ++tick)
        quiz.pass(1000);
    QCOMPARE(snackbar->text(), QString());
    QCOMPARE(quiz.state->clockWarnings()->tone(), int(Tones::Warning));
}

// `alreadyRun`, `step` and `elapsed` are in milliseconds, `remaining` in seconds. A past beyond
// the limit is cut to 600,000 before the clock goes on, but time after that still adds to
// `elapsed`.
void QuizScreenStateTest::clockTakenUpAgain_data()
{
    QTest::addColumn<qint64>("alreadyRun");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("timeUps");
    QTest::addColumn<qint64>("elapsed");

    QTest::newRow("half run") << qint64(300'000) << qint64(0) << 300 << 0 << qint64(300'000);
    QTest::newRow("half run, then a minute")
        << qint64(300'000) << qint64(60'000) << 240 << 0 << qint64(360'000);
    // No run has had more than its limit.
    QTest::newRow("ran out while away")
        << qint64(700'000) << qint64(0) << 0 << 1 << qint64(600'000);
    // Starts right at the limit, and the 5000 ms that follow make 605,000. The end is told once,
    // although the clock is ticked twice.
    QTest::newRow("ran out, ticks after")
        << qint64(600'000) << qint64(5000) << 0 << 1 << qint64(605'000);
    QTest::newRow("a negative past counts as none")
        << qint64(-5000) << qint64(0) << 600 << 0 << qint64(0);
    // Cutting the past to the limit has to come before anything is added to it. Adding 5000 to the
    // largest qint64 would overflow, while 600,000 + 5000 gives the 605,000 expected.
    QTest::newRow("the largest past there is")
        << std::numeric_limits<qint64>::max() << qint64(5000) << 0 << 1 << qint64(605'000);
}

// The clock restarted with the time a run already had, as after a restart of the program.
void QuizScreenStateTest::clockTakenUpAgain()
{
    QFETCH(qint64, alreadyRun);
    QFETCH(qint64, step);
    QFETCH(int, remaining);
    QFETCH(int, timeUps);
    QFETCH(qint64, elapsed);

    ExamClock clock;
    HandClock *hand = setHandClock(clock);
    // Listens from before the start, so a time that is up from the outset is counted whether it is
    // told in start() or at the first tick.
    QSignalSpy ups(&clock, &ExamClock::timeUp);

    clock.start(600, alreadyRun);
    hand->advance(step);
    clock.tick();
    clock.tick();
    QCOMPARE(clock.remaining(), remaining);
    QCOMPARE(ups.size(), timeUps);
    QCOMPARE(clock.isUp(), timeUps > 0);
    QCOMPARE(clock.elapsed(), elapsed);
}

void QuizScreenStateTest::afterTimeUpNoChoosing()
{
    Quiz quiz;
    quiz.open(sampleTest(QStringLiteral("exam"), 3, 60));
    quiz.choosePosition(0);
    quiz.pass(60'000);
    // Nothing answers at the default origin, so the hand-in at the time's end fails and the quiz
    // stays on its page, which is the state this test needs.
    QTRY_VERIFY(!quiz.state->busy());

    // Tried on a question with an answer and on one without. Both choices must be ignored, while
    // moving between the questions still works, so the student can look back.
    quiz.choosePosition(1);
    quiz.state->go(1);
    quiz.choosePosition(1);
    QCOMPARE(quiz.state->run().answers(), (QHash<qint64, qint64> { { 1, 11 } }));
    QCOMPARE(quiz.state->index(), 1);
    QCOMPARE(quiz.state->clock()->remaining(), 0);
    // The remaining time stops at 0 and does not go below it.
    quiz.pass(5000);
    QCOMPARE(quiz.state->clock()->remaining(), 0);
}

void QuizScreenStateTest::networkFailureKeepsTheRun()
{
    ScriptedServer server;
    int calls = 0;
    server.on(submitPath, [&calls](const ReceivedRequest &) {
        ScriptedResponse response = ScriptedResponse::json(200, resultBody);
        // The first reply breaks off and later ones arrive whole, so the same path gives one
        // failure and then a success.
        if (++calls == 1)
            response.fault = ScriptedResponse::Fault::DropMidBody;
        return response;
    });
    Quiz quiz(server.origin());
    quiz.open(sampleTest(QStringLiteral("exam"), 3, 600));
    quiz.choosePosition(1);
    quiz.state->go(2);
    quiz.choosePosition(0);

    quiz.handInExam();
    QTRY_VERIFY(!quiz.state->busy());
    QVERIFY(!quiz.scope.snackbar()->text().isEmpty());
    // Question ids with the answers chosen: 12 on the first question and 31 on the third. The
    // failure may lose neither of them, nor the place in the quiz.
    QCOMPARE(quiz.state->run().answers(), (QHash<qint64, qint64> { { 1, 12 }, { 3, 31 } }));
    QCOMPARE(quiz.state->index(), 2);
    QVERIFY(quiz.state->choosing());
    // The hand-in has ended but the run has not, so the guard on unsaved answers is back in force.
    QVERIFY(!quiz.state->mayLeave());
    QCOMPARE(quiz.replaced.size(), 0);

    // The retry goes through a new overview, the first having closed with its hand-in.
    quiz.handInExam();
    QTRY_COMPARE(quiz.replaced.size(), 1);
    QCOMPARE(server.requestsTo(submitPath).size(), 2);
}

void QuizScreenStateTest::alreadySubmittedGoesHome_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("message");

    QTest::newRow("account")
        << false << "Je antwoorden waren al ingeleverd. Je vindt je uitslag bij Scores.";
    // The demo has no Scores tab to point to.
    QTest::newRow("demo") << true << "Deze toets is al ingeleverd.";
}

void QuizScreenStateTest::alreadySubmittedGoesHome()
{
    QFETCH(bool, demo);
    QFETCH(QString, message);
    Quiz quiz(_service->origin());
    signIn(quiz.session, demo ? SampleUser::Demo : SampleUser::Student);
    // The two users practise with different products and subjects, so the ids have to change along
    // with the sign-in.
    const qint64 product = demo ? 190 : 101;
    const qint64 subject = demo ? 91 : 21;
    const StartedTest test
        = waitForSuccess(quiz.session.api()->startExercise(product, { subject }, 3));
    // Hands the test in outside the quiz and with no answers, so that the quiz's own hand-in is
    // the second one and the service turns it down.
    waitForSuccess(quiz.session.api()->submit(test, {}));
    quiz.open(test);
    quiz.choosePosition(0);

    quiz.state->finish();
    // Two of the three questions are open, so finish() asks first and needs this yes.
    quiz.answer(true);
    QTRY_COMPARE(quiz.pages.popsToFirst, 1);
    QCOMPARE(quiz.scope.snackbar()->text(), message);
    QVERIFY(quiz.state->mayLeave());
    QVERIFY(!quiz.state->choosing());
    QCOMPARE(quiz.replaced.size(), 0);
}

// `home` tells the two ways out apart: all the way to the first page, or back by one page. Either
// way the message is the one from the service's reply.
void QuizScreenStateTest::unmendableFailureEndsTheRun_data()
{
    QTest::addColumn<QByteArray>("refusal");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("home");

    // The service's own refusals, as it writes them. A test it no longer knows goes home, where
    // the card keeps its answers.
    QTest::newRow("invalid_attempt") << QByteArray(
        R"({"code":"invalid_attempt","message":"Deze toets is verlopen. Start een nieuwe."})")
                                     << "Deze toets is verlopen. Start een nieuwe." << true;
    QTest::newRow("time_up") << QByteArray(
        R"({"code":"time_up","message":"De tijd voor dit examen is om."})")
                             << "De tijd voor dit examen is om." << false;
}

void QuizScreenStateTest::unmendableFailureEndsTheRun()
{
    QFETCH(QByteArray, refusal);
    QFETCH(QString, message);
    QFETCH(bool, home);

    ScriptedServer server;
    server.on(submitPath, ScriptedResponse::json(400, refusal));
    Quiz quiz(server.origin());
    quiz.open(sampleTest(QStringLiteral("exam"), 3));
    quiz.choosePosition(0);

    quiz.handInExam();
    // The sum waits for whichever way out is taken and also catches both at once; the next line
    // tells which it was.
    QTRY_COMPARE(quiz.pages.pops + quiz.pages.popsToFirst, 1);
    QCOMPARE(quiz.pages.popsToFirst, home ? 1 : 0);
    QCOMPARE(quiz.scope.snackbar()->text(), message);
    // The run cannot be handed in any more, so the quiz no longer asks before leaving, though it
    // still holds an answer.
    QVERIFY(quiz.state->mayLeave());
    QVERIFY(!quiz.state->choosing());
}

void QuizScreenStateTest::handInThroughTheServiceShowsTheResult()
{
    Quiz quiz(_service->origin());
    signIn(quiz.session);
    quiz.open(waitForSuccess(quiz.session.api()->startExercise(101, { 21 }, 5)));
    // Answers the first option each time, right or wrong as it falls. The test does not need to
    // know the right answers, since it compares two scores with each other.
    for (int position = 0; position < 5; ++position) {
        quiz.state->go(position);
        quiz.choosePosition(0);
    }
    quiz.state->finish();
    // With all five answered there is no dialog, and the hand-in has already begun.
    QVERIFY(quiz.state->busy());
    QTRY_COMPARE(quiz.replaced.size(), 1);
    const ResultDetail detail = quiz.shownResult();
    QCOMPARE(detail.total, 5);
    QCOMPARE(quiz.result()->handInNote(), QString());
    // The verdicts shown on the cells (the current one: its panel) are the service's score.
    qint64 right = quiz.state->verdictCorrect() ? 1 : 0;
    // Rows 0 to 3 are read from the grid. The fifth question is the current one, so its cell shows
    // that and not a verdict, and it was counted above from its panel. Each comparison adds 1 or
    // 0.
    for (int row = 0; row < 4; ++row)
        right += quiz.state->grid()
                     ->index(row)
                     .data(QuestionGridModel::LookRole)
                     .value<QuizRun::CellLook>()
            == QuizRun::CellLook::Right;
    QCOMPARE(detail.correct, right);
}

// The result the quiz opens knows what went unanswered here.
void QuizScreenStateTest::resultCountsTheUnansweredApart()
{
    Quiz quiz(_service->origin());
    signIn(quiz.session);
    quiz.open(waitForSuccess(quiz.session.api()->startExercise(101, { 21 }, 5)));
    // Answers two of the five, so three are left open and finish() asks before it hands in.
    for (int position = 0; position < 2; ++position) {
        quiz.state->go(position);
        quiz.choosePosition(0);
    }
    quiz.state->finish();
    quiz.answer(true);
    QTRY_COMPARE(quiz.replaced.size(), 1);
    const auto *result = quiz.pages.screen<ResultScreenState>();
    QVERIFY(result->unansweredShown());
    QCOMPARE(result->unansweredValue(), QStringLiteral("3"));
    // The open questions must not be counted as wrong: the wrong ones are those among the two
    // answered that the service did not count as right.
    QCOMPARE(result->wrongValue(), QString::number(2 - result->detail().correct));
}

void QuizScreenStateTest::screenGoneWhileHandingIn()
{
    HandingIn handingIn;
    Quiz &quiz = handingIn.quiz;
    QVERIFY(quiz.state->busy());
    QTRY_COMPARE(handingIn.server.requestsTo(submitPath).size(), 1);
    // Watches the client and not the screen, so that the test can still tell when the reply has
    // come in after the screen is gone.
    const ClientTraffic traffic(quiz.session.api());

    // The screen is destroyed with its request still open. The reply that follows must not reach
    // the destroyed state, open a result or show a message.
    quiz.state.reset();
    handingIn.server.releaseHeld();
    QTRY_COMPARE(traffic.arrived(submitPath), 1);
    // Gives whatever the reply has queued a chance to run, so that the checks below do not pass
    // merely by being early.
    QCoreApplication::processEvents();
    QCOMPARE(quiz.replaced.size(), 0);
    QCOMPARE(quiz.scope.snackbar()->text(), QString());
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the moc output has
// to be included here, after the class, for the program to link.
QTEST_MAIN(QuizScreenStateTest)
#include "tst_quiz_screen_state.moc"
