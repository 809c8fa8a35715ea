#include "state/keychain_credential_store.h"
#include "state/keyring_thread.h"
#include "support/task_outcome.h"

#include <QSemaphore>
#include <QTest>

#include <qt6keychain/keychain.h>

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

    int asked = 0;

protected:
    void _start(QKeychain::Job &job) override
    {
        if (++asked == 1)
            job.emitFinishedWithError(_answer, QStringLiteral("The prompt was dismissed"));
        else
            KeychainCredentialStore::_start(job);
    }

private:
    QKeychain::Error _answer;
};

// Tells where a job is handed to the Secret Service, and when it has its answer.
class WatchedStore : public KeychainCredentialStore
{
public:
    QSemaphore answered;
    QThread *startedOn = nullptr;

protected:
    void _start(QKeychain::Job &job) override
    {
        startedOn = QThread::currentThread();
        QObject::connect(
            &job, &QKeychain::Job::finished, &job, [this] { answered.release(); },
            Qt::DirectConnection);
        KeychainCredentialStore::_start(job);
    }
};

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
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("No D-Bus session: run under dbus-run-session with tests/state/with_keyring.sh");
}

void TestKeychainCredentialStore::writeReadRemove()
{
    KeychainCredentialStore store;
    const QString key = QStringLiteral("vt_password");

    waitForSuccess(store.write(key, QStringLiteral("eerste")));
    waitForSuccess(store.write(key, QStringLiteral("wachtwoord met ë en 🙂")));
    QCOMPARE(waitForSuccess(store.read(key)), QStringLiteral("wachtwoord met ë en 🙂"));

    waitForSuccess(store.remove(key));
    QCOMPARE(waitForSuccess(store.read(key)), std::nullopt);
}

void TestKeychainCredentialStore::absentEntries()
{
    KeychainCredentialStore store;

    QCOMPARE(waitForSuccess(store.read(QStringLiteral("vt_email"))), std::nullopt);
    QVERIFY(!waitForOutcome(store.remove(QStringLiteral("vt_email"))).failure);
}

// As while the window loads: this thread runs no event loop, and the keyring works all the same.
void TestKeychainCredentialStore::answersWhileThisThreadIsBusy()
{
    WatchedStore store;

    QCoro::Task<std::optional<QString>> reading = store.read(QStringLiteral("vt_token"));
    QVERIFY(store.answered.tryAcquire(1, 10'000));

    QCOMPARE(store.startedOn, keyringThread());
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
        QCOMPARE(store.asked, 4);
    } else {
        QCOMPARE(failureText(written), failureText(refused));
        QCOMPARE(failureText(read), failureText(refused));
        QCOMPARE(failureText(removed), failureText(refused));
        QCOMPARE(store.asked, 1);
    }
}

QTEST_GUILESS_MAIN(TestKeychainCredentialStore)
#include "tst_keychain_credential_store.moc"
