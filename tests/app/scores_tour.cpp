// Walks the real application to its scores tab against the stand-in service and saves, at the
// narrow and the wide width, the results of both sites, the delete dialog and the demo's
// notice as PNG files, for a person to look at.
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/tests/app/scores_tour OUTPUT_FOLDER
#include "app/veltora_app.h"
#include "state/detach.h"
#include "state/memory_credential_store.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

QQuickItem *awaitItem(QQuickWindow *window, const QString &name)
{
    QQuickItem *item = nullptr;
    QTest::qWaitFor([&] { return (item = named(window, name)) != nullptr; }, 10000);
    return item;
}

// Shows the scores tab at each width, waits for `shown`, runs `prepare` there and saves the
// window.
void shoot(QQuickWindow *window, const QString &folder, const QString &name, const QString &shown,
    const std::function<void()> &prepare = {})
{
    for (const int width : { 480, 1280 }) {
        window->resize(width, 900);
        QTest::qWait(300);
        click(named(window, QStringLiteral("destination1")));
        awaitItem(window, shown);
        if (prepare)
            prepare();
        QTest::qWait(1200);
        const QString path
            = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name).arg(width));
        window->grabWindow().save(path);
        std::printf("%s\n", qPrintable(path));
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

int fail(const char *step)
{
    std::fprintf(stderr, "scores_tour: %s\n", step);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    ServiceProcess service;
    VeltoraApp veltora(std::make_unique<MemoryCredentialStore>(), service.origin());
    if (!veltora.start())
        return fail("the window did not load");
    QQuickWindow *window = veltora.window();
    window->requestActivate();
    QTest::qWaitForWindowActive(window);

    if (!awaitItem(window, QStringLiteral("loginScreen"))
        || !type(named(window, QStringLiteral("emailField")), QStringLiteral("student@example.com"))
        || !type(named(window, QStringLiteral("passwordField")), QStringLiteral("oefenen"))
        || !click(named(window, QStringLiteral("signInButton")))
        || !awaitItem(window, QStringLiteral("homeScreen")))
        return fail("no home screen");
    const QString list = QStringLiteral("scoresList");
    shoot(window, folder, QStringLiteral("scores"), list);
    shoot(window, folder, QStringLiteral("scores-delete"), list, [window] {
        click(awaitItem(window, QStringLiteral("menuButton")));
        click(awaitItem(window, QStringLiteral("deleteItem")));
        awaitItem(window, QStringLiteral("confirmButton"));
    });

    detach(veltora.session().logout());
    if (!awaitItem(window, QStringLiteral("demoButton"))
        || !click(named(window, QStringLiteral("demoButton")))
        || !awaitItem(window, QStringLiteral("homeScreen")))
        return fail("no demo");
    shoot(window, folder, QStringLiteral("scores-demo"), QStringLiteral("demoNotice"));
    return 0;
}
