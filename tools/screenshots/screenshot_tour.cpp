// Walks the real application through its sign-in, home (with and without an open test kept from
// before) and setup screens against the stand-in service and saves each at the narrow and the
// wide width as a PNG, for a person to look at.
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/tools/screenshots/screenshot_tour OUTPUT_FOLDER
#include "api/api_client.h"
#include "screens/navigator.h"
#include "screens/screen_state.h"
#include "screens/session_scope.h"
#include "screenshot_rig.h"
#include "state/open_tests.h"
#include "state/session.h"
#include "ui_driver.h"

#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// Opens the setup screen with a product card's button and waits for its content.
bool openSetup(const ScreenshotRig &rig, const QString &button)
{
    if (!click(named(rig.window(), button)) || !rig.await(QStringLiteral("content")))
        return false;
    // Clicks land where the page is once its arrival has ended.
    QTest::qWait(800);
    return true;
}

// Back to the page below, once the page on top has gone.
void back(const ScreenshotRig &rig)
{
    click(named(rig.window(), QStringLiteral("backButton")));
    QTest::qWait(800);
}

// Keeps a timed mock exam of the student's first product with three answers and four minutes
// run, as a run the program was closed on.
bool keepOpenExam(ScreenshotRig &rig)
{
    Session &session = rig.app().session();
    OpenTests *kept = rig.app().scope().openTests();
    if (!kept || session.products().isEmpty())
        return false;
    const Product &product = session.products().constFirst();
    const StartedTest exam
        = QCoro::waitFor(session.api()->startExam(product.productId, std::nullopt, true));
    const QString owner = openTestOwnerOf(session);
    QCoro::waitFor(
        kept->begin(owner, exam, product.name, QDateTime::currentDateTimeUtc().addSecs(-4 * 60)));
    for (int index = 0; index < 3; ++index) {
        const Question &question = exam.questions.at(index);
        kept->choose(exam.testId, question.questionId, question.answers.constFirst().answerId);
    }
    kept->moveTo(exam.testId, 3);
    kept->recordTimeRun(exam.testId, 4 * 60 * 1000);
    QCoro::waitFor(kept->written());
    // As a quiz lets its run go: whoever shows it looks again.
    kept->hold(exam.testId);
    kept->release(exam.testId);
    return true;
}

// Throws the kept run away, so that what follows is as without one.
void forgetOpenExam(ScreenshotRig &rig)
{
    OpenTests *kept = rig.app().scope().openTests();
    QCoro::waitFor(kept->end(openTestOwnerOf(rig.app().session())));
}

bool signOut(const ScreenshotRig &rig)
{
    return click(named(rig.window(), QStringLiteral("railSignOutButton")))
        && click(rig.await(QStringLiteral("confirmButton")))
        && rig.await(QStringLiteral("loginScreen"));
}

} // namespace

int main(int argc, char *argv[])
{
    ScreenshotRig rig(argc, argv, "screenshot_tour");
    if (!rig.start())
        return rig.fail("the window did not load");
    QQuickWindow *window = rig.window();

    if (!rig.await(QStringLiteral("loginScreen")))
        return rig.fail("no login screen");
    rig.shootAtEveryWidth(QStringLiteral("login/login"));

    if (!rig.signInThroughForm(QStringLiteral("verlopen@example.com"))
        || !rig.await(QStringLiteral("orderButton")))
        return rig.fail("no sign-in error");
    rig.shootAtEveryWidth(QStringLiteral("login/login-error"));

    if (!rig.signInThroughForm(QStringLiteral("student@example.com"))
        || !rig.await(QStringLiteral("homeScreen")))
        return rig.fail("no home screen");
    rig.shootAtEveryWidth(QStringLiteral("home/home-account"));

    if (!openSetup(rig, QStringLiteral("practiseButton")))
        return rig.fail("no setup screen");
    click(named(window, QStringLiteral("expandButton")));
    click(named(window, QStringLiteral("subjectCheckBox")));
    rig.shootAtEveryWidth(QStringLiteral("setup/exercise"));
    // Scrolled to its end: the subjects without questions, and the summary beside them.
    rig.shootAtEveryWidth(QStringLiteral("setup/exercise-end"), [window] {
        QQuickItem *content = named(window, QStringLiteral("content"));
        content->setProperty(
            "contentY", qMax(0.0, content->property("contentHeight").toReal() - content->height()));
    });
    back(rig);
    if (!openSetup(rig, QStringLiteral("examButton")))
        return rig.fail("no exam setup");
    click(named(window, QStringLiteral("radioTile")));
    rig.shootAtEveryWidth(QStringLiteral("setup/exam"));
    back(rig);
    if (!keepOpenExam(rig) || !rig.await(QStringLiteral("openTestCard")))
        return rig.fail("no open test card");
    rig.shootAtEveryWidth(QStringLiteral("home/open-test"));
    // Its hand-in shows the exam's overview first, as the quiz's does.
    click(named(window, QStringLiteral("handInButton")));
    if (!rig.await(QStringLiteral("examOverviewScreen")))
        return rig.fail("no exam overview");
    rig.shootAtEveryWidth(QStringLiteral("home/open-test-hand-in"));
    rig.app().scope().navigator()->popToFirst();
    if (!rig.await(QStringLiteral("openTestCard")))
        return rig.fail("no open test card after the overview");
    forgetOpenExam(rig);
    click(named(window, QStringLiteral("railSignOutButton")));
    rig.shoot(QStringLiteral("home/home-account-sign-out-1280"), 1280);
    QTest::keyClick(window, Qt::Key_Escape);

    if (!signOut(rig) || !click(named(window, QStringLiteral("demoButton")))
        || !rig.await(QStringLiteral("homeScreen")))
        return rig.fail("no demo");
    rig.shootAtEveryWidth(QStringLiteral("home/home-demo"));
    return 0;
}
