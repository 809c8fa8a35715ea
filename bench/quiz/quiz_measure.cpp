// Measures the quiz page in the real application window: the time from opening a
// run to its first frame for 5, 200 and 2,000 questions; the CPU time of a clock tick with the
// frame it causes against a frame with nothing changed, and how many bindings follow the clock;
// the time from a key choosing an answer to the frame that shows the verdict; and the time from
// a change of the text size to the frame that shows the page laid out anew, for 200 questions
// beside 5 (the like-for-like floor: the same page with a grid of five).
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bench/quiz/quiz_measure [rounds]

#include "app/veltora_app.h"
#include "measuring.h"
#include "quiz_samples.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/quiz/quiz_screen_state.h"
#include "state/memory_credential_store.h"
#include "support/hand_clock.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// Exposes how many connections a signal has: each is one binding that re-runs.
class ReceiverCount : public QObject
{
public:
    static int of(const QObject *object, const char *signal)
    {
        return static_cast<const ReceiverCount *>(object)->receivers(signal);
    }
};

double cpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

bool nextFrame(QQuickWindow *window)
{
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return swapped.wait(2000);
}

QuizScreenState *openQuiz(VeltoraApp &app, const StartedTest &test, double *milliseconds)
{
    QQuickWindow *window = app.window();
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    QElapsedTimer timer;
    timer.start();
    openQuiz(*app.scope().navigator(), test, QStringLiteral("Rijbewijs B"));
    QQuickItem *page = nullptr;
    while (!page || swapped.isEmpty()) {
        if (!page)
            page = named(window, QStringLiteral("quizScreen"));
        if (swapped.isEmpty())
            swapped.wait(1000);
    }
    *milliseconds = timer.nsecsElapsed() / 1e6;
    page->forceActiveFocus();
    return page->property("screenState").value<QuizScreenState *>();
}

void closeQuiz(VeltoraApp &app)
{
    app.scope().navigator()->popToFirst();
    QTest::qWait(300);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    VeltoraApp app(std::make_unique<MemoryCredentialStore>(), QStringLiteral("http://127.0.0.1:9"));
    if (!app.start())
        return 1;
    app.window()->resize(1280, 900);
    // The window's shortcuts (the text size) take keys only while it is active.
    app.window()->requestActivate();
    if (!QTest::qWaitForWindowActive(app.window()))
        return 1;
    QTest::qWait(500);

    // Once first, so that loading the page's types counts against none of the sizes.
    double warmUp = 0;
    openQuiz(app, sampleTest(QStringLiteral("exam"), 5, 3600), &warmUp);
    closeQuiz(app);

    std::printf("push to first frame (median of %d)\n", rounds);
    double base = 0;
    for (const int count : { 5, 200, 2000 }) {
        const StartedTest test = sampleTest(QStringLiteral("exam"), count, 3600);
        std::vector<double> times;
        for (int round = 0; round < rounds; ++round) {
            double milliseconds = 0;
            openQuiz(app, test, &milliseconds);
            times.push_back(milliseconds);
            closeQuiz(app);
        }
        const double value = median(times);
        if (count == 5)
            base = value;
        std::printf("  %5d questions: %7.2f ms  ratio %.2f\n", count, value, value / base);
    }

    double opened = 0;
    QuizScreenState *state = openQuiz(app, sampleTest(QStringLiteral("exam"), 2000, 3600), &opened);
    // From the boot clock's reading on, moved only by the loop.
    HandClock *stepped = setHandClock(*state->clock(), BootClock().milliseconds());
    QTest::qWait(300);
    std::vector<double> idle;
    std::vector<double> ticks;
    for (int round = 0; round < rounds * 5; ++round) {
        double start = cpuMilliseconds();
        nextFrame(app.window());
        idle.push_back(cpuMilliseconds() - start);
        stepped->advance(1000);
        start = cpuMilliseconds();
        state->clock()->tick();
        nextFrame(app.window());
        ticks.push_back(cpuMilliseconds() - start);
    }
    std::printf("clock tick with its frame: %.3f ms CPU, frame with nothing changed: %.3f ms CPU, "
                "ratio %.2f\n",
        median(ticks), median(idle), median(ticks) / median(idle));
    std::printf("bindings that follow the clock: %d\n",
        ReceiverCount::of(state->clock(), SIGNAL(remainingChanged())));
    closeQuiz(app);

    state = openQuiz(app, sampleTest(QStringLiteral("exercise"), 200, 0), &opened);
    QTest::qWait(300);
    std::vector<double> verdicts;
    for (int round = 0; round < rounds; ++round) {
        state->go(round);
        nextFrame(app.window());
        QSignalSpy swapped(app.window(), &QQuickWindow::frameSwapped);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(app.window(), Qt::Key_B);
        swapped.wait(2000);
        verdicts.push_back(timer.nsecsElapsed() / 1e6);
        if (!state->revealed())
            return 2;
    }
    std::printf("key to verdict frame: %.2f ms (median of %d)\n", median(verdicts), rounds);
    closeQuiz(app);

    for (const int count : { 5, 200 }) {
        openQuiz(app, sampleTest(QStringLiteral("exam"), count, 3600), &opened);
        QTest::qWait(300);
        std::vector<double> changes;
        // Up through every step and down again, by the keys.
        for (int round = 0; round < rounds; ++round) {
            for (const Qt::Key key :
                { Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus,
                    Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus }) {
                nextFrame(app.window());
                QSignalSpy swapped(app.window(), &QQuickWindow::frameSwapped);
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(app.window(), key, Qt::ControlModifier);
                swapped.wait(2000);
                changes.push_back(timer.nsecsElapsed() / 1e6);
            }
        }
        if (app.textSize().percent() != 100)
            return 3;
        std::printf("text size change to its frame, %d questions: %.2f ms (median of %zu)\n", count,
            median(changes), changes.size());
        closeQuiz(app);
    }
    return 0;
}
