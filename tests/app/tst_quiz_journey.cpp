#include "api/api_client.h"
#include "app/veltora_app.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_screen_state.h"
#include "state/memory_credential_store.h"
#include "support/opened_screen.h"
#include "support/service_process.h"
#include "support/task_outcome.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// The application signed in on `service`, its window shown and active.
struct SignedInApp
{
    explicit SignedInApp(const ServiceProcess &service)
        : veltora(std::make_unique<MemoryCredentialStore>(), service.origin())
    {
        veltora.start();
        // The login must have succeeded before a test calls the API, as both tests fetch their
        // questions through this session.
        waitForSuccess(veltora.session().login(
            QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
        window()->requestActivate();
    }

    QQuickWindow *window() const { return veltora.window(); }

    // Opens the quiz for `test` as the setup screen does and waits until it shows.
    QQuickItem *openQuiz(const StartedTest &test)
    {
        ::openQuiz(*veltora.scope().navigator(), test, QStringLiteral("Rijbewijs B"));
        QQuickItem *quiz = nullptr;
        [&] { QTRY_VERIFY((quiz = named(window(), QStringLiteral("quizScreen")))); }();
        if (quiz)
            quiz->forceActiveFocus();
        return quiz;
    }

    VeltoraApp veltora;
};

// Whether `item` lies wholly within `view`'s height, where a student sees it.
bool inSight(QQuickItem *item, QQuickItem *view)
{
    const QRectF place = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
    return place.top() >= 0 && place.bottom() <= view->height();
}

QString positionText(QQuickWindow *window)
{
    return named(window, QStringLiteral("positionText"))->property("text").toString();
}

} // namespace

class QuizJourneyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exerciseByKeyboardOnly();
    void timedExamHandedInByTheClock();
    void imageQuestionKeepsItsOptionsAndVerdictInSight();
    void sideColumnFitsItsContent_data();
    void sideColumnFitsItsContent();
    void setupShowsItsTopAgainAndKeepsItsStartInSight();
    void gridCellOpensItsQuestion_data();
    void gridCellOpensItsQuestion();
};

void QuizJourneyTest::initTestCase()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void QuizJourneyTest::exerciseByKeyboardOnly()
{
    ServiceProcess service;
    SignedInApp app(service);
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    const StartedTest test
        = waitForSuccess(app.veltora.session().api()->startExercise(101, { 21 }, 5));
    QCOMPARE(test.questions.size(), 5);
    // A spy records only what is emitted after it was made, so it has to exist before the quiz can
    // end.
    QSignalSpy replaced(app.veltora.scope().navigator(), &Navigator::replaceRequested);
    QVERIFY(app.openQuiz(test));

    for (int question = 1; question <= 5; ++question) {
        QCOMPARE(positionText(app.window()), QStringLiteral("Vraag %1 / 5").arg(question));
        // B picks the second answer of each question. Whether it is right does not matter here, as
        // only the total is checked.
        QTest::keyClick(app.window(), Qt::Key_B);
        // Return moves on from an answered question, so the verdict has to show before it is
        // pressed.
        QTRY_VERIFY(named(app.window(), QStringLiteral("verdict")));
        QTest::keyClick(app.window(), Qt::Key_Return);
    }

    QTRY_COMPARE(replaced.size(), 1);
    QCOMPARE(replaced.first().at(0).toUrl().path(),
        QStringLiteral("/Veltora/screens/result/ResultScreen.qml"));
    const ResultDetail detail = openedScreen<ResultScreenState>(replaced.first())->detail();
    QCOMPARE(detail.total, 5);
    QVERIFY(!detail.isExam());
}

void QuizJourneyTest::timedExamHandedInByTheClock()
{
    // The service is told to give exams 3 seconds, which comes back below as maxTimeSeconds and as
    // 0:03 on the chip.
    ServiceProcess service({ QStringLiteral("--exam-time"), QStringLiteral("3") });
    SignedInApp app(service);
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    const StartedTest test
        = waitForSuccess(app.veltora.session().api()->startExam(102, std::nullopt, true));
    QCOMPARE(test.maxTimeSeconds, 3);
    QSignalSpy replaced(app.veltora.scope().navigator(), &Navigator::replaceRequested);
    QVERIFY(app.openQuiz(test));
    QQuickItem *chip = named(app.window(), QStringLiteral("timerChip"));
    QVERIFY(chip);
    QCOMPARE(chip->property("text").toString(), QStringLiteral("0:03"));

    QTest::keyClick(app.window(), Qt::Key_A);
    QTest::keyClick(app.window(), Qt::Key_End);
    QTest::keyClick(app.window(), Qt::Key_Escape);
    // The dialog is left open on purpose: the time must run out behind it, and the hand-in must
    // close it without a click.
    QTRY_VERIFY(named(app.window(), QStringLiteral("dialogText")));

    // The exam itself takes 3 seconds, so 6000 ms leaves about 3 more for handing in.
    QTRY_COMPARE_WITH_TIMEOUT(replaced.size(), 1, 6000);
    QCOMPARE(chip->property("text").toString(), QStringLiteral("0:00"));
    QVERIFY(!named(app.window(), QStringLiteral("dialogText")));
    QCOMPARE(app.veltora.scope().snackbar()->text(),
        QStringLiteral("De tijd is om. Je examen wordt ingeleverd."));
    const ResultDetail detail = openedScreen<ResultScreenState>(replaced.first())->detail();
    QVERIFY(detail.isExam());
    // At most one question was answered, yet the total counts them all.
    QCOMPARE(detail.total, test.questions.size());
}

// In the window's opening size, a large image leaves every option in sight, and the verdict
// with its explanation comes into sight once an answer is chosen.
void QuizJourneyTest::imageQuestionKeepsItsOptionsAndVerdictInSight()
{
    ServiceProcess service;
    SignedInApp app(service);
    app.window()->resize(1100, 760);
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    StartedTest test = waitForSuccess(app.veltora.session().api()->startExercise(101, { 21 }, 5));
    // A square image, which the card would show at its full width of 320, under a question of
    // two lines and over one-line options (the service draws its questions at random, some with
    // far longer texts).
    Question &question = test.questions.first();
    question.imageUrl = service.origin() + QStringLiteral("/images/main_verkeer.png");
    question.text = QStringLiteral("Wat betekent dit bord? Kies het antwoord dat het best past bij "
                                   "wat je op de weg ziet.");
    for (Answer &answer : question.answers)
        answer.text = QStringLiteral("Een antwoord van één regel");
    QVERIFY(app.openQuiz(test));
    QVERIFY(awaitPage(app.window(), QStringLiteral("quizScreen")));
    QQuickItem *image = awaitShown(app.window(), QStringLiteral("questionImage"));
    QVERIFY(image);
    // Loaded, and still large enough to see what it shows.
    QTRY_VERIFY(image->height() >= 96);
    QQuickItem *view = named(app.window(), QStringLiteral("questionScroll"));
    const QList<QQuickItem *> options = allNamed(view, QStringLiteral("optionFrame"));
    QCOMPARE(options.size(), question.answers.size());
    QTRY_VERIFY(std::all_of(options.begin(), options.end(),
        [view](QQuickItem *option) { return inSight(option, view); }));

    QTest::keyClick(app.window(), Qt::Key_A);
    QQuickItem *verdict = awaitShown(app.window(), QStringLiteral("verdict"));
    QVERIFY(verdict);
    QVERIFY(named(verdict, QStringLiteral("explanation")));
    QTRY_VERIFY(inSight(verdict, view));
}

void QuizJourneyTest::sideColumnFitsItsContent_data()
{
    QTest::addColumn<bool>("exam");
    QTest::addColumn<int>("width");
    QTest::newRow("exercise, 1280") << false << 1280;
    QTest::newRow("exercise, 1920") << false << 1920;
    QTest::newRow("exam, 1920") << true << 1920;
}

// In a tall wide window, "Alle vragen" beside the question is as high as its grid, legend and
// buttons (no empty band between them), and its legend keeps to one line.
void QuizJourneyTest::sideColumnFitsItsContent()
{
    QFETCH(bool, exam);
    QFETCH(int, width);
    ServiceProcess service;
    SignedInApp app(service);
    app.window()->resize(width, 900);
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    ApiClient &api = *app.veltora.session().api();
    const StartedTest test = waitForSuccess(
        exam ? api.startExam(102, std::nullopt, true) : api.startExercise(101, { 21 }, 5));
    QVERIFY(app.openQuiz(test));
    QVERIFY(awaitPage(app.window(), QStringLiteral("quizScreen")));
    QQuickItem *grid = awaitShown(app.window(), QStringLiteral("grid"));
    QVERIFY(grid);
    QTRY_COMPARE(grid->height(), grid->property("rowsHeight").toReal());

    QQuickItem *legend = named(app.window(), QStringLiteral("legend"));
    qreal entryHeight = 0;
    for (const QQuickItem *entry : legend->childItems())
        entryHeight = qMax(entryHeight, entry->height());
    QVERIFY(entryHeight > 0);
    QCOMPARE(legend->height(), entryHeight);
}

// In a short wide window the setup's start button stays in sight at the end of its content,
// and the setup shows from its top again once the quiz it opened is closed.
void QuizJourneyTest::setupShowsItsTopAgainAndKeepsItsStartInSight()
{
    ServiceProcess service;
    SignedInApp app(service);
    app.window()->resize(1280, 600);
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    QVERIFY(click(awaitShown(app.window(), QStringLiteral("practiseButton"))));
    QVERIFY(awaitPage(app.window(), QStringLiteral("setupScreen")));
    QVERIFY(awaitShown(app.window(), QStringLiteral("mainSubjectTile")));
    QQuickItem *content = named(app.window(), QStringLiteral("content"));
    QVERIFY(click(named(content, QStringLiteral("expandButton"))));
    const auto end
        = [content] { return content->property("contentHeight").toReal() - content->height(); };
    QTRY_VERIFY(end() > 200);
    content->setProperty("contentY", end());
    QQuickItem *start = named(content, QStringLiteral("startButton"));
    QVERIFY(start);
    QTRY_VERIFY(inSight(start, content));

    const StartedTest test
        = waitForSuccess(app.veltora.session().api()->startExercise(101, { 21 }, 5));
    QVERIFY(app.openQuiz(test));
    QVERIFY(awaitPage(app.window(), QStringLiteral("quizScreen")));
    app.veltora.scope().navigator()->pop();
    QVERIFY(awaitPage(app.window(), QStringLiteral("setupScreen")));
    QCOMPARE(content->property("contentY").toReal(), 0.0);
}

void QuizJourneyTest::gridCellOpensItsQuestion_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("click") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// On the last question, where Return on the page hands in: a cell of "Alle vragen" opens its
// own question, whether clicked or pressed, and the arrow keys then move the questions again.
void QuizJourneyTest::gridCellOpensItsQuestion()
{
    QFETCH(int, key);
    ServiceProcess service;
    SignedInApp app(service);
    app.window()->resize(1280, 900);
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    const StartedTest test
        = waitForSuccess(app.veltora.session().api()->startExam(102, std::nullopt, true));
    const int count = int(test.questions.size());
    QVERIFY(count > 3);
    QQuickItem *quiz = app.openQuiz(test);
    QVERIFY(awaitPage(app.window(), QStringLiteral("quizScreen")));
    QVERIFY(awaitShown(app.window(), QStringLiteral("grid")));
    quiz->property("screenState").value<QuizScreenState *>()->go(count - 1);
    QCOMPARE(positionText(app.window()), QStringLiteral("Vraag %1 / %1").arg(count));
    // The question is said once the focus has moved to it, before the grid takes the focus.
    QTRY_VERIFY(app.window()->activeFocusItem()
        && app.window()
               ->activeFocusItem()
               ->property("modelData")
               .toString()
               .startsWith(QStringLiteral("Vraag %1 van").arg(count)));

    QList<QQuickItem *> cells;
    QTRY_VERIFY(
        (cells = allNamed(app.window()->contentItem(), QStringLiteral("gridCell"))).size() > 2);
    if (key == 0) {
        QVERIFY(click(cells.at(1)));
    } else {
        cells.at(1)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(app.window(), Qt::Key(key));
    }
    QCOMPARE(positionText(app.window()), QStringLiteral("Vraag 2 / %1").arg(count));
    QTest::keyClick(app.window(), Qt::Key_Right);
    QCOMPARE(positionText(app.window()), QStringLiteral("Vraag 3 / %1").arg(count));
    QVERIFY(!named(app.window(), QStringLiteral("dialogText")));
}

QTEST_MAIN(QuizJourneyTest)
#include "tst_quiz_journey.moc"
