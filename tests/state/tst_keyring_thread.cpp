#include "journal_samples.h"
#include "state/keychain_credential_store.h"
#include "state/open_tests.h"
#include "state/session.h"
#include "support/service_process.h"
#include "support/task_outcome.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Each wait on the keyring ends on the application's thread, the only one that may touch
// OpenTests and Session: the store's own calls and the flows of those that await them. Runs
// against the real desktop keyring (with_keyring.sh), whose jobs run on the keyring thread.
class TestKeyringThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void theStoreComesBack();
    void openTestsComeBack();
    void theSessionComesBack();
};

namespace {

const QString owner = QStringLiteral("kim@brisko");

// The name of the thread that the coroutine awaiting `task` goes on in.
template <typename T> QCoro::Task<QString> threadAfterTask(QCoro::Task<T> task)
{
    co_await std::move(task);
    co_return QThread::currentThread()->objectName();
}

template <typename T>
QString threadAfter(QCoro::Task<T> task, const char *callerFile = __builtin_FILE(),
    int callerLine = __builtin_LINE())
{
    return waitForSuccess(threadAfterTask(std::move(task)), callerFile, callerLine);
}

// The names of the threads that the watched signals were emitted on, in order.
struct EmittedOn
{
    template <typename Sender, typename Signal> void watch(Sender *sender, Signal signal)
    {
        QObject::connect(
            sender, signal, sender,
            [this] { threads.append(QThread::currentThread()->objectName()); },
            Qt::DirectConnection);
    }

    QStringList threads;
};

const QString application = QStringLiteral("application");

} // namespace

void TestKeyringThread::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("No D-Bus session: run under dbus-run-session with tests/state/with_keyring.sh");
    // The keyring thread is named "keyring".
    QThread::currentThread()->setObjectName(application);
}

void TestKeyringThread::theStoreComesBack()
{
    KeychainCredentialStore store;
    const QString key = QStringLiteral("vt_token");

    QCOMPARE(threadAfter(store.write(key, QStringLiteral("token"))), application);
    QCOMPARE(threadAfter(store.read(key)), application);
    QCOMPARE(threadAfter(store.remove(key)), application);
    QCOMPARE(threadAfter(store.read(key)), application);
}

void TestKeyringThread::openTestsComeBack()
{
    KeychainCredentialStore store;
    QTemporaryDir folder;
    OpenTests tests(store, folder.path());
    EmittedOn changes;
    changes.watch(&tests, &OpenTests::changed);
    const StartedTest test = JournalSamples::startedTest(7, 3);
    const QDateTime openedAt = QDateTime::currentDateTimeUtc();

    // Writes the test's entry.
    QCOMPARE(threadAfter(tests.begin(owner, test, QStringLiteral("Auto theorie"), openedAt)),
        application);
    // Reads it.
    QCOMPARE(threadAfter(tests.find(owner)), application);
    // Removes it.
    QCOMPARE(threadAfter(tests.end(owner)), application);
    // Reads an entry that is gone, then removes it with the rows it would have opened.
    QCOMPARE(threadAfter(tests.begin(owner, test, QStringLiteral("Auto theorie"), openedAt)),
        application);
    waitForSuccess(store.remove(QStringLiteral("open-test/") + owner));
    QCOMPARE(threadAfter(tests.find(owner)), application);
    QCOMPARE(waitForSuccess(tests.find(owner)), std::nullopt);

    QCOMPARE(changes.threads, QStringList(3, application));
}

void TestKeyringThread::theSessionComesBack()
{
    ServiceProcess service;
    EmittedOn announced;
    {
        Session session(std::make_unique<KeychainCredentialStore>(), service.origin());
        announced.watch(&session, &Session::restoringChanged);
        announced.watch(&session, &Session::userChanged);
        announced.watch(&session, &Session::signedOut);
        // Reads the address and the token, then the address and the password: none there.
        QCOMPARE(threadAfter(session.restore()), application);
        // Writes all three.
        QCOMPARE(threadAfter(session.login(
                     QStringLiteral("student@example.com"), QStringLiteral("oefenen"))),
            application);
        QVERIFY(session.signedIn());
    }
    {
        Session session(std::make_unique<KeychainCredentialStore>(), service.origin());
        announced.watch(&session, &Session::userChanged);
        announced.watch(&session, &Session::signedOut);
        // Reads them back, and goes on with the token.
        QCOMPARE(threadAfter(session.restore()), application);
        QVERIFY(session.signedIn());
        // Removes them.
        QCOMPARE(threadAfter(session.logout()), application);
        QVERIFY(!session.signedIn());
    }

    // The first run's end of restoring and sign-in; the second's sign-in, sign-out and its signal.
    QCOMPARE(announced.threads, QStringList(5, application));
}

QTEST_GUILESS_MAIN(TestKeyringThread)
#include "tst_keyring_thread.moc"
