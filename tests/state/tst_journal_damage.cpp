/*
 * Damages the journal file of a finished `OpenTests` run in one of four ways, then opens a second
 * `OpenTests` on the same folder and credential store. The bytes read back after the damage are
 * the reference: they must turn up unchanged in a file set aside, or still in place when the
 * folder cannot be written. Each data row names the damage and the expected outcome, and that
 * outcome decides whether the second run must be available and able to keep a new test.
 */
#include "journal_samples.h"
#include "state/memory_credential_store.h"
#include "state/open_tests.h"
#include "support/task_outcome.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// A journal file that cannot be read is set aside and a fresh one begun; a disk that refuses
// leaves the journal unusable. Never a crash, and never a test found in either case.
class TestJournalDamage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void damage_data();
    void damage();
};

namespace {

enum class Damage { Truncated, RandomBytes, NewerVersion, ReadOnlyFolder };
enum class Outcome { SetAside, Unusable };

const QString kim = QStringLiteral("kim@brisko");

// Root writes into a read-only folder all the same; without these capabilities, in this thread
// and the threads it starts, it is held to the folder's mode like any user.
class WithoutOverride
{
public:
    // Only the effective set is reduced. The permitted set keeps both capabilities, which is what
    // lets the destructor raise them again. If either call fails, `_changed` stays false and
    // nothing is restored.
    WithoutOverride()
    {
        if (::syscall(SYS_capget, &_header, _saved) != 0)
            return;
        // Version 3 of the interface splits the capability bits over two 32-bit words; both bits
        // cleared here lie in the first.
        __user_cap_data_struct reduced[2] = { _saved[0], _saved[1] };
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        _changed = ::syscall(SYS_capset, &_header, reduced) == 0;
    }
    ~WithoutOverride()
    {
        if (_changed)
            ::syscall(SYS_capset, &_header, _saved);
    }
    WithoutOverride(const WithoutOverride &) = delete;
    WithoutOverride &operator=(const WithoutOverride &) = delete;

private:
    __user_cap_header_struct _header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct _saved[2] {};
    bool _changed = false;
};

// Applies the damage and returns what the file holds afterwards, not before, since the comparison
// is with the damaged file. An empty result means it could not be read, which the caller rejects.
QByteArray damaged(const QString &path, Damage damage)
{
    QFile file(path);
    switch (damage) {
    case Damage::Truncated:
        file.resize(file.size() / 2);
        break;
    case Damage::RandomBytes: {
        QByteArray bytes(16384, Qt::Uninitialized);
        // `fillRange` counts 32-bit words, so 16384 bytes take 4096 of them.
        QRandomGenerator::global()->fillRange(
            reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        break;
    }
    case Damage::NewerVersion: {
        {
            // The handle lives in its own block because `removeDatabase` needs every
            // `QSqlDatabase` and query on the connection gone first. Closing also lets SQLite move
            // the version change from the WAL into the main file before that is read below.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
            database.setDatabaseName(path);
            if (!database.open()
                || !QSqlQuery(QStringLiteral("PRAGMA user_version = 2"), database).isActive())
                qFatal("cannot change %s", qPrintable(path));
        }
        QSqlDatabase::removeDatabase(path);
        break;
    }
    case Damage::ReadOnlyFolder:
        // The owner may still list and read, so the file stays readable, but no file can be
        // created, renamed or deleted in the folder.
        QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::ExeOwner);
        break;
    }
    QFile result(path);
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}

} // namespace

void TestJournalDamage::damage_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("truncated file") << Damage::Truncated << Outcome::SetAside;
    QTest::newRow("random bytes") << Damage::RandomBytes << Outcome::SetAside;
    QTest::newRow("newer schema version") << Damage::NewerVersion << Outcome::SetAside;
    QTest::newRow("read-only folder") << Damage::ReadOnlyFolder << Outcome::Unusable;
}

void TestJournalDamage::damage()
{
    QFETCH(Damage, damage);
    QFETCH(Outcome, outcome);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("veltora"));
    const QString path = QDir(folder).filePath(QStringLiteral("journal.sqlite"));
    MemoryCredentialStore store;
    // A test kept over enough pages that half the file cuts into them.
    const StartedTest test = JournalSamples::startedTest(101, 60);
    {
        OpenTests tests(store, folder);
        waitForValue(
            tests.begin(kim, test, QStringLiteral("Auto"), QDateTime::currentDateTimeUtc()));
        for (const Question &question : test.questions)
            tests.choose(101, question.questionId, question.answers[0].answerId);
        waitForValue(tests.written());
    }
    const QByteArray bytes = damaged(path, damage);
    QVERIFY(!bytes.isEmpty());

    // Declared before the second `OpenTests`, because threads inherit the capabilities of the
    // thread that starts them, and kept until the end of the method.
    const WithoutOverride heldToModes;
    {
        OpenTests tests(store, folder);
        QCOMPARE(waitForValue(tests.find(kim)), std::nullopt);
        waitForValue(tests.written());
        QCOMPARE(tests.available(), outcome == Outcome::SetAside);
        // A fresh journal works; an unusable one keeps nothing.
        waitForValue(
            tests.begin(kim, test, QStringLiteral("Auto"), QDateTime::currentDateTimeUtc()));
        QCOMPARE(waitForValue(tests.find(kim)).has_value(), outcome == Outcome::SetAside);
    }

    // The file set aside, beside the WAL set aside with it.
    const QStringList aside = QDir(folder)
                                  .entryList({ QStringLiteral("journal.sqlite.damaged-*") })
                                  .filter(QRegularExpression(QStringLiteral("damaged-[0-9T]+$")));
    if (outcome == Outcome::Unusable) {
        QVERIFY(aside.isEmpty());
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        // With write permission back, `QTemporaryDir` can delete the folder's contents when `home`
        // goes out of scope.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return;
    }
    QCOMPARE(aside.size(), 1);
    QFile setAside(QDir(folder).filePath(aside.first()));
    QVERIFY(setAside.open(QIODevice::ReadOnly));
    QCOMPARE(setAside.readAll(), bytes);
}

QTEST_GUILESS_MAIN(TestJournalDamage)
#include "tst_journal_damage.moc"
