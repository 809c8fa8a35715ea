// Renders the quiz in the real application against the stand-in service and saves the views
// worth looking at as PNGs, for a person to compare with what the quiz should look like.
//
//     xvfb-run -a -s "-screen 0 1400x1000x24" build/tests/app/quiz_shots OUTPUT_FOLDER
#include "api/api_client.h"
#include "app/veltora_app.h"
#include "screens/quiz_screen_state.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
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

// Drives one application window through two quizzes and saves a picture at chosen moments. It
// signs in to a service process it starts itself, then shows an exercise with a wrong answer and a
// zoomed image, then an exam with several answers given and its clock moved near the end. Both
// quizzes go through the same navigator and window, so the first is popped before the second
// opens. Each picture also resizes the window, and that size stays for the steps after it.
Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// The boot clock moved on by a fixed amount.
class ShiftedClock : public ElapsedClock
{
public:
    explicit ShiftedClock(qint64 shift)
        : _shift(shift)
    {
    }
    qint64 milliseconds() const override { return BootClock().milliseconds() + _shift; }

private:
    qint64 _shift;
};

struct Shots
{
    QQuickWindow *window;
    QString folder;

    void shoot(const QString &name, int width) const
    {
        window->resize(width, 900);
        // Keeps the event loop running so the new size is laid out and drawn before the window is
        // grabbed.
        QTest::qWait(1200);
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        window->grabWindow().save(path);
        std::printf("%s\n", qPrintable(path));
    }

    QuizScreenState *open(VeltoraApp &app, const StartedTest &test) const
    {
        app.scope().navigator()->openQuiz(test, QStringLiteral("Rijbewijs B"));
        QTest::qWaitFor([this] { return named(window, QStringLiteral("quizScreen")) != nullptr; });
        QQuickItem *page = named(window, QStringLiteral("quizScreen"));
        page->forceActiveFocus();
        // The state is a child of the page, so the pointer is good only as long as that page
        // exists.
        return page->findChild<QuizScreenState *>();
    }
};

// Answer keys run from A by position: if the first answer is the correct one, the second gives
// Key_A + 1, which is B. With no wrong answer to find, it falls back to A.
int keyForWrongAnswer(const Question &question)
{
    for (int position = 0; position < question.answers.size(); ++position) {
        if (question.answers.at(position).answerId != question.correctId())
            return Qt::Key_A + position;
    }
    return Qt::Key_A;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2)
        return 2;
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Declared before the application, so it is destroyed after it.
    ServiceProcess service;
    VeltoraApp app(std::make_unique<MemoryCredentialStore>(), service.origin());
    app.start();
    QCoro::waitFor(
        app.session().login(QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
    const Shots shots { app.window(), QString::fromLocal8Bit(argv[1]) };
    QDir().mkpath(shots.folder);

    StartedTest exercise = QCoro::waitFor(app.session().api()->startExercise(101, { 21 }, 5));
    // Filled in before the quiz opens, because the zoom below dereferences this URL.
    if (!exercise.questions.first().imageUrl)
        exercise.questions.first().imageUrl
            = service.origin() + QStringLiteral("/images/main_verkeer.png");
    QuizScreenState *state = shots.open(app, exercise);
    QTest::keyClick(shots.window, Qt::Key(keyForWrongAnswer(exercise.questions.first())));
    shots.shoot(QStringLiteral("exercise-wrong-answer-1280"), 1280);
    shots.shoot(QStringLiteral("exercise-wrong-answer-480"), 480);
    state->zoom(*exercise.questions.first().imageUrl);
    shots.shoot(QStringLiteral("zoom-1280"), 1280);
    // The exam's page has the same object name, so the exercise's page must be gone before open()
    // looks it up.
    app.scope().navigator()->popToFirst();
    QTest::qWait(500);

    const StartedTest exam
        = QCoro::waitFor(app.session().api()->startExam(102, std::nullopt, true));
    state = shots.open(app, exam);
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(shots.window, Qt::Key_A);
        QTest::keyClick(shots.window, Qt::Key_Right);
    }
    shots.shoot(QStringLiteral("exam-side-column-1280"), 1280);
    // For a 1800-second exam the shift is 1,753,000 ms, which leaves 47 seconds less the time
    // already spent.
    state->setClock(std::make_unique<ShiftedClock>((exam.maxTimeSeconds - 47) * 1000));
    state->tick();
    shots.shoot(QStringLiteral("clock-last-minute-1280"), 1280);
    // Resized ahead of the click, so that the button is looked up and pressed in the narrow
    // layout.
    shots.window->resize(480, 900);
    QTest::qWait(300);
    click(named(shots.window, QStringLiteral("overviewButton")));
    shots.shoot(QStringLiteral("sheet-480"), 480);
    return 0;
}
