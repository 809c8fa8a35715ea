// Walks the real application through its sign-in, home and setup screens against the stand-in
// service and saves each at the narrow and the wide width as a PNG, for a person to look at.
//
//     xvfb-run -a -s "-screen 0 1600x1200x24" build/tests/app/screenshot_tour OUTPUT_FOLDER
#include "app/veltora_app.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/service_process.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

const QList<int> widths = { 480, 1280 };

class Tour
{
public:
    Tour(QQuickWindow *window, QString folder)
        : _window(window)
        , _folder(std::move(folder))
    {
    }

    // Waits for the item named so; false after ten seconds without it.
    bool await(const QString &name) const
    {
        return QTest::qWaitFor([this, &name] { return named(_window, name) != nullptr; }, 10000);
    }

    void shootAtEveryWidth(const QString &name) const
    {
        for (int width : widths)
            shoot(QStringLiteral("%1-%2").arg(name).arg(width), width);
    }

    void shoot(const QString &name, int width) const
    {
        _window->resize(width, 900);
        // Long enough for the hero image to arrive and fade in.
        QTest::qWait(1500);
        const QString path = QDir(_folder).filePath(name + QStringLiteral(".png"));
        _window->grabWindow().save(path);
        std::printf("%s\n", qPrintable(path));
    }

    bool signIn(const QString &email) const
    {
        return type(named(_window, QStringLiteral("emailField")), email)
            && type(named(_window, QStringLiteral("passwordField")), QStringLiteral("oefenen"))
            && click(named(_window, QStringLiteral("signInButton")));
    }

    // Opens the setup screen with a product card's button and waits for its content.
    bool openSetup(const QString &button) const
    {
        if (!click(named(_window, button)) || !await(QStringLiteral("content")))
            return false;
        // Clicks land where the page is once its arrival has ended.
        QTest::qWait(800);
        return true;
    }

    // Back to the page below, once the page on top has gone.
    void back() const
    {
        click(named(_window, QStringLiteral("backButton")));
        QTest::qWait(800);
    }

    bool signOut() const
    {
        if (!click(named(_window, QStringLiteral("railSignOutButton"))))
            return false;
        QQuickItem *confirm = nullptr;
        QTest::qWaitFor([this, &confirm] {
            confirm = named(_window, QStringLiteral("confirmButton"));
            return confirm != nullptr;
        });
        return click(confirm) && await(QStringLiteral("loginScreen"));
    }

private:
    QQuickWindow *_window;
    QString _folder;
};

int fail(const char *step)
{
    std::fprintf(stderr, "screenshot_tour: %s\n", step);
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
    const Tour tour(window, folder);

    if (!tour.await(QStringLiteral("loginScreen")))
        return fail("no login screen");
    tour.shootAtEveryWidth(QStringLiteral("login"));

    if (!tour.signIn(QStringLiteral("verlopen@example.com"))
        || !tour.await(QStringLiteral("orderButton")))
        return fail("no sign-in error");
    tour.shootAtEveryWidth(QStringLiteral("login-error"));

    if (!tour.signIn(QStringLiteral("student@example.com"))
        || !tour.await(QStringLiteral("homeScreen")))
        return fail("no home screen");
    tour.shootAtEveryWidth(QStringLiteral("home-account"));

    if (!tour.openSetup(QStringLiteral("practiseButton")))
        return fail("no setup screen");
    click(named(window, QStringLiteral("expandButton")));
    click(named(window, QStringLiteral("subjectCheckBox")));
    tour.shootAtEveryWidth(QStringLiteral("setup-exercise"));
    tour.back();
    if (!tour.openSetup(QStringLiteral("examButton")))
        return fail("no exam setup");
    click(named(window, QStringLiteral("radioTile")));
    tour.shootAtEveryWidth(QStringLiteral("setup-exam"));
    tour.back();
    click(named(window, QStringLiteral("railSignOutButton")));
    tour.shoot(QStringLiteral("home-account-sign-out-1280"), 1280);
    QTest::keyClick(window, Qt::Key_Escape);

    if (!tour.signOut() || !click(named(window, QStringLiteral("demoButton")))
        || !tour.await(QStringLiteral("homeScreen")))
        return fail("no demo");
    tour.shootAtEveryWidth(QStringLiteral("home-demo"));
    return 0;
}
