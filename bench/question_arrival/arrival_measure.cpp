// What the student feels when a long test arrives: through the real stand-in service (every
// subject filled up to 2,000 questions), an exercise of 2,000 questions is started the way the
// setup screen starts one and its quiz opened. Measured from the request: the longest stall of
// the UI thread (the longest gap between the beats of a 1 ms timer on it) until the frame that
// shows the whole page, including the parts made in slices after its first frame; and the time
// to the quiz's first frame. Several rounds; the median of each is printed.
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bench/question_arrival/arrival_measure [rounds]

#include "api/api_client.h"
#include "app/scene_graph_backend.h"
#include "app/veltora_app.h"
#include "measuring.h"
#include "screens/navigator.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/sample_sign_in.h"
#include "support/service_process.h"
#include "support/task_outcome.h"
#include "ui_driver.h"
#include "window_program.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

constexpr qint64 questionCount = 2000;

// Beats every millisecond on the UI thread; the longest gap between two beats is the longest
// time the thread could not answer the window.
class Heartbeat : public QObject
{
public:
    explicit Heartbeat(const QElapsedTimer &clock)
        : _clock(clock)
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(1);
        connect(
            &_timer, &QTimer::timeout, this, [this] { _beats.push_back(_clock.nsecsElapsed()); });
    }

    void start()
    {
        _beats = { _clock.nsecsElapsed() };
        _timer.start();
    }

    // The longest gap from the start to `end`, counting one still open at `end`.
    double longestGapUntil(qint64 end) const
    {
        qint64 longest = 0;
        qint64 last = _beats.front();
        for (const qint64 beat : _beats) {
            if (beat > end)
                break;
            longest = std::max(longest, beat - last);
            last = beat;
        }
        return std::max(longest, end - last) / 1e6;
    }

    // How long the thread had been busy at `moment`, and how long it stayed so after it.
    std::pair<double, double> busyAround(qint64 moment) const
    {
        const auto after = std::upper_bound(_beats.begin(), _beats.end(), moment);
        const qint64 before = after == _beats.begin() ? moment : *std::prev(after);
        const qint64 next = after == _beats.end() ? moment : *after;
        return { (moment - before) / 1e6, (next - moment) / 1e6 };
    }

    void stop() { _timer.stop(); }

private:
    const QElapsedTimer &_clock;
    QTimer _timer;
    std::vector<qint64> _beats;
};

struct Round
{
    double stall = 0;
    // The stall in which the finished records arrive, in two: before (their arrival) and after
    // (the quiz's state and page made).
    double beforePage = 0;
    double page = 0;
    double firstFrame = 0;
    double wholePage = 0;
};

QList<qint64> allSubjectIds(ApiClient *api, qint64 productId)
{
    const ProductSubjects subjects = waitForSuccess(api->subjects(productId));
    QList<qint64> ids;
    for (const MainSubject &main : subjects.mainSubjects) {
        for (const Subject &subject : main.subjects)
            ids.append(subject.subjectId);
    }
    return ids;
}

// As the setup screen does: the request, then the quiz with what arrived, noting the moment
// it arrived.
QCoro::Task<> startAndOpen(Session &session, SessionScope &scope, qint64 productId,
    QList<qint64> subjectIds, QString productName, const QElapsedTimer &clock, qint64 *arrived)
{
    const StartedTest test
        = co_await session.api()->startExercise(productId, subjectIds, questionCount);
    *arrived = clock.nsecsElapsed();
    if (test.questions.size() != questionCount)
        qFatal("expected %lld questions, got %lld", questionCount, qint64(test.questions.size()));
    QCoro::Task<> quiz = openQuiz(*scope.navigator(), test, productName);
    co_await std::move(quiz);
}

Round measureRound(VeltoraApp &app, const Product &product, const QList<qint64> &subjectIds)
{
    QQuickWindow *window = app.window();
    QElapsedTimer clock;
    clock.start();
    Heartbeat heartbeat(clock);
    // The quiz's first frame is the first one after its page was asked for; nothing walks the
    // item tree meanwhile, which would stall the thread being measured.
    bool pushed = false;
    qint64 arrived = -1;
    std::atomic<qint64> firstFrame = -1;
    // The first frame once nothing of the page is still being made.
    std::atomic<qint64> wholeFrame = -1;
    const QQmlIncubationController *incubation = window->incubationController();
    const QMetaObject::Connection push = QObject::connect(
        app.scope().navigator(), &Navigator::pushRequested, window, [&pushed] { pushed = true; });
    const QMetaObject::Connection frame = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            qint64 none = -1;
            if (!pushed)
                return;
            const qint64 now = clock.nsecsElapsed();
            firstFrame.compare_exchange_strong(none, now);
            none = -1;
            if (incubation->incubatingObjectCount() == 0)
                wholeFrame.compare_exchange_strong(none, now);
        },
        Qt::DirectConnection);
    heartbeat.start();
    QCoro::Task<> opening = startAndOpen(
        app.session(), app.scope(), product.productId, subjectIds, product.name, clock, &arrived);
    // An event loop that waits for frames; QTest::qWait would sleep between its rounds.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    while (wholeFrame < 0)
        frames.wait(50);
    QObject::disconnect(push);
    QObject::disconnect(frame);
    heartbeat.stop();
    const auto [beforePage, page] = heartbeat.busyAround(arrived);
    const Round round { heartbeat.longestGapUntil(wholeFrame), beforePage, page, firstFrame / 1e6,
        wholeFrame / 1e6 };
    if (!named(window, QStringLiteral("quizScreen")))
        qFatal("the quiz did not open");
    app.scope().navigator()->popToFirst();
    QTest::qWait(500);
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    SceneGraphBackend::choose();
    QGuiApplication application(argc, argv);
    useKitLooks();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    ServiceProcess service({ QStringLiteral("--question-pool"), QString::number(questionCount) });
    VeltoraApp app(std::make_unique<MemoryCredentialStore>(), service.origin());
    if (!app.start())
        return 1;
    app.window()->resize(1280, 900);
    signIn(app.session());
    const Product product = app.session().products().first();
    const QList<qint64> subjectIds = allSubjectIds(app.session().api(), product.productId);
    QTest::qWait(500);

    // Once first, so that loading the quiz page's types counts in no round.
    measureRound(app, product, subjectIds);
    std::vector<double> stalls;
    std::vector<double> beforePage;
    std::vector<double> page;
    std::vector<double> firstFrames;
    std::vector<double> wholePages;
    for (int round = 0; round < rounds; ++round) {
        const Round measured = measureRound(app, product, subjectIds);
        stalls.push_back(measured.stall);
        beforePage.push_back(measured.beforePage);
        page.push_back(measured.page);
        firstFrames.push_back(measured.firstFrame);
        wholePages.push_back(measured.wholePage);
    }
    std::printf(
        "longest UI-thread stall, %lld questions: %.1f ms\n", questionCount, median(stalls));
    std::printf("  the stall in which the records arrive: %.1f ms until they are there, %.1f ms "
                "after (the quiz's state and page made)\n",
        median(beforePage), median(page));
    std::printf("request to the quiz's first frame, %lld questions: %.1f ms; to the whole page: "
                "%.1f ms (medians of %d)\n",
        questionCount, median(firstFrames), median(wholePages), rounds);
    return 0;
}
