/*
 * Drives SetupScreenState without a window, from loading a product's subject tree, through
 * choosing subjects, question count or exam, to starting a test and opening the quiz. Tests of
 * numbers, texts and request bodies use ScriptedPractice, whose subject tree and answers each test
 * writes itself; the others sign in to one service process that the whole run shares. A
 * PageStackStandIn on the navigator records the pages that open, and closing such a page lets the
 * start finish. Requests are answered through the event loop, so results that depend on them are
 * awaited with QTRY macros, while choices are checked directly after the call.
 */
#include "async/detach.h"
#include "screens/navigator.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/setup/setup_opener.h"
#include "screens/setup/setup_screen_state.h"
#include "scripted_practice.h"
#include "signed_in_fixture.h"
#include "support/client_traffic.h"
#include "support/model_rows.h"
#include "support/page_stack_stand_in.h"
#include "support/service_process.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Limits that the small trees in these tests stay under, so a maximum there follows from the
// subjects. With 4 and 6 questions chosen, the exercise maximum is 10, far below 50.
const QByteArray roomyLimits
    = R"({"maxExerciseQuestions":50,"examQuestions":50,"maxSecondsPerQuestion":60})";

// Service ids are read from the model, so a test against the sample data can name a main subject
// by its place in the list.
qint64 idOfRow(const MainSubjectListModel &model, int row)
{
    return model.index(row).data(MainSubjectListModel::SubjectIdRole).toLongLong();
}

// The ids of the subjects ticked on the setup screen, and of the main subjects opened.
std::pair<QList<qint64>, QList<qint64>> tickedAndOpened(SetupScreenState &setup)
{
    // Both lists follow the order of the rows, not the order of choosing, so expected values must
    // be written in tree order.
    QList<qint64> ticked;
    QList<qint64> opened;
    for (const QVariantMap &main : modelRows(*setup.mainSubjects())) {
        if (main.value(QStringLiteral("expanded")).toBool())
            opened << main.value(QStringLiteral("subjectId")).toLongLong();
        // Each main subject row carries its own nested model as a pointer, so the subjects under
        // it are walked through that model and not through child indexes.
        const auto *subjects = main.value(QStringLiteral("subjects")).value<SubjectListModel *>();
        for (const QVariantMap &subject : modelRows(*subjects)) {
            if (subject.value(QStringLiteral("selected")).toBool())
                ticked << subject.value(QStringLiteral("subjectId")).toLongLong();
        }
    }
    // Returned as a pair so that one comparison checks both and a failure in either one fails the
    // row.
    return { ticked, opened };
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order they are declared. A slot
// ending in _data fills the table for the slot of the same name without the ending, which then
// runs once per row.
class SetupScreenStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exerciseSize_data();
    void exerciseSize();
    void countKeys_data();
    void countKeys();
    void mainSubjectBox();
    void subjectsThatCannotBeChosen();
    void examSize_data();
    void examSize();
    void examModeAfterLoading_data();
    void examModeAfterLoading();
    void startSendsTheChoice_data();
    void startSendsTheChoice();
    void startedTestWithoutQuestions();
    void startRefused();
    void firstLoadFailsThenRetries();
    void sampleProductThroughTheQuiz();
    void demoHasNoExam();
    void opensWithASubjectItStillHas_data();
    void opensWithASubjectItStillHas();
    void closedWhileWaiting_data();
    void closedWhileWaiting();

private:
    // Held by pointer because the process is started in initTestCase and not when the test object
    // is constructed. Tests that sign in share it, so what one of them leaves in the service is
    // there for the next.
    std::unique_ptr<ServiceProcess> _service;
};

// Qt Test calls this once, before the first test function, so the origin is known by the time a
// test signs in.
void SetupScreenStateTest::initTestCase()
{
    _service = std::make_unique<ServiceProcess>();
}

// The expected maximum is the smallest of three numbers: the limit, the questions in the chosen
// subjects, and ten for each chosen subject. Three subjects of 25 give 75 questions and 3 × 10 =
// 30, so the limit of 20 decides. The default count is half the maximum, rounded up.
void SetupScreenStateTest::exerciseSize_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QList<qint64>>("questionCounts");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("slider");
    QTest::addColumn<QString>("summary");

    using Counts = QList<qint64>;
    QTest::newRow("nothing chosen")
        << qint64(50) << Counts { 3 } << 0 << 0 << 0 << false << "Kies je onderwerpen";
    QTest::newRow("3 questions") << qint64(50) << Counts { 3 } << 1 << 3 << 2 << true
                                 << "2 vragen · 1 onderwerp";
    // The subject has 25 questions and the limit is 50, but one subject counts for at most ten, so
    // the maximum is 10 and the default 5.
    QTest::newRow("25 questions: ten per subject")
        << qint64(50) << Counts { 25 } << 1 << 10 << 5 << true << "5 vragen · 1 onderwerp";
    QTest::newRow("three of 25 with limit 20") << qint64(20) << Counts { 25, 25, 25 } << 3 << 20
                                               << 10 << true << "10 vragen · 3 onderwerpen";
    QTest::newRow("two of 25 with limit 50")
        << qint64(50) << Counts { 25, 25 } << 2 << 20 << 10 << true << "10 vragen · 2 onderwerpen";
    // With a maximum of 1 there is nothing to slide between, so the slider is hidden although the
    // test can start.
    QTest::newRow("maximum 1: no slider")
        << qint64(50) << Counts { 1 } << 1 << 1 << 1 << false << "1 vragen · 1 onderwerp";
    // A subject is chosen here, yet the summary still asks for subjects: that text goes with a
    // maximum of 0, not with an empty choice.
    QTest::newRow("limit 0") << qint64(0) << Counts { 25 } << 1 << 0 << 0 << false
                             << "Kies je onderwerpen";
    // Half of 7 is 3.5, which becomes 4. Rounding down would give 3.
    QTest::newRow("odd maximum rounds the default up")
        << qint64(7) << Counts { 25 } << 1 << 7 << 4 << true << "4 vragen · 1 onderwerp";
}

// The subjects of main subject 10 are numbered from 11 on, so choosing the first `chosen` of them
// means ids 11, 12 and 13 for three.
void SetupScreenStateTest::exerciseSize()
{
    QFETCH(qint64, limit);
    QFETCH(QList<qint64>, questionCounts);
    QFETCH(int, chosen);
    QFETCH(int, maximum);
    QFETCH(int, count);
    QFETCH(bool, slider);
    QFETCH(QString, summary);
    ScriptedPractice practice(
        subjectTree(QStringLiteral(R"({"maxExerciseQuestions":%1})").arg(limit).toUtf8(),
            mainSubject(10, questionCounts)));
    const auto state = practice.open(false);

    for (int i = 0; i < chosen; ++i)
        state->setSubjectChosen(11 + i, true);

    QCOMPARE(state->maxQuestions(), maximum);
    QCOMPARE(state->questionCount(), count);
    QCOMPARE(state->sliderShown(), slider);
    QCOMPARE(state->summaryText(), summary);
    QCOMPARE(state->chosenSubjectsText(), QStringLiteral("%1 gekozen").arg(chosen));
    // Without a question to ask there is no maximum to show, so the text is empty instead of "max
    // 0".
    QCOMPARE(state->maxQuestionsText(),
        maximum >= 1 ? QStringLiteral("max %1").arg(maximum) : QString());
    // canStart tells whether the choice allows a test, while startEnabled is also false during a
    // start. No start is running here, so the two agree.
    QCOMPARE(state->canStart(), maximum >= 1);
    QCOMPARE(state->startEnabled(), maximum >= 1);
}

// Page Up and Page Down move by 5 and stay within the range: 18 + 5 = 23 becomes 20, and 3 - 5 =
// -2 becomes 1.
void SetupScreenStateTest::countKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("count");

    // Three subjects of 25, limit 20: the slider runs from 1 to 20.
    QTest::newRow("Home") << 10 << int(Qt::Key_Home) << true << 1;
    QTest::newRow("End") << 10 << int(Qt::Key_End) << true << 20;
    QTest::newRow("Page Up") << 10 << int(Qt::Key_PageUp) << true << 15;
    QTest::newRow("Page Down") << 10 << int(Qt::Key_PageDown) << true << 5;
    QTest::newRow("Page Up stops at the most") << 18 << int(Qt::Key_PageUp) << true << 20;
    QTest::newRow("Page Down stops at one") << 3 << int(Qt::Key_PageDown) << true << 1;
    // A key that is not taken must leave the count alone. If moveCount changed it and still
    // returned false, the slider would handle the same key and move it a second time.
    QTest::newRow("an arrow is the slider's own") << 10 << int(Qt::Key_Left) << false << 10;
}

void SetupScreenStateTest::countKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(bool, taken);
    QFETCH(int, count);
    ScriptedPractice practice(subjectTree(
        QByteArrayLiteral(R"({"maxExerciseQuestions":20})"), mainSubject(10, { 25, 25, 25 })));
    const auto state = practice.open(false);
    for (int subject = 11; subject <= 13; ++subject)
        state->setSubjectChosen(subject, true);
    // The default for a maximum of 20 is already 10, so this call matters for the rows that start
    // from 18 or 3.
    state->chooseCount(from);

    QCOMPARE(state->moveCount(key), taken);
    QCOMPARE(state->questionCount(), count);
    // The spoken text joins the number of chosen subjects and the summary, and must follow a count
    // changed by key.
    QCOMPARE(state->selectionSpoken(),
        QStringLiteral("3 gekozen, %1 vragen · 3 onderwerpen").arg(count));
}

// Main subject 10 holds subjects 11 to 14 with 5, 0, 7 and 3 questions. Subject 12 is empty, so it
// is left out when the box chooses them all and does not keep the box from becoming fully checked.
void SetupScreenStateTest::mainSubjectBox()
{
    ScriptedPractice practice(subjectTree(roomyLimits, mainSubject(10, { 5, 0, 7, 3 })));
    const auto state = practice.open(false);
    MainSubjectListModel &mains = *state->mainSubjects();
    // Watches the model during the whole test and fails it when a change breaks the rules of Qt's
    // item models, for instance a wrong signal around a row change.
    QAbstractItemModelTester tester(&mains, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A plain QModelIndex does not survive rows being added, removed or reset. Reusing this one
    // relies on ticking being a change of data within the same rows.
    const QModelIndex main = mains.index(0);
    const auto checkState = [&main] {
        return Qt::CheckState(main.data(MainSubjectListModel::CheckStateRole).toInt());
    };

    state->setSubjectChosen(13, true);
    QCOMPARE(checkState(), Qt::PartiallyChecked);
    QVERIFY(main.data(MainSubjectListModel::PickedRole).toBool());

    // Partly chosen: the box chooses every subject with questions, after those already chosen.
    state->toggleMain(10);
    QCOMPARE(checkState(), Qt::Checked);
    QCOMPARE(state->chosenSubjectsText(), QStringLiteral("3 gekozen"));
    state->start();
    QTRY_VERIFY(!practice.lastStart().isEmpty());
    // The ids go out in the order of choosing: 13 was ticked by hand, then the box added 11 and 14
    // in tree order. Sorting them or starting over from the tree would give 11, 13, 14.
    QCOMPARE(practice.lastStart().value(QLatin1String("subjectIds")).toArray(),
        QJsonArray({ 13, 11, 14 }));

    // The next toggle waits until the start has ended, so that it is tested on a screen that is no
    // longer busy.
    QTRY_VERIFY(!state->starting());
    state->toggleMain(10);
    QCOMPARE(checkState(), Qt::Unchecked);
    QVERIFY(!main.data(MainSubjectListModel::PickedRole).toBool());
    QCOMPARE(state->chosenSubjectsText(), QStringLiteral("0 gekozen"));
}

// A subject without questions cannot be ticked, by itself or through its main subject. The totals
// leave it out too: 0 and 4 questions make 4 questions in 1 subject.
void SetupScreenStateTest::subjectsThatCannotBeChosen()
{
    ScriptedPractice practice(
        subjectTree(roomyLimits, mainSubject(10, { 0, 4 }) + "," + mainSubject(20, { 0, 0 })));
    const auto state = practice.open(false);
    const QList<QVariantMap> rows = modelRows(*state->mainSubjects());
    QCOMPARE(rows.at(0).value(QStringLiteral("details")).toString(),
        QStringLiteral("4 vragen · 1 onderwerpen"));
    QCOMPARE(rows.at(1).value(QStringLiteral("details")).toString(),
        QStringLiteral("0 vragen · 0 onderwerpen"));
    QVERIFY(rows.at(0).value(QStringLiteral("checkable")).toBool());
    QVERIFY(!rows.at(1).value(QStringLiteral("checkable")).toBool());

    // Four choices that must all be ignored: empty subjects 11 and 21, main subject 20 with
    // nothing to choose in it, and id 99, which the tree does not have.
    state->setSubjectChosen(11, true);
    state->setSubjectChosen(21, true);
    state->toggleMain(20);
    state->setSubjectChosen(99, true);
    QCOMPARE(state->chosenSubjectsText(), QStringLiteral("0 gekozen"));

    const auto *subjects = rows.at(0).value(QStringLiteral("subjects")).value<SubjectListModel *>();
    QVERIFY(subjects);
    QCOMPARE(modelRows(*subjects).at(0).value(QStringLiteral("choosable")).toBool(), false);
    QCOMPARE(modelRows(*subjects).at(1).value(QStringLiteral("choosable")).toBool(), true);
}

void SetupScreenStateTest::examSize_data()
{
    QTest::addColumn<QByteArray>("tree");
    QTest::addColumn<qint64>("chosenMain");
    QTest::addColumn<bool>("withTimer");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("canStart");
    QTest::addColumn<QString>("summary");

    const QByteArray three = threeMainSubjects();
    QTest::newRow("40 × 72 s") << subjectTree(examLimits(50, 72), mainSubject(10, { 40 }))
                               << qint64(0) << true << false << 40 << 48 << true
                               << "40 vragen · 48 minuten";
    QTest::newRow("45 × 50 s rounds up")
        << subjectTree(examLimits(50, 50), mainSubject(10, { 45 })) << qint64(0) << true << false
        << 45 << 38 << true << "45 vragen · 38 minuten";
    // Turning the timer off changes the summary but not examMinutes, which stays 38.
    QTest::newRow("without timer")
        << subjectTree(examLimits(50, 50), mainSubject(10, { 45 })) << qint64(0) << false << false
        << 45 << 38 << true << "45 vragen · zonder timer";
    QTest::newRow("exam questions limit")
        << subjectTree(examLimits(30, 60), mainSubject(10, { 80 })) << qint64(0) << true << false
        << 30 << 30 << true << "30 vragen · 30 minuten";
    // With several main subjects and no exam over all of them, one must be chosen first. Until
    // then there are 0 questions and the start is blocked.
    QTest::newRow("choice offered, none chosen")
        << subjectTree(examLimits(50, 60), three) << qint64(0) << true << true << 0 << 0 << false
        << "0 vragen · 0 minuten";
    QTest::newRow("choice offered, second chosen")
        << subjectTree(examLimits(50, 60), three) << qint64(20) << true << true << 30 << 30 << true
        << "30 vragen · 30 minuten";
    QTest::newRow("choice offered, limited")
        << subjectTree(examLimits(25, 60), three) << qint64(20) << true << true << 25 << 25 << true
        << "25 vragen · 25 minuten";
    // The last argument makes the exam cover all main subjects, so no choice is offered and their
    // questions are added up: 55, below the limit of 100.
    QTest::newRow("all main subjects")
        << subjectTree(examLimits(100, 60), three, true, true) << qint64(0) << true << false << 55
        << 55 << true << "55 vragen · 55 minuten";
}

void SetupScreenStateTest::examSize()
{
    QFETCH(QByteArray, tree);
    QFETCH(qint64, chosenMain);
    QFETCH(bool, withTimer);
    QFETCH(bool, offered);
    QFETCH(int, questions);
    QFETCH(int, minutes);
    QFETCH(bool, canStart);
    QFETCH(QString, summary);
    ScriptedPractice practice(tree);
    const auto state = practice.open(true);
    QVERIFY(state->exam());

    // An id of 0 in the table stands for no choice, so that row leaves the exam choice untouched.
    if (chosenMain)
        state->chooseExamMain(chosenMain);
    state->setWithTimer(withTimer);

    QCOMPARE(state->examChoiceOffered(), offered);
    QCOMPARE(state->examCardTitle(),
        offered ? QStringLiteral("Welk examen?") : QStringLiteral("Proefexamen"));
    QCOMPARE(state->examQuestions(), questions);
    QCOMPARE(state->examMinutes(), minutes);
    QCOMPARE(state->canStart(), canStart);
    QCOMPARE(state->summaryText(), summary);
}

// The product is described twice: in the list the screen opens from and in the tree it loads. The
// loaded tree decides, so an exam listed as missing still opens as an exam, and one missing from
// the tree falls back to an exercise.
void SetupScreenStateTest::examModeAfterLoading_data()
{
    QTest::addColumn<bool>("openAsExam");
    QTest::addColumn<bool>("listedWithExam");
    QTest::addColumn<bool>("loadedWithExam");
    QTest::addColumn<bool>("exam");

    QTest::newRow("exercise") << false << true << true << false;
    QTest::newRow("exam") << true << true << true << true;
    QTest::newRow("exam, listed without") << true << false << true << false;
    QTest::newRow("exam, loaded without") << true << true << false << false;
}

void SetupScreenStateTest::examModeAfterLoading()
{
    QFETCH(bool, openAsExam);
    QFETCH(bool, listedWithExam);
    QFETCH(bool, loadedWithExam);
    QFETCH(bool, exam);
    ScriptedPractice practice(subjectTree(roomyLimits, mainSubject(10, { 4 }), loadedWithExam));

    const auto state = practice.open(openAsExam, listedWithExam);

    QCOMPARE(state->exam(), exam);
    QCOMPARE(state->examAvailable(), loadedWithExam);
    QCOMPARE(state->examOptionSubtitle(),
        loadedWithExam ? QStringLiteral("50 vragen, als het echte examen")
                       : QStringLiteral("Niet in dit pakket"));
    // The type card: the mock exam only where the loaded product allows it.
    state->setExam(true);
    QCOMPARE(state->exam(), loadedWithExam);
    state->setExam(false);
    QVERIFY(!state->exam());
}

// Bodies are compared byte for byte, so the order of the keys counts as well. The exercise has 6 +
// 4 = 10 questions to choose from, which gives the default of 5.
void SetupScreenStateTest::startSendsTheChoice_data()
{
    QTest::addColumn<bool>("exam");
    QTest::addColumn<bool>("examAll");
    QTest::addColumn<bool>("withTimer");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("exercise")
        << false << false << true
        << QByteArray(
               R"({"productId":7,"type":"exercise","subjectIds":[21,11],"numberOfQuestions":5})");
    QTest::newRow("exam in one main subject")
        << true << false << true
        << QByteArray(R"({"productId":7,"type":"exam","mainSubjectId":20,"hasTimer":true})");
    // The test chooses main subject 20 in this row too, but an exam over all of them must send
    // null.
    QTest::newRow("exam over all, no timer")
        << true << true << false
        << QByteArray(R"({"productId":7,"type":"exam","mainSubjectId":null,"hasTimer":false})");
}

void SetupScreenStateTest::startSendsTheChoice()
{
    QFETCH(bool, exam);
    QFETCH(bool, examAll);
    QFETCH(bool, withTimer);
    QFETCH(QByteArray, body);
    ScriptedPractice practice(subjectTree(
        roomyLimits, mainSubject(10, { 4, 4 }) + "," + mainSubject(20, { 6 }), true, examAll));
    const auto state = practice.open(exam);
    // Has to be in place before the start, because it is what receives the quiz page from the
    // navigator.
    PageStackStandIn stack(practice.scope.navigator());
    // Choices of the other mode stay, and do not go along.
    state->setSubjectChosen(21, true);
    state->setSubjectChosen(11, true);
    state->chooseExamMain(20);
    state->setWithTimer(withTimer);

    state->start();
    // Checked without waiting: the screen must be busy as soon as start returns, or a quick second
    // press could send a second request.
    QVERIFY(state->starting());
    QVERIFY(!state->startEnabled());
    QTRY_COMPARE(stack.opened.size(), 1);

    QCOMPARE(practice.server.requestsTo(QStringLiteral("/api/tests")).constLast().body, body);
    QCOMPARE(stack.opened.constFirst().url,
        QUrl(QStringLiteral("qrc:/Veltora/screens/quiz/QuizScreen.qml")));
    const auto *quiz = stack.screen<QuizScreenState>();
    QCOMPARE(quiz->productName(), QStringLiteral("Zeven"));
    QCOMPARE(quiz->test().questions.size(), 3);
    // Busy for as long as the quiz is open; a second start does nothing meanwhile.
    QTest::qWait(50);
    QVERIFY(state->starting());
    state->start();
    QTest::qWait(50);
    QCOMPARE(practice.server.requestsTo(QStringLiteral("/api/tests")).size(), 1);

    // Closing the quiz page is what ends the start, after which the screen can be used for another
    // test.
    stack.close(0);
    QTRY_VERIFY(!state->starting());
    QVERIFY(state->startEnabled());
    QCOMPARE(practice.scope.snackbar()->text(), QString());
}

// A successful answer with no questions in it opens no quiz. The user gets a message and keeps the
// choice.
void SetupScreenStateTest::startedTestWithoutQuestions()
{
    ScriptedPractice practice(subjectTree(roomyLimits, mainSubject(10, { 4 })));
    practice.answerStarts(ScriptedResponse::json(200, startedTest(0)));
    const auto state = practice.open(false);
    PageStackStandIn stack(practice.scope.navigator());
    state->setSubjectChosen(11, true);
    QSignalSpy startingChanges(state.get(), &SetupScreenState::startingChanged);

    state->start();

    // Two changes mean that the screen became busy and then free again; checking the final value
    // alone would not show the first step.
    QTRY_COMPARE(startingChanges.size(), 2);
    QVERIFY(!state->starting());
    QVERIFY(stack.opened.isEmpty());
    QCOMPARE(
        practice.scope.snackbar()->text(), QStringLiteral("Er zijn geen vragen voor deze keuze."));
    QCOMPARE(state->chosenSubjectsText(), QStringLiteral("1 gekozen"));
}

// A refusal shows the service's own message word for word and leaves the screen as it was, ready
// for another start.
void SetupScreenStateTest::startRefused()
{
    ScriptedPractice practice(subjectTree(roomyLimits, mainSubject(10, { 4 })));
    practice.answerStarts(ScriptedResponse::json(400,
        R"({"code":"invalid_selection","message":"Kies minstens één onderwerp met vragen."})"));
    const auto state = practice.open(false);
    PageStackStandIn stack(practice.scope.navigator());
    state->setSubjectChosen(11, true);
    // The default for 4 questions is 2, so finding 3 afterwards proves that the chosen count was
    // kept and not worked out again.
    state->chooseCount(3);

    state->start();

    QTRY_VERIFY(!state->starting());
    QVERIFY(stack.opened.isEmpty());
    QCOMPARE(practice.scope.snackbar()->text(),
        QStringLiteral("Kies minstens één onderwerp met vragen."));
    QCOMPARE(state->questionCount(), 3);
    QVERIFY(state->startEnabled());
}

void SetupScreenStateTest::firstLoadFailsThenRetries()
{
    ScriptedPractice practice(subjectTree(roomyLimits, mainSubject(10, { 4 })));
    int loads = 0;
    const QByteArray tree = subjectTree(roomyLimits, mainSubject(10, { 4 }));
    // Takes over the path of the subject tree, so the first load fails with a 500 and each later
    // one succeeds. The counter shows how many requests were really made.
    practice.server.on(
        QStringLiteral("/api/products/7/subjects"), [&loads, tree](const ReceivedRequest &) {
            return ++loads == 1 ? ScriptedResponse::json(500, "{}")
                                : ScriptedResponse::json(200, tree);
        });

    const auto state = practice.open(false);
    QVERIFY(!state->loadState().ready());
    QVERIFY(!state->loadState().error.isEmpty());

    state->retry();
    // The old error must be gone as soon as retry returns, before the new answer arrives, so that
    // it is not shown during the second attempt.
    QCOMPARE(state->loadState().error, QString());
    QTRY_VERIFY(state->loadState().ready());
    QCOMPARE(loads, 2);
    QCOMPARE(state->mainSubjects()->rowCount(), 1);
    // Loaded once is loaded for good.
    state->retry();
    QTest::qWait(50);
    QCOMPARE(loads, 2);
}

// Follows the whole path against the service process instead of scripted answers: sign in, load,
// choose, start and receive the questions.
void SetupScreenStateTest::sampleProductThroughTheQuiz()
{
    SignedIn signedIn(_service->origin());
    PageStackStandIn stack(signedIn.scope.navigator());
    SetupScreenState state;
    state.setProduct(signedIn.session.products().constFirst());
    state.setOpenAsExam(false);
    // Nothing after this call asks for the tree, so the product and the mode are set before the
    // scope.
    state.setScope(&signedIn.scope);
    QTRY_VERIFY(state.loadState().ready());
    QCOMPARE(state.productName(), QStringLiteral("Brisko Basis"));
    QVERIFY(state.examChoiceOffered());

    const qint64 spelling = idOfRow(*state.mainSubjects(), 0);
    state.toggleMain(spelling);
    state.chooseCount(6);
    state.start();
    QTRY_COMPARE(stack.opened.size(), 1);
    const StartedTest test = stack.screen<QuizScreenState>()->test();
    QCOMPARE(test.questions.size(), 6);
    QVERIFY(!test.isExam());
    QVERIFY(!test.questions.constFirst().text.startsWith(u"enc1:"));

    stack.close(0);
    QTRY_VERIFY(!state.starting());
}

// Opened as an exam, the demo product must come up as an exercise. Its subtitle names the demo,
// where another product without an exam says it is not in the package.
void SetupScreenStateTest::demoHasNoExam()
{
    SignedIn demo(_service->origin(), SampleUser::Demo);
    SetupScreenState state;
    state.setProduct(demo.session.products().constFirst());
    state.setOpenAsExam(true);
    state.setScope(&demo.scope);
    QTRY_VERIFY(state.loadState().ready());

    QVERIFY(!state.exam());
    QVERIFY(!state.examAvailable());
    QCOMPARE(state.examOptionSubtitle(), QStringLiteral("Niet in de demo"));
}

// The ids belong to the service's sample data. Subject 22 is ticked and its main subject 20 opened
// so that the tick is visible; an empty or unknown subject leaves the screen without a choice.
void SetupScreenStateTest::opensWithASubjectItStillHas_data()
{
    QTest::addColumn<qint64>("subjectId");
    QTest::addColumn<QList<qint64>>("ticked");
    QTest::addColumn<QList<qint64>>("opened");

    QTest::newRow("a subject with questions")
        << qint64(22) << QList<qint64> { 22 } << QList<qint64> { 20 };
    QTest::newRow("a subject without questions")
        << qint64(15) << QList<qint64> {} << QList<qint64> {};
    QTest::newRow("a subject no longer in the tree")
        << qint64(99) << QList<qint64> {} << QList<qint64> {};
}

void SetupScreenStateTest::opensWithASubjectItStillHas()
{
    QFETCH(qint64, subjectId);
    QFETCH(QList<qint64>, ticked);
    QFETCH(QList<qint64>, opened);
    SignedIn signedIn(_service->origin());
    PageStackStandIn stack(signedIn.scope.navigator());

    // The opener runs on by itself while the test goes on, because the test has to look at the
    // page it opens.
    detach(openSetupWithSubject(
        *signedIn.scope.navigator(), signedIn.session.products().constFirst(), subjectId));
    SetupScreenState *setup = stack.screen<SetupScreenState>();
    QVERIFY(setup);
    QTRY_VERIFY(setup->loadState().ready());
    QCOMPARE(tickedAndOpened(*setup), std::pair(ticked, opened));
    QCOMPARE(setup->chosenSubjectsText(), QStringLiteral("%1 gekozen").arg(ticked.size()));
    QVERIFY(!setup->exam());
    // A subject that can no longer be chosen is passed over without a message.
    QVERIFY(signedIn.scope.snackbar()->text().isEmpty());
}

// The path names the request that is still open when the screen goes away: the subject tree in the
// first row, the new test in the second.
void SetupScreenStateTest::closedWhileWaiting_data()
{
    QTest::addColumn<bool>("starting");
    QTest::addColumn<QString>("waitingFor");

    QTest::newRow("while loading") << false << "/api/products/101/subjects";
    QTest::newRow("while starting") << true << "/api/tests";
}

void SetupScreenStateTest::closedWhileWaiting()
{
    QFETCH(bool, starting);
    QFETCH(QString, waitingFor);
    SignedIn signedIn(_service->origin());
    PageStackStandIn stack(signedIn.scope.navigator());
    // Created before the scope is set, so that it also sees the request for the subject tree.
    const ClientTraffic traffic(signedIn.session.api());
    auto state = std::make_unique<SetupScreenState>();
    state->setProduct(signedIn.session.products().constFirst());
    state->setScope(&signedIn.scope);
    if (starting) {
        QTRY_VERIFY(state->loadState().ready());
        state->toggleMain(idOfRow(*state->mainSubjects(), 0));
        state->start();
    }

    // Destroyed before the event loop runs again, so the answer arrives when its screen is already
    // gone.
    state.reset();
    QTRY_COMPARE(traffic.arrived(waitingFor), 1);
    // Lets the answers that have arrived be handled to the end. Without it the checks below could
    // pass merely because nothing had been handled yet.
    ClientTraffic::finishArrived();

    // An answer for a closed screen must have no visible effect: no quiz opens and no message
    // appears.
    QVERIFY(stack.opened.isEmpty());
    QCOMPARE(signedIn.scope.snackbar()->text(), QString());
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SetupScreenStateTest)
#include "tst_setup_screen_state.moc"
