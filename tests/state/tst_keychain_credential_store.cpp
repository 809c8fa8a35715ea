/*
 * Exercises KeychainCredentialStore on a running keyring: writes, reads and removals, the thread
 * its jobs run on, what it does after a refusal, and which entries it shares with builds for
 * another origin or brand. Two subclasses replace the starter that hands a job to the keyring, to
 * answer, count or observe jobs on their way. Raw QtKeychain jobs under the earlier service name
 * set up and inspect entries past the store. The keyring is shared by the whole run, so the tests
 * count on cleanup to clear it of the names they use.
 */
#include "state/keychain_credential_store.h"
#include "state/keyring_thread.h"
#include "support/task_outcome.h"

#include <QSemaphore>
#include <QTest>

#include <qt6keychain/keychain.h>

#include <atomic>

// Runs against the real desktop keyring; CTest starts it inside a private D-Bus session with
// an unlocked, throwaway keyring (with_keyring.sh).
class TestKeychainCredentialStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writeReadRemove();
    void absentEntries();
    void answersWhileThisThreadIsBusy();
    void refusalIsNotAskedAgain_data();
    void refusalIsNotAskedAgain();
    void eachBuildSeesOnlyItsOwn_data();
    void eachBuildSeesOnlyItsOwn();
    void earlierEntriesAreTakenOverOnce_data();
    void earlierEntriesAreTakenOverOnce();
    void removingTakesTheEarlierEntry_data();
    void removingTakesTheEarlierEntry();
    void cleanup();
};

namespace {

// The keyring's own prompt, answered by the student the first time it comes up; every later
// job goes on to the real Secret Service. Counts the jobs that got as far as the keyring.
class PromptedStore : public KeychainCredentialStore
{
public:
    explicit PromptedStore(QKeychain::Error answer)
        : _answer(answer)
    {
    }

    // Counted by the starter on the keyring's thread; the test reads it only after the calls it
    // waited for have ended.
    int asked = 0;

protected:
    OnKeyringThread::Start _starter() override
    {
        // The starter holds a pointer to this store, so the store has to outlive its jobs. The
        // first job is finished here with the chosen error, without reaching the Secret Service;
        // from the second on, jobs are started for real.
        return [this](QKeychain::Job &job) {
            if (++asked == 1)
                job.emitFinishedWithError(_answer, QStringLiteral("The prompt was dismissed"));
            else
                job.start();
        };
    }

private:
    QKeychain::Error _answer;
};

// Tells where a job is handed to the Secret Service, and when it has its answer.
class WatchedStore : public KeychainCredentialStore
{
public:
    QSemaphore answered;
    // Set on the thread that starts the job and read on the test's, hence atomic; null until a job
    // has been handed over.
    std::atomic<QThread *> startedOn = nullptr;

protected:
    OnKeyringThread::Start _starter() override
    {
        return [this](QKeychain::Job &job) {
            startedOn = QThread::currentThread();
            // Connected before the start, so that the answer cannot be missed, and directly, so
            // that the semaphore is released on the thread that emits the signal. A queued call
            // could wait for an event loop that the blocked test thread is not running.
            QObject::connect(
                &job, &QKeychain::Job::finished, &job, [this] { answered.release(); },
                Qt::DirectConnection);
            job.start();
        };
    }
};

// The tests below expect a build for the loopback origin to leave earlier entries alone, and one
// for the remote origin to take them over.
const QString loopbackOrigin = QStringLiteral("http://127.0.0.1:8787");
const QString remoteOrigin = QStringLiteral("https://oefenen.brisko.example");
// Every name the program keeps an entry under.
const QStringList entryNames { QStringLiteral("vt_email"), QStringLiteral("vt_token"),
    QStringLiteral("vt_password"), QStringLiteral("open-test/kim@brisko") };

// Runs `job` as the program does, on the keyring's thread.
QCoro::Task<> runJob(QKeychain::Job &job, const QString &key)
{
    // The job is a local in the calling coroutine's frame, so it must not delete itself when it
    // finishes.
    job.setAutoDelete(false);
    job.setKey(key);
    co_await onKeyringThread(job, [](QKeychain::Job &started) { started.start(); });
    // A missing entry is a normal outcome here: earlierEntry turns it into no value, and
    // removeEarlierEntry has nothing left to do. Other errors are thrown.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw CredentialStoreError(job.errorString().toStdString());
}

// The entries as a build from before the per-origin names kept them: the same names, all
// under the service "veltora".
const QString earlierService = QStringLiteral("veltora");

// The key is taken by value because the coroutine suspends while the job runs, and a reference
// could outlive the caller's string. An entry that exists with an empty text still comes back as a
// value, unlike an absent one.
QCoro::Task<std::optional<QString>> earlierEntry(QString key)
{
    QKeychain::ReadPasswordJob job(earlierService);
    co_await runJob(job, key);
    co_return job.error() == QKeychain::NoError ? std::optional(job.textData()) : std::nullopt;
}

QCoro::Task<> setEarlierEntry(QString key, QString value)
{
    QKeychain::WritePasswordJob job(earlierService);
    job.setTextData(value);
    co_await runJob(job, key);
}

QCoro::Task<> removeEarlierEntry(QString key)
{
    QKeychain::DeletePasswordJob job(earlierService);
    co_await runJob(job, key);
}

// An exception held in a pointer can only be looked at by rethrowing it. The result is empty when
// there was no failure; a failure of another type is not caught here and goes on to the caller.
template <typename T> QString failureText(const TaskOutcome<T> &outcome)
{
    try {
        if (outcome.failure)
            std::rethrow_exception(outcome.failure);
    } catch (const CredentialStoreError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

void TestKeychainCredentialStore::initTestCase()
{
    // A skip in initTestCase leaves out the test functions altogether, so none of them runs
    // without a session bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("No D-Bus session: run under dbus-run-session with tests/state/with_keyring.sh");
}

void TestKeychainCredentialStore::writeReadRemove()
{
    KeychainCredentialStore store;
    const QString key = QStringLiteral("vt_password");

    waitForSuccess(store.write(key, QStringLiteral("eerste")));
    // The second write replaces the first. Its emoji lies outside the basic plane, two UTF-16
    // units and four bytes of UTF-8, so a lossy conversion on the way would show.
    waitForSuccess(store.write(key, QStringLiteral("wachtwoord met ë en 🙂")));
    QCOMPARE(waitForSuccess(store.read(key)), QStringLiteral("wachtwoord met ë en 🙂"));

    waitForSuccess(store.remove(key));
    QCOMPARE(waitForSuccess(store.read(key)), std::nullopt);
}

void TestKeychainCredentialStore::absentEntries()
{
    KeychainCredentialStore store;

    QCOMPARE(waitForSuccess(store.read(QStringLiteral("vt_email"))), std::nullopt);
    // Removing what is not there counts as success, just as reading it gives no value rather than
    // an error.
    QVERIFY(!waitForOutcome(store.remove(QStringLiteral("vt_email"))).failure);
}

// As while the window loads: this thread runs no event loop, and the keyring works all the same.
void TestKeychainCredentialStore::answersWhileThisThreadIsBusy()
{
    WatchedStore store;

    // A QCoro task starts running when it is called, so the read is already under way when the
    // next line blocks this thread.
    QCoro::Task<std::optional<QString>> reading = store.read(QStringLiteral("vt_token"));
    // Blocks for at most ten seconds without turning an event loop; a job that needed this thread
    // to go on would run into that limit.
    QVERIFY(store.answered.tryAcquire(1, 10'000));

    QCOMPARE(store.startedOn.load(), keyringThread());
    QCOMPARE(waitForSuccess(std::move(reading)), std::nullopt);
}

void TestKeychainCredentialStore::refusalIsNotAskedAgain_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asksAgain");

    QTest::newRow("prompt cancelled") << int(QKeychain::AccessDeniedByUser) << false;
    QTest::newRow("access denied") << int(QKeychain::AccessDenied) << false;
    QTest::newRow("other failure") << int(QKeychain::OtherError) << true;
}

void TestKeychainCredentialStore::refusalIsNotAskedAgain()
{
    QFETCH(int, answer);
    QFETCH(bool, asksAgain);
    PromptedStore store { QKeychain::Error(answer) };
    // Not one of entryNames, so cleanup does not take it away. The removal below does when the
    // store asks again; in the other rows no job gets as far as writing it.
    const QString key = QStringLiteral("open-test/kim");

    const TaskOutcome<void> refused = waitForOutcome(store.write(key, QStringLiteral("eerste")));
    QVERIFY(refused.failedWith<CredentialStoreError>());

    const TaskOutcome<void> written = waitForOutcome(store.write(key, QStringLiteral("tweede")));
    const TaskOutcome<std::optional<QString>> read = waitForOutcome(store.read(key));
    const TaskOutcome<void> removed = waitForOutcome(store.remove(key));
    if (asksAgain) {
        QVERIFY(!written.failure);
        QCOMPARE(read.value, std::optional<QString>(QStringLiteral("tweede")));
        QVERIFY(!removed.failure);
        // One job for each call: the refused write, then the write, the read and the removal.
        QCOMPARE(store.asked, 4);
    } else {
        QCOMPARE(failureText(written), failureText(refused));
        QCOMPARE(failureText(read), failureText(refused));
        QCOMPARE(failureText(removed), failureText(refused));
        // Still only the first job: the three later calls failed with the same message without
        // starting one.
        QCOMPARE(store.asked, 1);
    }
}

void TestKeychainCredentialStore::eachBuildSeesOnlyItsOwn_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("otherOrigin");
    QTest::addColumn<QString>("otherBrand");

    const QString brisko = QStringLiteral("brisko");
    QTest::newRow("the service, then a local one")
        << remoteOrigin << brisko << loopbackOrigin << brisko;
    QTest::newRow("a local service, then the real one")
        << loopbackOrigin << brisko << remoteOrigin << brisko;
    // The origin and the entry names are the same, so only the brand can keep these two apart.
    QTest::newRow("another brand on the same service")
        << remoteOrigin << brisko << remoteOrigin << QStringLiteral("calmira");
}

// Two builds on one keyring, as on a developer's machine that also has the student's program.
void TestKeychainCredentialStore::eachBuildSeesOnlyItsOwn()
{
    QFETCH(QString, origin);
    QFETCH(QString, brand);
    QFETCH(QString, otherOrigin);
    QFETCH(QString, otherBrand);
    KeychainCredentialStore store(origin, brand);
    KeychainCredentialStore other(otherOrigin, otherBrand);

    for (const QString &name : entryNames)
        waitForSuccess(store.write(name, QStringLiteral("eigen ") + name));
    // Read before written: the other build must find nothing although the first has already stored
    // the same names.
    for (const QString &name : entryNames) {
        QCOMPARE(waitForSuccess(other.read(name)), std::nullopt);
        waitForSuccess(other.write(name, QStringLiteral("ander ") + name));
    }
    for (const QString &name : entryNames) {
        QCOMPARE(waitForSuccess(store.read(name)), QStringLiteral("eigen ") + name);
        QCOMPARE(waitForSuccess(other.read(name)), QStringLiteral("ander ") + name);
        // Removing the other build's entry must leave the first build's value in place.
        waitForSuccess(other.remove(name));
        QCOMPARE(waitForSuccess(store.read(name)), QStringLiteral("eigen ") + name);
        // Nothing lands where every build used to look.
        QCOMPARE(waitForSuccess(earlierEntry(name)), std::nullopt);
    }
}

void TestKeychainCredentialStore::earlierEntriesAreTakenOverOnce_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("takenOver");

    QTest::newRow("the service") << remoteOrigin << true;
    QTest::newRow("a local service") << loopbackOrigin << false;
}

// A student who upgrades stays signed in; a local build never sees the student's entries.
void TestKeychainCredentialStore::earlierEntriesAreTakenOverOnce()
{
    QFETCH(QString, origin);
    QFETCH(bool, takenOver);
    for (const QString &name : entryNames)
        waitForSuccess(setEarlierEntry(name, QStringLiteral("eerder ") + name));

    for (const QString &name : entryNames) {
        const std::optional<QString> earlier = QStringLiteral("eerder ") + name;
        // With the remote origin, a read gives the earlier value and moves it: the entry under the
        // old service is gone afterwards. With the loopback origin the read gives nothing and the
        // old entry stays.
        const std::optional<QString> takenUp = takenOver ? earlier : std::nullopt;
        // A new store for each read, as a new run of the program would have, so the value has to
        // come from the keyring and not from an object's memory.
        QCOMPARE(waitForSuccess(KeychainCredentialStore(origin).read(name)), takenUp);
        QCOMPARE(waitForSuccess(earlierEntry(name)), takenOver ? std::nullopt : earlier);
        // The next run reads what is now its own.
        QCOMPARE(waitForSuccess(KeychainCredentialStore(origin).read(name)), takenUp);
    }
}

void TestKeychainCredentialStore::removingTakesTheEarlierEntry_data()
{
    // The same origins and expectations serve both tests, so a row added there is run here as
    // well.
    earlierEntriesAreTakenOverOnce_data();
}

// A sign-out before anything was read: the earlier entry must not come back at the next start.
void TestKeychainCredentialStore::removingTakesTheEarlierEntry()
{
    QFETCH(QString, origin);
    QFETCH(bool, takenOver);
    const QString name = QStringLiteral("vt_password");
    waitForSuccess(setEarlierEntry(name, QStringLiteral("geheim")));

    waitForSuccess(KeychainCredentialStore(origin).remove(name));

    // Empty for both origins, for different reasons: the remote build's removal took the earlier
    // entry too, while the local build does not look at it.
    QCOMPARE(waitForSuccess(KeychainCredentialStore(origin).read(name)), std::nullopt);
    QCOMPARE(waitForSuccess(earlierEntry(name)),
        takenOver ? std::nullopt : std::optional<QString>(QStringLiteral("geheim")));
}

// QtTest calls this after each test function and each data row, also when one has failed. For each
// of the four names it clears the earlier service, the two origins with two brands each, and the
// default store: six removals a name, 24 in all.
void TestKeychainCredentialStore::cleanup()
{
    for (const QString &name : entryNames) {
        waitForSuccess(removeEarlierEntry(name));
        for (const QString &origin : { loopbackOrigin, remoteOrigin }) {
            for (const QString &brand : { QStringLiteral("brisko"), QStringLiteral("calmira") })
                waitForSuccess(KeychainCredentialStore(origin, brand).remove(name));
        }
        waitForSuccess(KeychainCredentialStore().remove(name));
    }
}

QTEST_GUILESS_MAIN(TestKeychainCredentialStore)
#include "tst_keychain_credential_store.moc"
