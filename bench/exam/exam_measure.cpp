// Measures a mock exam of 2,000 questions in the real application window: marking a question
// (the M key) to the frame that shows it, beside a frame with nothing changed; and the overview
// page before the hand-in, from "Ronde afronden" to its first frame, beside the quiz page's own
// push to its first frame with the same grid.
//
//   xvfb-run -a -s "-screen 0 1400x1000x24" build/bench/exam/exam_measure [rounds]

#include "app/veltora_app.h"
#include "measuring.h"
#include "quiz_samples.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/quiz/quiz_screen_state.h"
#include "state/memory_credential_store.h"
#include "ui_driver.h"
#include "window_program.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

constexpr int questions = 2000;
constexpr const char *program = "exam_measure";

// Milliseconds from `act` to the first frame after it once `ready` holds.
double toFrame(
    QQuickWindow *window, const std::function<void()> &act,
    const std::function<bool()> &ready = [] { return true; })
{
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    QElapsedTimer timer;
    timer.start();
    act();
    while (!ready() || swapped.isEmpty()) {
        if (!ready())
            swapped.clear();
        swapped.wait(1000);
    }
    return timer.nsecsElapsed() / 1e6;
}

void settle()
{
    QTest::qWait(300);
}

QuizScreenState *openExam(VeltoraApp &app, double *milliseconds)
{
    QQuickWindow *window = app.window();
    const StartedTest test = sampleTest(QStringLiteral("exam"), questions, 3600);
    QQuickItem *page = nullptr;
    *milliseconds = toFrame(
        window, [&] { openQuiz(*app.scope().navigator(), test, QStringLiteral("Rijbewijs B")); },
        [&] { return (page = named(window, QStringLiteral("quizScreen"))) != nullptr; });
    page->forceActiveFocus();
    return page->property("screenState").value<QuizScreenState *>();
}

void closeAll(VeltoraApp &app)
{
    app.scope().navigator()->popToFirst();
    settle();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    useKitLooks();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    VeltoraApp app(std::make_unique<MemoryCredentialStore>(), QStringLiteral("http://127.0.0.1:9"));
    if (!app.start())
        return failedAt(program, "the window did not load");
    QQuickWindow *window = app.window();
    window->resize(1280, 900);
    settle();

    // Once first, so that loading the pages' types counts against neither.
    double opened = 0;
    QuizScreenState *state = openExam(app, &opened);
    state->finish();
    settle();
    closeAll(app);

    std::vector<double> quizPages;
    std::vector<double> overviews;
    for (int round = 0; round < rounds; ++round) {
        state = openExam(app, &opened);
        quizPages.push_back(opened);
        settle();
        overviews.push_back(toFrame(
            window, [state] { state->finish(); },
            [window] { return named(window, QStringLiteral("examOverviewScreen")) != nullptr; }));
        closeAll(app);
    }
    std::printf("%d questions, to the first frame (median of %d):\n", questions, rounds);
    std::printf("  quiz page with its grid: %7.2f ms\n", median(quizPages));
    std::printf("  overview page:           %7.2f ms  ratio %.2f\n", median(overviews),
        median(overviews) / median(quizPages));

    state = openExam(app, &opened);
    settle();
    std::vector<double> marks;
    std::vector<double> floor;
    for (int round = 0; round < rounds * 5; ++round) {
        state->go(round);
        settle();
        floor.push_back(toFrame(window, [window] { window->update(); }));
        const bool before = state->marked();
        marks.push_back(toFrame(window, [window] { QTest::keyClick(window, Qt::Key_M); }));
        if (state->marked() == before)
            return failedAt(program, "M marked nothing");
    }
    std::printf("M to the frame with the mark: %.2f ms, a frame with nothing changed: %.2f ms "
                "(medians of %d)\n",
        median(marks), median(floor), rounds * 5);
    return 0;
}
