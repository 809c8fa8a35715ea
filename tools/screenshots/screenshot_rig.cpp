/*
 * Starts the application against its service, finds items in its window by polling, and saves that
 * window as PNGs. Construction prepares everything the window needs; start() must come before the
 * calls that look for items or save, since they work on the window it opens. Failures come back as
 * false or null, which the tools turn into an exit code through fail().
 */
#include "screenshot_rig.h"

#include "state/memory_credential_store.h"
#include "support/task_outcome.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

const QList<int> widths = { 480, 1280, 1920 };
const int usualHeight = 900;

// The application's style and fonts are set before its window is made.
QString preparedFolder(int argc, char **argv)
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
}

} // namespace

// Members initialise in the header's order: the application first, so Qt has taken its own options
// out of argc and argv before argv[1] is read as the folder, and the service before the app that
// needs its origin.
ScreenshotRig::ScreenshotRig(int &argc, char **argv, const char *toolName)
    : _application(argc, argv)
    , _toolName(toolName)
    , _folder(preparedFolder(argc, argv))
    , _app(std::make_unique<MemoryCredentialStore>(), _service.origin(), _journal.path())
{
}

bool ScreenshotRig::start()
{
    if (!_app.start())
        return false;
    window()->requestActivate();
    return QTest::qWaitForWindowActive(window());
}

QQuickWindow *ScreenshotRig::window() const
{
    return _app.window();
}

QQuickItem *ScreenshotRig::await(const QString &name) const
{
    QQuickItem *item = nullptr;
    return QTest::qWaitFor([&] { return (item = named(window(), name)) != nullptr; }, 10000)
        ? item
        : nullptr;
}

bool ScreenshotRig::signInThroughForm(const QString &email) const
{
    // True means only that the form was filled in and clicked; the caller awaits the screen that
    // should follow.
    return await(QStringLiteral("emailField"))
        && type(named(window(), QStringLiteral("emailField")), email)
        && type(named(window(), QStringLiteral("passwordField")), QStringLiteral("oefenen"))
        && click(named(window(), QStringLiteral("signInButton")));
}

bool ScreenshotRig::startSignedIn()
{
    if (!start())
        return false;
    waitForValue(
        _app.session().login(QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
    return await(QStringLiteral("homeScreen")) != nullptr;
}

void ScreenshotRig::shoot(const QString &name, int width, int height) const
{
    window()->resize(width, height);
    // Long enough for network images to arrive and pages to finish their transitions.
    QTest::qWait(1500);
    const QString path = QDir(_folder).filePath(name + QStringLiteral(".png"));
    // Saving creates no folders, so "quiz/zoom-480" needs "quiz" made first.
    QDir().mkpath(QFileInfo(path).path());
    window()->grabWindow().save(path);
    std::printf("%s\n", qPrintable(path));
}

void ScreenshotRig::shootAtEveryWidth(
    const QString &name, const std::function<void()> &prepare) const
{
    for (const int width : widths) {
        window()->resize(width, usualHeight);
        QTest::qWait(300);
        // Runs once per width on whatever the previous width left open, so it must bear repeating.
        if (prepare)
            prepare();
        shoot(QStringLiteral("%1-%2").arg(name).arg(width), width, usualHeight);
    }
}

int ScreenshotRig::fail(const char *step) const
{
    std::fprintf(stderr, "%s: %s\n", _toolName, step);
    return 1;
}
