#include "api/api_client.h"
#include "app/veltora_app.h"
#include "screens/home/open_test_state.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_screen_state.h"
#include "state/keychain_credential_store.h"
#include "support/service_process.h"
#include "support/task_outcome.h"
#include "ui_driver.h"
#include "widgets/fonts.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

namespace {

// What the child said it did before it was killed.
struct Said
{
    qint64 testId = 0;
    int index = 0;
    QHash<qint64, qint64> answers;
};

// The child's "READY ..." line, once its output has it.
std::optional<Said> readSaid(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() < 3 || words.constFirst() != "READY" || !output.endsWith('\n'))
            continue;
        Said said { words.at(1).toLongLong(), words.at(2).toInt(), {} };
        for (const QByteArray &word : words.mid(3)) {
            const QList<QByteArray> pair = word.split(':');
            said.answers.insert(pair.at(0).toLongLong(), pair.at(1).toLongLong());
        }
        return said;
    }
    return std::nullopt;
}

} // namespace

// The open test survives a killed program: a child process answers part of a timed exam on the
// real keyring and a journal, and is killed with SIGKILL; the application started again on the
// same keyring and journal shows the open test, takes it up on the same question with the same
// answers, and hands in every answer.
class KeptTestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedProgramLosesNoAnswer_data();
    void killedProgramLosesNoAnswer();

private:
    QQuickItem *waitFor(QQuickWindow *window, const QString &name);
};

void KeptTestTest::initTestCase()
{
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

QQuickItem *KeptTestTest::waitFor(QQuickWindow *window, const QString &name)
{
    QQuickItem *item = nullptr;
    [&] {
        QTRY_VERIFY2_WITH_TIMEOUT((item = named(window, name)), qPrintable(name + " shows"), 20000);
    }();
    return item;
}

void KeptTestTest::killedProgramLosesNoAnswer_data()
{
    QTest::addColumn<QStringList>("serviceOptions");
    QTest::addColumn<QString>("mode");

    QTest::newRow("killed while answering") << QStringList {} << "answer";
    // Qt sends a request once more when its connection closes without an answer: the first
    // hand-in is two requests, both dropped; the one after the restart goes through.
    QTest::newRow("killed after a hand-in without network")
        << QStringList { "--drop", "/api/tests/*/submit", "--faults-for", "2" } << "hand-in";
}

void KeptTestTest::killedProgramLosesNoAnswer()
{
    QFETCH(QStringList, serviceOptions);
    QFETCH(QString, mode);

    ServiceProcess service(serviceOptions);
    QTemporaryDir journal;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(VELTORA_KEPT_TEST_CHILD),
        { service.origin(), journal.path(), QStringLiteral("3"), mode });
    QElapsedTimer sinceTheStart;
    sinceTheStart.start();
    QByteArray output;
    std::optional<Said> said;
    const bool ready = QTest::qWaitFor(
        [&] {
            output += child.readAllStandardOutput();
            said = readSaid(output);
            return said.has_value();
        },
        60000);
    QVERIFY2(ready, output.constData());
    QCOMPARE(said->answers.size(), 3);
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    VeltoraApp app(std::make_unique<KeychainCredentialStore>(), service.origin(), journal.path());
    QVERIFY(app.start());
    QQuickWindow *window = app.window();
    QQuickItem *card = waitFor(window, QStringLiteral("openTestCard"));
    QVERIFY(card);
    QTRY_VERIFY(named(card, QStringLiteral("openTestAnswered"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("· 3 van ")));
    QQuickItem *timeLeft = named(card, QStringLiteral("openTestTimeLeft"));
    QVERIFY(timeLeft);
    QVERIFY(!timeLeft->property("label").toString().isEmpty());
    const int remaining = card->property("openTest").value<OpenTestState *>()->clock()->remaining();

    QVERIFY(click(named(card, QStringLiteral("resumeButton"))));
    QQuickItem *page = waitFor(window, QStringLiteral("quizScreen"));
    auto *quiz = page->property("quiz").value<QuizScreenState *>();
    QCOMPARE(quiz->test().testId, said->testId);
    QCOMPARE(quiz->index(), said->index);
    // The clock ran on while the program was gone, by the wall clock.
    const int limit = quiz->test().maxTimeSeconds;
    QVERIFY2(remaining < limit && remaining >= limit - sinceTheStart.elapsed() / 1000 - 1,
        qPrintable(QStringLiteral("%1 s left of %2").arg(remaining).arg(limit)));
    QCOMPARE(quiz->run().answers(), said->answers);

    quiz->finish();
    quiz->prompt()->answer(true);
    QQuickItem *resultPage = waitFor(window, QStringLiteral("resultScreen"));
    const ResultDetail detail
        = resultPage->property("result").value<ResultScreenState *>()->detail();
    const QList<Question> handedIn = waitForValue(app.session().api()->review(detail.userTestId));
    QHash<qint64, qint64> given;
    for (const Question &question : handedIn) {
        if (question.givenAnswerId)
            given.insert(question.questionId, *question.givenAnswerId);
    }
    QCOMPARE(given, said->answers);
}

QTEST_MAIN(KeptTestTest)
#include "tst_kept_test.moc"
