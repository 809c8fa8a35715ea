/*
 * Runs a quiz on a hand-moved clock against a scripted server and checks what it asks of the
 * desktop over D-Bus. Recorders on a second bus connection answer the screen saver and
 * notification calls and write each one as text into a shared list, which the tests compare with
 * the expected lines. The calls come in through the event loop, so a test polls for them and,
 * where nothing more may come, waits a little and looks again. A test makes its desktop before its
 * exam, so that the services already have their names when the exam starts.
 */
#include "api/api_client.h"
#include "quiz_samples.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/hand_clock.h"
#include "support/page_stack_stand_in.h"
#include "support/scripted_server.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// What the desktop was asked, as the two services on the bus heard it.
struct Heard
{
    // One list for both services, in order of arrival; the tests pick out a service by filtering
    // on part of the text.
    QStringList calls;
};

// The screen saver's inhibit interface, recording each call.
class ScreenSaverRecorder : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    explicit ScreenSaverRecorder(Heard &heard)
        : _heard(heard)
    {
    }

public Q_SLOTS:
    uint Inhibit(const QString &, const QString &reason)
    {
        // The cookie goes up before it is written down, so the text and the returned value agree:
        // from 40, the first call gives 41.
        _heard.calls << QStringLiteral("Inhibit %1 -> %2").arg(reason).arg(++_cookie);
        return _cookie;
    }
    void UnInhibit(uint cookie) { _heard.calls << QStringLiteral("UnInhibit %1").arg(cookie); }

private:
    Heard &_heard;
    uint _cookie = 40;
};

// The notification interface, recording each call; invoke() clicks a notification.
class NotificationsRecorder : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit NotificationsRecorder(Heard &heard)
        : _heard(heard)
    {
    }

    // A plain method and not a slot, so it is not exported on the bus; the signal it emits is.
    void invoke(uint id) { Q_EMIT ActionInvoked(id, QStringLiteral("default")); }

public Q_SLOTS:
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
        const QStringList &actions, const QVariantMap &, int)
    {
        // The first three texts are filled in by one call, so a percent sign in a summary cannot
        // be taken for a later placeholder. An empty action list gives an empty third part, and
        // the first id is 1.
        _heard.calls << QStringLiteral("Notify %1 | %2 | %3 -> %4")
                            .arg(summary, body, actions.value(0))
                            .arg(++_id);
        return _id;
    }
    void CloseNotification(uint id)
    {
        _heard.calls << QStringLiteral("CloseNotification %1").arg(id);
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);

private:
    Heard &_heard;
    uint _id = 0;
};

namespace {

// The 41 here is the result's own id and has nothing to do with the screen saver cookie of the
// same value.
const QByteArray resultBody = R"({"userTestId": 41, "correct": 1, "total": 3, "percentage": 33.3})";

// The two services, on a bus connection of their own, as a desktop would offer them.
struct Desktop
{
    Desktop()
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desk")))
    {
        bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
            QDBusConnection::ExportAllSlots);
        bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        // False when another program on the bus already owns one of the names, as on a real
        // desktop. The tests check it first, since a QVERIFY in a constructor would not end the
        // test.
        registered = bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"))
            && bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    // The recorders leave the bus before they go: the connection's own thread would otherwise
    // still reach them while it closes.
    ~Desktop()
    {
        bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        // Gives the connection name free, so that the next test's desktop connects anew under the
        // same name.
        QDBusConnection::disconnectFromBus(QStringLiteral("desk"));
    }

    // Declared before the recorders, which keep a reference to it.
    Heard heard;
    ScreenSaverRecorder screenSaver { heard };
    NotificationsRecorder notifications { heard };
    QDBusConnection bus;
    bool registered = false;
};

// A timed exam of three questions on a hand clock, handed in to a scripted server.
struct Exam
{
    // The limit is in seconds, while pass() counts in milliseconds; 0 stands for an exam without a
    // clock.
    explicit Exam(const QString &type = QStringLiteral("exam"), qint64 limit = 600)
        : session(std::make_unique<MemoryCredentialStore>(), server.origin())
    {
        server.on(QStringLiteral("/api/tests/7/submit"), ScriptedResponse::json(200, resultBody));
        clock = setHandClock(*state->clock());
        session.api()->setAccessToken(QStringLiteral("token"));
        // The lambda reads the flag at each call, so a test can still change it after
        // construction. It holds this object's address, so an Exam must stay where it was made.
        state->desktop()->setWindowActive([this] { return windowActive; });
        state->setTest(sampleTest(type, 3, limit));
        state->setScope(&scope);
        state->choose(state->run().current().answers.first().answerId);
    }

    void pass(qint64 milliseconds)
    {
        // The time moves first and the tick follows, so the quiz sees the new time at once instead
        // of after a real wait. Not to be called once the state has been reset.
        clock->advance(milliseconds);
        state->clock()->tick();
    }

    // The order of these members matters: the session needs the server's origin, the scope needs
    // the session, and the state, declared after them, is destroyed before them.
    ScriptedServer server;
    Session session;
    SessionScope scope { &session };
    std::unique_ptr<QuizScreenState> state = std::make_unique<QuizScreenState>();
    HandClock *clock;
    PageStackStandIn pages { scope.navigator() };
    bool windowActive = false;
};

} // namespace

// The quiz's calls to the desktop, heard by a recorder of the screen saver's and the
// notification service's interfaces on a private session bus.
class ExamDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void machineStaysAwakeWhileTheExamRuns_data();
    void machineStaysAwakeWhileTheExamRuns();
    void warningsReachTheDesktopWhenTheWindowIsNot_data();
    void warningsReachTheDesktopWhenTheWindowIsNot();
    void clickingANotificationBringsTheWindowUp();
    void timeUpIsToldAndStays();
    void withoutTheServicesNothingBreaks();
};

void ExamDesktopTest::initTestCase()
{
    // A skip here skips every test of the class, including the one that makes no desktop.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("No D-Bus session: run under dbus-run-session");
}

void ExamDesktopTest::machineStaysAwakeWhileTheExamRuns_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("calls");

    const QStringList heldAndLetGo { "Inhibit Proefexamen bezig -> 41", "UnInhibit 41" };
    QTest::newRow("handed in") << "exam" << qint64(600) << "hand in" << heldAndLetGo;
    QTest::newRow("left") << "exam" << qint64(600) << "leave" << heldAndLetGo;
    QTest::newRow("time up") << "exam" << qint64(600) << "time up" << heldAndLetGo;
    QTest::newRow("window closed, the run kept")
        << "exam" << qint64(600) << "close" << heldAndLetGo;
    QTest::newRow("an exam without clock") << "exam" << qint64(0) << "hand in" << QStringList {};
    QTest::newRow("an exercise") << "exercise" << qint64(0) << "hand in" << QStringList {};
}

// Held from a timed exam's start, let go at every end.
void ExamDesktopTest::machineStaysAwakeWhileTheExamRuns()
{
    QFETCH(QString, type);
    QFETCH(qint64, limit);
    QFETCH(QString, end);
    QFETCH(QStringList, calls);

    Desktop desktop;
    QVERIFY(desktop.registered);
    Exam exam(type, limit);
    // Waits for the hold before ending the exam, so that the release is tested on a hold that was
    // really made. The rows without a limit expect no calls, and first() on their empty list would
    // be invalid.
    if (limit > 0)
        QTRY_COMPARE(desktop.heard.calls, QStringList { calls.first() });
    if (end == u"hand in") {
        exam.state->handIn();
        QTRY_VERIFY(exam.state->done());
    } else if (end == u"leave") {
        exam.state->confirmQuit();
        exam.state->prompt()->answer(true);
    } else if (end == u"time up") {
        // The whole limit in one step: 600 seconds become 600,000 milliseconds.
        exam.pass(limit * 1000);
    } else {
        // Destroys only the quiz state; the session and its scope live on, as when a screen
        // closes.
        exam.state.reset();
    }
    // The filter also matches "UnInhibit", so it keeps both halves of the pair and leaves out
    // notifications, which the time-up row brings as well.
    QTRY_COMPARE(desktop.heard.calls.filter(QStringLiteral("Inhibit")), calls);
    QTest::qWait(50);
    // Catches a second release that comes late. For the rows expecting nothing this is the check
    // that counts, as the one before passes at once on an empty list.
    QCOMPARE(desktop.heard.calls.filter(QStringLiteral("Inhibit")), calls);
}

void ExamDesktopTest::warningsReachTheDesktopWhenTheWindowIsNot_data()
{
    QTest::addColumn<bool>("windowActive");
    QTest::addColumn<QStringList>("notified");

    QTest::newRow("window not active")
        << false
        << QStringList { "Notify Nog 5 minuten | Proefexamen Verkeersregels | default -> 1",
               "Notify Nog 1 minuut | Proefexamen Verkeersregels | default -> 2" };
    QTest::newRow("window active") << true << QStringList {};
}

void ExamDesktopTest::warningsReachTheDesktopWhenTheWindowIsNot()
{
    QFETCH(bool, windowActive);
    QFETCH(QStringList, notified);

    Desktop desktop;
    QVERIFY(desktop.registered);
    Exam exam;
    exam.windowActive = windowActive;
    // Of the 600 seconds, 300 are left after this step and 60 after the next: the five-minute and
    // the one-minute warning.
    exam.pass(300'000);
    exam.pass(240'000);
    QTRY_COMPARE(desktop.heard.calls.filter(QStringLiteral("Notify")), notified);

    // Handed in: what was told of the clock goes.
    exam.state->handIn();
    QTRY_VERIFY(exam.state->done());
    QStringList closed;
    // The recorder numbers from 1, so two notifications must be closed as 1 and 2, in that order.
    // With the window active none were sent and none may be closed.
    for (int id = 1; id <= notified.size(); ++id)
        closed << QStringLiteral("CloseNotification %1").arg(id);
    QTRY_COMPARE(desktop.heard.calls.filter(QStringLiteral("Close")), closed);
}

void ExamDesktopTest::clickingANotificationBringsTheWindowUp()
{
    Desktop desktop;
    QVERIFY(desktop.registered);
    Exam exam;
    QSignalSpy activated(exam.state->desktop(), &ExamDesktop::activated);
    exam.pass(300'000);
    QTRY_COMPARE(desktop.heard.calls.filter(QStringLiteral("Notify")).size(), 1);
    // Another program's notification is not ours.
    desktop.notifications.invoke(7);
    QTest::qWait(100);
    QCOMPARE(activated.size(), 0);
    // The id the recorder gave to the first and only notification.
    desktop.notifications.invoke(1);
    QTRY_COMPARE(activated.size(), 1);
}

void ExamDesktopTest::timeUpIsToldAndStays()
{
    Desktop desktop;
    QVERIFY(desktop.registered);
    // Thirty seconds is less than either warning's time, so the time-up message is the only
    // notification expected and gets id 1.
    Exam exam(QStringLiteral("exam"), 30);
    exam.pass(30'000);
    QTRY_COMPARE(desktop.heard.calls.filter(QStringLiteral("Notify")),
        QStringList { "Notify De tijd is om. Je examen wordt ingeleverd. | Proefexamen "
                      "Verkeersregels | default -> 1" });
    // No test code hands in here: the exam does so itself when its time is up.
    QTRY_VERIFY(exam.state->done());
    QTest::qWait(100);
    QCOMPARE(desktop.heard.calls.filter(QStringLiteral("Close")), QStringList {});
}

void ExamDesktopTest::withoutTheServicesNothingBreaks()
{
    // No desktop is made, so on a private bus nobody owns the two names. The step to five minutes
    // left, with the window inactive, brings the exam to a warning it would send, and the hand-in
    // must still complete.
    Exam exam;
    exam.pass(300'000);
    exam.state->handIn();
    QTRY_VERIFY(exam.state->done());
}

QTEST_MAIN(ExamDesktopTest)
#include "tst_exam_desktop.moc"
