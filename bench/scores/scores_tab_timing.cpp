// One run of the scores tab measurement: signs in on the given service through the automatic
// sign-in, waits on the home screen, then chooses "Scores" with a click and waits for the
// list's first frame. Prints, one per line:
//   home-peak KIB       peak memory with the home screen alone
//   scores-frame MS     from the click to the first frame that shows the list
//   scores-peak KIB     peak memory once the list is shown
//   fetch-floor MS      the same two results requests alone, without any view
//
//     scores_tab_timing ORIGIN EMAIL PASSWORD
#include "api/api_client.h"
#include "app/veltora_app.h"
#include "state/detach.h"
#include "state/memory_credential_store.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

qint64 peakMemoryKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

bool awaitItem(QQuickWindow *window, const QString &name)
{
    return QTest::qWaitFor([&] { return named(window, name) != nullptr; }, 30000);
}

// Both sites at once, as the tab asks them, and nothing else.
double fetchFloorMs(Session &session)
{
    QElapsedTimer clock;
    clock.start();
    int open = 0;
    for (const qint64 siteId : session.siteIds()) {
        ++open;
        detach([](ApiClient *api, qint64 site, int *left) -> QCoro::Task<> {
            co_await api->results(site);
            --*left;
        }(session.api(), siteId, &open));
    }
    if (!QTest::qWaitFor([&] { return open == 0; }, 30000))
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

int fail(const char *step)
{
    std::fprintf(stderr, "scores_tab_timing: %s\n", step);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 4)
        return fail("usage: scores_tab_timing ORIGIN EMAIL PASSWORD");
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    auto store = std::make_unique<MemoryCredentialStore>();
    store->setEntry(QStringLiteral("vt_email"), QString::fromLocal8Bit(argv[2]));
    store->setEntry(QStringLiteral("vt_password"), QString::fromLocal8Bit(argv[3]));
    VeltoraApp veltora(std::move(store), QString::fromLocal8Bit(argv[1]));
    if (!veltora.start())
        return fail("the window did not load");
    QQuickWindow *window = veltora.window();
    window->resize(1280, 900);
    if (!awaitItem(window, QStringLiteral("homeScreen")))
        return fail("no home screen");
    QTest::qWait(1000);
    std::printf("home-peak %lld\n", peakMemoryKib());

    QElapsedTimer clock;
    qint64 shownAt = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        QQuickItem *list = named(window, QStringLiteral("scoresList"));
        if (shownAt < 0 && list && list->property("count").toInt() > 0)
            shownAt = clock.nsecsElapsed();
    });
    QQuickItem *scores = named(window, QStringLiteral("destination1"));
    clock.start();
    if (!click(scores))
        return fail("no Scores destination");
    if (!QTest::qWaitFor([&] { return shownAt >= 0; }, 30000))
        return fail("the list never showed");
    std::printf("scores-frame %.1f\n", shownAt / 1e6);
    QTest::qWait(1000);
    std::printf("scores-peak %lld\n", peakMemoryKib());
    std::printf("fetch-floor %.1f\n", fetchFloorMs(veltora.session()));
    return 0;
}
