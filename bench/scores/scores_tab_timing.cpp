// One run of the scores tab measurement: signs in on the given service through the automatic
// sign-in, waits on the home screen, then chooses "Scores" with a click and waits for the
// list's first frame. Prints, one per line:
//   home-peak KIB       peak memory with the home screen alone
//   scores-frame MS     from the mouse press on "Scores" to the first frame that shows the list
//   scores-peak KIB     peak memory once the list is shown
//   fetch-floor MS      the same two results requests alone, without any view
// and, unless the chart is hidden, how often the progress chart painted:
//   first-paints N      until the tab has settled
//   refresh-paints N    from a refresh until the reloaded tab has settled
//
//     scores_tab_timing ORIGIN EMAIL PASSWORD [--hide-chart]
//
// --hide-chart hides the progress card before its first frame, so that the same build shows
// the tab without the chart.
#include "api/api_client.h"
#include "app/scene_graph_backend.h"
#include "app/veltora_app.h"
#include "async/detach.h"
#include "measuring.h"
#include "screens/home/progress_chart_painter.h"
#include "screens/home/scores_tab_state.h"
#include "ui_driver.h"
#include "window_program.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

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

// Hides the progress card, or counts the chart's paints, from the frame in which it first
// shows; the chart may paint on the render thread.
class ChartWatch
{
public:
    ChartWatch(QQuickWindow *window, bool hide)
    {
        const QString name
            = hide ? QStringLiteral("progressCard") : QStringLiteral("progressChart");
        _found = QObject::connect(window, &QQuickWindow::afterAnimating, window, [=, this] {
            QQuickItem *item = named(window, name);
            if (!item)
                return;
            QObject::disconnect(_found);
            if (hide)
                item->setVisible(false);
            else
                QObject::connect(
                    qobject_cast<ProgressChartPainter *>(item), &ProgressChartPainter::painted,
                    item, [this] { ++_paints; }, Qt::DirectConnection);
        });
    }

    // The paints since the last call.
    int takePaints() { return _paints.exchange(0); }

private:
    QMetaObject::Connection _found;
    std::atomic<int> _paints = 0;
};

// Reloads the tab as a pull-down or F5 does; true once the reloaded list shows.
bool refresh(QQuickWindow *window)
{
    QQuickItem *tab = named(window, QStringLiteral("scoresTab"));
    auto *scores = tab ? tab->findChild<ScoresTabState *>(QStringLiteral("scoresState")) : nullptr;
    if (!scores)
        return false;
    scores->reload();
    return scores->loadState().loading()
        && QTest::qWaitFor([&] { return scores->loadState().ready(); }, 30000)
        && awaitItem(window, QStringLiteral("scoresList"));
}

// Starts `clock` when the click reaches the window: click() first has the window draw a frame,
// which is no part of choosing the tab.
class PressClock : public QObject
{
public:
    explicit PressClock(QElapsedTimer &clock)
        : _clock(clock)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            _clock.start();
        return false;
    }

private:
    QElapsedTimer &_clock;
};

constexpr char program[] = "scores_tab_timing";

} // namespace

int main(int argc, char *argv[])
{
    // The renderer the program picks on this machine, which draws the spinner while the
    // results come.
    SceneGraphBackend::choose();
    QGuiApplication application(argc, argv);
    if (argc < 4)
        return failedAt(program, "usage: scores_tab_timing ORIGIN EMAIL PASSWORD [--hide-chart]");
    const bool hideChart = argc > 4 && std::strcmp(argv[4], "--hide-chart") == 0;
    const std::unique_ptr<VeltoraApp> app = appSignedInAs(QString::fromLocal8Bit(argv[1]),
        QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    VeltoraApp &veltora = *app;
    if (!veltora.start())
        return failedAt(program, "the window did not load");
    QQuickWindow *window = veltora.window();
    window->resize(1280, 900);
    if (!awaitItem(window, QStringLiteral("homeScreen")))
        return failedAt(program, "no home screen");
    QTest::qWait(1000);
    std::printf("home-peak %lld\n", peakMemoryKib());

    ChartWatch chart(window, hideChart);
    QElapsedTimer clock;
    qint64 shownAt = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        QQuickItem *list = named(window, QStringLiteral("scoresList"));
        if (shownAt < 0 && list && list->property("count").toInt() > 0)
            shownAt = clock.nsecsElapsed();
    });
    QQuickItem *scores = named(window, QStringLiteral("destination1"));
    PressClock pressed(clock);
    window->installEventFilter(&pressed);
    clock.start();
    if (!click(scores))
        return failedAt(program, "no Scores destination");
    if (!QTest::qWaitFor([&] { return shownAt >= 0; }, 30000))
        return failedAt(program, "the list never showed");
    std::printf("scores-frame %.1f\n", shownAt / 1e6);
    QTest::qWait(1000);
    std::printf("scores-peak %lld\n", peakMemoryKib());
    std::printf("fetch-floor %.1f\n", fetchFloorMs(veltora.session()));
    if (hideChart)
        return 0;
    std::printf("first-paints %d\n", chart.takePaints());
    if (!refresh(window))
        return failedAt(program, "the list did not come back after a refresh");
    QTest::qWait(1000);
    std::printf("refresh-paints %d\n", chart.takePaints());
    return 0;
}
