// The program's application, as the kill test's child: on the real keyring and a journal
// folder, it signs the sample student in, starts a timed mock exam and answers its first
// questions by keyboard, marking every other one for later, then (with "hand-in") hands in, and
// says on its standard output what it did before it waits to be killed, with the time each
// question it left was on screen; with "resume" it takes up the kept test from its card instead:
//
//     kept_test_child ORIGIN JOURNAL_FOLDER COUNT answer|hand-in|resume
//     -> "READY <testId> <index> <questionId>:<answerId> ... m<markedQuestionId> ...
//         t<questionId>:<milliseconds> ..."
#include "api/api_client.h"
#include "app/veltora_app.h"
#include "screens/quiz/quiz_opener.h"
#include "screens/quiz/quiz_screen_state.h"
#include "state/keychain_credential_store.h"
#include "state/open_tests.h"
#include "support/task_outcome.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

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

QQuickItem *await(QQuickWindow *window, const QString &name)
{
    QQuickItem *item = nullptr;
    return QTest::qWaitFor([&] { return (item = named(window, name)) != nullptr; }, 20000)
        ? item
        : nullptr;
}

// Presses `key` until `done` holds: keys reach the quiz only once its page has arrived.
bool pressUntil(QQuickWindow *window, Qt::Key key, const std::function<bool()> &done)
{
    return QTest::qWaitFor(
        [&] {
            if (!done())
                QTest::keyClick(window, key);
            return done();
        },
        20000);
}

int fail(const char *what)
{
    std::fprintf(stderr, "kept_test_child: %s\n", what);
    return 1;
}

// Takes up the kept test from its card, and waits on its quiz to be killed.
int resume(VeltoraApp &app, QGuiApplication &application)
{
    QQuickItem *button = await(app.window(), QStringLiteral("resumeButton"));
    if (!button || !click(button))
        return fail("no Verder");
    QQuickItem *page = await(app.window(), QStringLiteral("quizScreen"));
    if (!page)
        return fail("no quiz");
    auto *quiz = page->property("screenState").value<QuizScreenState *>();
    waitForValue(app.scope().openTests()->written());
    std::printf("READY %lld %d\n", quiz->test().testId, quiz->index());
    std::fflush(stdout);
    return application.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 5)
        return fail("wants ORIGIN JOURNAL_FOLDER COUNT answer|hand-in|resume");
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    VeltoraApp app(std::make_unique<KeychainCredentialStore>(), QString::fromLocal8Bit(argv[1]),
        QString::fromLocal8Bit(argv[2]));
    if (!app.start())
        return fail("no window");
    Session &session = app.session();
    if (!QTest::qWaitFor([&] { return !session.restoring(); }, 20000))
        return fail("still restoring");
    waitForValue(session.login(QStringLiteral("student@example.com"), QStringLiteral("oefenen")));
    if (qstrcmp(argv[4], "resume") == 0)
        return resume(app, application);
    const StartedTest test = waitForValue(session.api()->startExam(102, std::nullopt, true));
    openQuiz(*app.scope().navigator(), test, QStringLiteral("Brisko Examentraining"));
    QQuickItem *page = await(app.window(), QStringLiteral("quizScreen"));
    if (!page)
        return fail("no quiz");
    auto *quiz = page->property("screenState").value<QuizScreenState *>();
    page->forceActiveFocus();
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    for (int question = 0; question < count; ++question) {
        const bool answered = pressUntil(app.window(), Qt::Key(Qt::Key_A + question % 3),
            [&] { return quiz->run().answers().size() == question + 1; });
        const bool marked = question % 2 != 0
            || pressUntil(app.window(), Qt::Key_M, [&] { return quiz->marked(); });
        if (!answered || !marked
            || !pressUntil(app.window(), Qt::Key_Right, [&] { return quiz->index() > question; }))
            return fail("the quiz takes no keys");
    }
    if (qstrcmp(argv[4], "hand-in") == 0) {
        quiz->finish();
        QQuickItem *overview = awaitPage(app.window(), QStringLiteral("examOverviewScreen"));
        if (!overview || !click(named(overview, QStringLiteral("handInButton"))))
            return fail("no overview before the hand-in");
        // The hand-in has begun: its requests go out before the kill.
        if (!quiz->busy())
            return fail("Inleveren did not hand in");
        if (!QTest::qWaitFor([&] { return !quiz->busy(); }, 20000))
            return fail("the hand-in does not end");
    }
    waitForValue(app.scope().openTests()->written());

    QString said = QStringLiteral("READY %1 %2").arg(test.testId).arg(quiz->index());
    const QHash<qint64, qint64> &answers = quiz->run().answers();
    for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer)
        said += QStringLiteral(" %1:%2").arg(answer.key()).arg(answer.value());
    for (const qint64 questionId : quiz->run().marked())
        said += QStringLiteral(" m%1").arg(questionId);
    const QHash<qint64, qint64> spent = quiz->timesSpent();
    for (auto time = spent.cbegin(); time != spent.cend(); ++time) {
        if (time.key() != quiz->run().current().questionId)
            said += QStringLiteral(" t%1:%2").arg(time.key()).arg(time.value());
    }
    std::printf("%s\n", qPrintable(said));
    std::fflush(stdout);
    return application.exec();
}
