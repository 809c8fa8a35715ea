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
    QSet<qint64> marked;
    // The time on screen of each question left before the kill.
    QHash<qint64, qint64> spent;
};

// The child's "READY ..." line, once its output has it.
std::optional<Said> readSaid(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() < 3 || words.constFirst() != "READY" || !output.endsWith('\n'))
            continue;
        Said said { words.at(1).toLongLong(), words.at(2).toInt(), {}, {}, {} };
        for (const QByteArray &word : words.mid(3)) {
            if (word.startsWith('m')) {
                said.marked.insert(word.mid(1).toLongLong());
                continue;
            }
            const QList<QByteArray> pair = word.mid(word.startsWith('t') ? 1 : 0).split(':');
            (word.startsWith('t') ? said.spent : said.answers)
                .insert(pair.at(0).toLongLong(), pair.at(1).toLongLong());
        }
        return said;
    }
    return std::nullopt;
}

// Runs the child in `mode` until it says it is ready, and kills it there; what it said.
std::optional<Said> killedWhenReady(
    const ServiceProcess &service, const QString &journal, const QString &mode, int count = 3)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(VELTORA_KEPT_TEST_CHILD),
        { service.origin(), journal, QString::number(count), mode });
    QByteArray output;
    std::optional<Said> said;
    (void)QTest::qWaitFor(
        [&] {
            output += child.readAllStandardOutput();
            said = readSaid(output);
            return said.has_value();
        },
        60000);
    child.kill();
    if (!child.waitForFinished() || child.exitStatus() != QProcess::CrashExit)
        return std::nullopt;
    return said;
}

} // namespace

// The open test survives a killed program: a child process answers part of a timed exam on the
// real keyring and a journal, marks some for later, and is killed with SIGKILL; the application
// started again on the same keyring and journal shows the open test, takes it up on the same
// question with the same answers and marks, and hands in every answer.
class KeptTestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedProgramLosesNoAnswer_data();
    void killedProgramLosesNoAnswer();
    void aTestThatEndsTheProgramTwiceIsNotTakenUpAgain();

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
    QElapsedTimer sinceTheStart;
    sinceTheStart.start();
    const std::optional<Said> said = killedWhenReady(service, journal.path(), mode);
    QVERIFY(said);
    QCOMPARE(said->answers.size(), 3);
    QCOMPARE(said->marked.size(), 2);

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
    auto *quiz = page->property("screenState").value<QuizScreenState *>();
    QCOMPARE(quiz->test().testId, said->testId);
    QCOMPARE(quiz->index(), said->index);
    // The clock ran on while the program was gone, by the wall clock.
    const int limit = quiz->test().maxTimeSeconds;
    QVERIFY2(remaining < limit && remaining >= limit - sinceTheStart.elapsed() / 1000 - 1,
        qPrintable(QStringLiteral("%1 s left of %2").arg(remaining).arg(limit)));
    QCOMPARE(quiz->run().answers(), said->answers);
    QCOMPARE(quiz->run().marked(), said->marked);
    QCOMPARE(said->spent.size(), said->index);
    const QHash<qint64, qint64> spent = quiz->timesSpent();
    for (auto time = said->spent.cbegin(); time != said->spent.cend(); ++time) {
        QVERIFY(spent.contains(time.key()));
        QCOMPARE(spent.value(time.key()), time.value());
    }

    quiz->finish();
    QQuickItem *overview = awaitPage(window, QStringLiteral("examOverviewScreen"));
    QVERIFY(click(named(overview, QStringLiteral("handInButton"))));
    QQuickItem *resultPage = waitFor(window, QStringLiteral("resultScreen"));
    const ResultDetail detail
        = resultPage->property("screenState").value<ResultScreenState *>()->detail();
    const QList<Question> handedIn = waitForValue(app.session().api()->review(detail.userTestId));
    QHash<qint64, qint64> given;
    for (const Question &question : handedIn) {
        if (question.givenAnswerId)
            given.insert(question.questionId, *question.givenAnswerId);
    }
    QCOMPARE(given, said->answers);
}

// A kept test that ends the program while it is shown (markup that kills the renderer, say) does
// not end it at every start: after one abnormal end the card still offers "Verder"; after a
// second in the same test, only "Inleveren" and "Weggooien", and says why. Closing the program
// normally while the test shows does not count.
void KeptTestTest::aTestThatEndsTheProgramTwiceIsNotTakenUpAgain()
{
    ServiceProcess service;
    QTemporaryDir journal;
    const auto card = [&](VeltoraApp &app) {
        return app.start() ? waitFor(app.window(), QStringLiteral("openTestCard")) : nullptr;
    };
    const auto offersResume = [](QQuickItem *card) {
        (void)QTest::qWaitFor(
            [&] { return card->property("openTest").value<OpenTestState *>()->shown(); }, 20000);
        return named(card, QStringLiteral("resumeButton")) != nullptr;
    };

    const std::optional<Said> first = killedWhenReady(service, journal.path(), "answer", 1);
    QVERIFY(first);
    {
        VeltoraApp app(
            std::make_unique<KeychainCredentialStore>(), service.origin(), journal.path());
        QQuickItem *shown = card(app);
        QVERIFY(shown);
        QVERIFY(offersResume(shown));
        QVERIFY(!named(shown, QStringLiteral("openTestNotice")));
        // Taken up, then the program closed normally while the quiz shows.
        QVERIFY(click(named(shown, QStringLiteral("resumeButton"))));
        QVERIFY(waitFor(app.window(), QStringLiteral("quizScreen")));
        waitForValue(app.scope().openTests()->written());
    }
    {
        VeltoraApp app(
            std::make_unique<KeychainCredentialStore>(), service.origin(), journal.path());
        QQuickItem *shown = card(app);
        QVERIFY(shown);
        QVERIFY(offersResume(shown));
    }

    const std::optional<Said> second = killedWhenReady(service, journal.path(), "resume");
    QVERIFY(second);
    QCOMPARE(second->testId, first->testId);
    VeltoraApp app(std::make_unique<KeychainCredentialStore>(), service.origin(), journal.path());
    QQuickItem *shown = card(app);
    QVERIFY(shown);
    QVERIFY(!offersResume(shown));
    QQuickItem *notice = named(shown, QStringLiteral("openTestNotice"));
    QVERIFY(notice);
    QCOMPARE(notice->property("text").toString(),
        QStringLiteral("Deze toets liet het programma twee keer onverwacht stoppen. Je kunt hem "
                       "inleveren of weggooien."));
    QVERIFY(named(shown, QStringLiteral("handInButton")));
    QVERIFY(named(shown, QStringLiteral("discardButton")));
}

QTEST_MAIN(KeptTestTest)
#include "tst_kept_test.moc"
