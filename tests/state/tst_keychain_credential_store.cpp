#include "state/keychain_credential_store.h"
#include "support/task_outcome.h"

#include <QTest>

// Runs against the real desktop keyring; CTest starts it inside a private D-Bus session with
// an unlocked, throwaway keyring (with_keyring.sh).
class TestKeychainCredentialStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writeReadRemove();
    void absentEntries();
};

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

QTEST_GUILESS_MAIN(TestKeychainCredentialStore)
#include "tst_keychain_credential_store.moc"
