// Renders the quiz in the real application against the stand-in service and saves the views
// worth looking at as PNGs, for a person to compare with what the quiz should look like: an
// exercise after a wrong answer, the zoomed image, a timed exam with its question grid and marks,
// its overview before the hand-in, the clock in its last five minutes and its last minute,
// "Later verder?" on leaving, the grid's bottom sheet, the result of a hand-in with questions
// unanswered, and the result of an exam handed in by its clock.
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/tools/screenshots/quiz_shots OUTPUT_FOLDER
#include "api/api_client.h"
#include "async/detach.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screenshot_rig.h"
#include "support/hand_clock.h"
#include "support/task_outcome.h"
#include "ui_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

QuizScreenState *openQuiz(ScreenshotRig &rig, const StartedTest &test, const QString &product)
{
    detach(::openQuiz(*rig.app().scope().navigator(), test, product));
    QQuickItem *page = rig.await(QStringLiteral("quizScreen"));
    if (!page)
        return nullptr;
    // Keys go to the quiz once its arrival has ended.
    QTest::qWait(800);
    page->forceActiveFocus();
    return page->property("screenState").value<QuizScreenState *>();
}

// Scrolls the question to its end, where the verdict and the explanation stand.
void scrollQuestionToEnd(const ScreenshotRig &rig)
{
    QQuickItem *scroll = named(rig.window(), QStringLiteral("questionScroll"));
    auto *flickable = scroll ? scroll->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!flickable)
        return;
    const qreal end = flickable->property("contentHeight").toReal() - flickable->height();
    flickable->setProperty("contentY", qMax(0.0, end));
}

int keyForWrongAnswer(const Question &question)
{
    for (int position = 0; position < question.answers.size(); ++position) {
        if (question.answers.at(position).answerId != question.correctId())
            return Qt::Key_A + position;
    }
    return Qt::Key_A;
}

bool shootExercise(ScreenshotRig &rig)
{
    Session &session = rig.app().session();
    StartedTest exercise = waitForValue(session.api()->startExercise(101, { 21 }, 5));
    Question &first = exercise.questions.first();
    if (!first.imageUrl)
        first.imageUrl = rig.origin() + QStringLiteral("/images/main_verkeer.png");
    QuizScreenState *state = openQuiz(rig, exercise, QStringLiteral("Brisko Basis"));
    if (!state)
        return false;
    // In the window's opening size: the options in view, then the verdict as it appears.
    rig.shoot(QStringLiteral("quiz/image-question-1100x760"), 1100, 760);
    QTest::keyClick(rig.window(), Qt::Key(keyForWrongAnswer(first)));
    rig.shoot(QStringLiteral("quiz/image-verdict-1100x760"), 1100, 760);
    rig.shootAtEveryWidth(
        QStringLiteral("quiz/exercise-wrong-answer"), [&rig] { scrollQuestionToEnd(rig); });
    state->zoom(*first.imageUrl);
    rig.shootAtEveryWidth(QStringLiteral("quiz/zoom"));
    QTest::keyClick(rig.window(), Qt::Key_Escape);
    rig.app().scope().navigator()->popToFirst();
    QTest::qWait(800);
    return true;
}

bool shootExam(ScreenshotRig &rig)
{
    Session &session = rig.app().session();
    const StartedTest exam = waitForValue(session.api()->startExam(102, std::nullopt, true));
    QuizScreenState *state = openQuiz(rig, exam, QStringLiteral("Brisko Examentraining"));
    if (!state)
        return false;
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(rig.window(), Qt::Key_A);
        // Every other question marked for later, the last one shown among them.
        if (step % 2 != 0)
            QTest::keyClick(rig.window(), Qt::Key_M);
        QTest::keyClick(rig.window(), Qt::Key_Right);
    }
    rig.shootAtEveryWidth(QStringLiteral("quiz/exam-side-column"));
    state->finish();
    if (!rig.await(QStringLiteral("examOverviewScreen")))
        return false;
    rig.shootAtEveryWidth(QStringLiteral("quiz/exam-overview"));
    click(named(rig.window(), QStringLiteral("backToQuestionsButton")));
    if (!rig.await(QStringLiteral("quizScreen")))
        return false;
    // Within the last five minutes, with the warning's message.
    setHandClock(*state->clock(), BootClock().milliseconds() + (exam.maxTimeSeconds - 287) * 1000);
    state->clock()->tick();
    rig.shootAtEveryWidth(QStringLiteral("quiz/clock-five-minutes"));
    // Moved on to the last minute and held there, so every width shows the same second.
    setHandClock(*state->clock(), BootClock().milliseconds() + (exam.maxTimeSeconds - 47) * 1000);
    state->clock()->tick();
    rig.shootAtEveryWidth(QStringLiteral("quiz/clock-last-minute"));
    // Leaving a kept test with answers asks first.
    QTest::keyClick(rig.window(), Qt::Key_Escape);
    rig.shootAtEveryWidth(QStringLiteral("quiz/later-verder"));
    state->prompt()->answer(false);
    rig.window()->resize(480, 900);
    QTest::qWait(300);
    click(named(rig.window(), QStringLiteral("overviewButton")));
    rig.shoot(QStringLiteral("quiz/sheet-480"), 480);
    QTest::keyClick(rig.window(), Qt::Key_Escape);
    // Handed in through its overview with most questions unanswered: the result counts them
    // apart.
    state->finish();
    QQuickItem *overview = rig.await(QStringLiteral("examOverviewScreen"));
    if (!overview)
        return false;
    QTest::qWait(500);
    click(named(overview, QStringLiteral("handInButton")));
    if (!rig.await(QStringLiteral("resultScreen")))
        return false;
    QTest::qWait(800);
    rig.shootAtEveryWidth(QStringLiteral("quiz/result-unanswered"));
    rig.app().scope().navigator()->popToFirst();
    QTest::qWait(800);
    return true;
}

// A second exam whose time runs out: the clock hands it in, and the result says so.
bool shootTimeUp(ScreenshotRig &rig)
{
    Session &session = rig.app().session();
    const StartedTest exam = waitForValue(session.api()->startExam(102, std::nullopt, true));
    QuizScreenState *state = openQuiz(rig, exam, QStringLiteral("Brisko Examentraining"));
    if (!state)
        return false;
    QTest::keyClick(rig.window(), Qt::Key_A);
    setHandClock(*state->clock(), BootClock().milliseconds() + exam.maxTimeSeconds * 1000);
    state->clock()->tick();
    if (!rig.await(QStringLiteral("resultScreen")))
        return false;
    QTest::qWait(800);
    rig.shootAtEveryWidth(QStringLiteral("quiz/time-up-result"));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    ScreenshotRig rig(argc, argv, "quiz_shots");
    if (!rig.startSignedIn())
        return rig.fail("no home screen");
    if (!shootExercise(rig))
        return rig.fail("no exercise");
    if (!shootExam(rig))
        return rig.fail("no exam");
    return shootTimeUp(rig) ? 0 : rig.fail("no time-up");
}
