// Walks the real application to its scores tab against the stand-in service and saves, at the
// narrow and the wide width, the results of both sites with their progress chart, the chart
// with a point picked by the keyboard, the delete dialog, the setup opened for the weakest
// subject and the demo's notice as PNG files, for a person to look at. Under the software
// renderer, and at other scales:
//
//     QT_QUICK_BACKEND=software [QT_SCALE_FACTOR=1.5] \
//         xvfb-run -a -s "-screen 0 1400x1000x24" build/tools/screenshots/scores_tour OUTPUT_FOLDER
#include "async/detach.h"
#include "screenshot_rig.h"
#include "ui_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

bool openScores(const ScreenshotRig &rig, const QString &shown)
{
    return click(rig.await(QStringLiteral("destination1"))) && rig.await(shown);
}

// A row's menu, open; closed again by the next width's preparation.
void openRowMenu(const ScreenshotRig &rig)
{
    QTest::keyClick(rig.window(), Qt::Key_Escape);
    click(rig.await(QStringLiteral("menuButton")));
    rig.await(QStringLiteral("deleteItem"));
}

// The dialog stays open across a change of width; it is opened where it is not.
void askToDelete(const ScreenshotRig &rig)
{
    if (named(rig.window(), QStringLiteral("confirmButton")))
        return;
    click(rig.await(QStringLiteral("menuButton")));
    click(rig.await(QStringLiteral("deleteItem")));
    rig.await(QStringLiteral("confirmButton"));
}

// The chart focused with the newest point but one highlighted, which its tip tells.
void pickOnChart(const ScreenshotRig &rig)
{
    rig.await(QStringLiteral("progressChart"))->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(rig.window(), Qt::Key_End);
    QTest::keyClick(rig.window(), Qt::Key_Left);
}

} // namespace

int main(int argc, char *argv[])
{
    ScreenshotRig rig(argc, argv, "scores_tour");
    if (!rig.start())
        return rig.fail("the window did not load");
    if (!rig.signInThroughForm(QStringLiteral("student@example.com"))
        || !rig.await(QStringLiteral("homeScreen")))
        return rig.fail("no home screen");

    if (!openScores(rig, QStringLiteral("scoresList")))
        return rig.fail("no scores");
    rig.shootAtEveryWidth(QStringLiteral("scores/results"));
    rig.shootAtEveryWidth(QStringLiteral("scores/chart"), [&rig] { pickOnChart(rig); });
    rig.shootAtEveryWidth(QStringLiteral("scores/row-menu"), [&rig] { openRowMenu(rig); });
    QTest::keyClick(rig.window(), Qt::Key_Escape);
    rig.shootAtEveryWidth(QStringLiteral("scores/delete"), [&rig] { askToDelete(rig); });
    QTest::keyClick(rig.window(), Qt::Key_Escape);
    if (!click(rig.await(QStringLiteral("practiseButton")))
        || !rig.await(QStringLiteral("setupScreen")))
        return rig.fail("no setup of the weakest subject");
    rig.shootAtEveryWidth(QStringLiteral("scores/practise"));
    if (!click(rig.await(QStringLiteral("backButton")))
        || !QTest::qWaitFor([&rig] { return !named(rig.window(), QStringLiteral("setupScreen")); }))
        return rig.fail("no way back from the setup");

    detach(rig.app().session().logout());
    if (!click(rig.await(QStringLiteral("demoButton"))) || !rig.await(QStringLiteral("homeScreen"))
        || !openScores(rig, QStringLiteral("demoNotice")))
        return rig.fail("no demo");
    rig.shootAtEveryWidth(QStringLiteral("scores/demo"));
    return 0;
}
