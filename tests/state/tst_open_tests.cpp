/*
 * Keeps tests with OpenTests, closes it, and checks what a new OpenTests on the same folder and
 * credential store takes up again. A kept test lives in two places that must agree: rows in
 * journal.sqlite, and an entry in the credential store with the key and the attempt token. The
 * common path is begin, some changes, written(), then damage to either half, then kept(), which
 * opens the journal anew. The helpers rowsIn and edit reach the file over SQLite connections of
 * their own. init gives each run a fresh folder, so no journal is carried over from one test to
 * the next.
 */
#include "journal_samples.h"
#include "markup/rich_text_cleaner.h"
#include "state/keychain_credential_store.h"
#include "state/memory_credential_store.h"
#include "state/open_tests.h"
#include "support/task_outcome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <qcoro/qcorosignal.h>

#include <limits>
#include <memory>

using namespace JournalSamples;

// OpenTests on a real SQLite file, with the memory store and, under with_keyring.sh, the real
// desktop keyring.
class TestOpenTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void roundTrip_data();
    void roundTrip();
    void aTestWithoutProductNameIsKept();
    void lookingWhileKeepingLosesNothing();
    void ownersKeepTheirOwn();
    void secondBeginReplacesTheFirst();
    void refusedKeyringKeepsNoRows();
    void unopenableTestIsDropped_data();
    void unopenableTestIsDropped();
    void lockedKeyringKeepsTheRows();
    void editedRowsAreNotTakenUp_data();
    void editedRowsAreNotTakenUp();
    void rowsSwappedBetweenOwnersAreNotTakenUp();
    void rowsFromBeforeAreTakenUpOnce();
    void aTestKeptBeforeMarksHasNone();
    void aTestKeptBeforeTimesSpentHasNone();
    void valuesReadBackAreHeldToBounds_data();
    void valuesReadBackAreHeldToBounds();
    void markupIsCleanedAgain();
    void originsKeepTheirOwn();
    void nothingSecretOnDisk();
    void aRunWithoutTestsTouchesNoDisk();
    void defaultFolder_data();
    void defaultFolder();

private:
    // Where the journal is to be created: a path inside _home that does not exist yet when a test
    // starts.
    QString _folder;
    // Owns the temporary directory; replacing it in init deletes the files of the run before.
    std::unique_ptr<QTemporaryDir> _home;
};

namespace {

const QString kim = QStringLiteral("kim@brisko");
const QString noor = QStringLiteral("noor@brisko");
const QString product = QStringLiteral("Auto theorie");
// With 589 ms in it, this time would not compare equal after being stored in whole seconds.
const QDateTime openedAt(QDate(2026, 3, 14), QTime(9, 26, 53, 589), QTimeZone::utc());

// What a held write waits for.
class Gate : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void opened();
};

// The memory store with writes that wait until the test lets them through, as a desktop keyring
// answers some time after it was asked.
class SlowKeyring : public MemoryCredentialStore
{
public:
    // Suspends until the gate's signal and only then does the real write. The strings are taken by
    // value, so they are still there when the coroutine goes on.
    QCoro::Task<> write(QString key, QString value) override
    {
        co_await qCoro(&_gate, &Gate::opened);
        co_await MemoryCredentialStore::write(key, value);
    }
    // Has to be called after the write has begun, since a signal that nobody awaits yet is lost.
    void letWritesThrough() { Q_EMIT _gate.opened(); }

private:
    Gate _gate;
};

// Must give the name that OpenTests uses for its entry, for example open-test/kim@brisko: several
// tests read, change or take away the entry through it.
QString entryKey(const QString &owner)
{
    return QStringLiteral("open-test/") + owner;
}

// Looks as a newly started program would: a new OpenTests has only the folder and the store to go
// by. It is more than a look, since find drops a test that it cannot open, and some callers rely
// on that.
std::optional<KeptTest> kept(CredentialStore &store, const QString &folder, const QString &owner)
{
    OpenTests tests(store, folder);
    return waitForValue(tests.find(owner));
}

// What the database file itself holds, read past the program.
int rowsIn(const QString &folder, const QString &table)
{
    // Stays -1 when the file cannot be opened or the query fails, for instance for lack of the
    // table, so that neither passes for an empty table.
    int rows = -1;
    {
        // The connection is named after the table. The inner block ends the database and query
        // objects before removeDatabase, which needs the connection to be out of use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), table);
        database.setDatabaseName(QDir(folder).filePath(QStringLiteral("journal.sqlite")));
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT count(*) FROM ") + table, database);
            if (query.next())
                rows = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(table);
    return rows;
}

// Runs statements on the journal's file through a connection of its own, as sqlite3 would.
void edit(const QString &folder, const QStringList &statements)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "edit");
        database.setDatabaseName(QDir(folder).filePath(QStringLiteral("journal.sqlite")));
        if (!database.open())
            qFatal("cannot open the journal");
        // Each statement commits on its own, in the order given. A failing one aborts the whole
        // program, because a check on a journal that was only partly changed would say nothing.
        for (const QString &statement : statements) {
            QSqlQuery query(database);
            if (!query.exec(statement))
                qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
}

QFile::Permissions modeOf(const QString &path)
{
    // QFileInfo also reports the rights of the current user, in separate flags; the mask leaves
    // those out, so that the result can be compared with the owner, group and other bits alone.
    return QFileInfo(path).permissions()
        & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
            | QFile::ExeOther);
}

} // namespace

void TestOpenTests::init()
{
    // A new directory for each test function and data row. The filePath call below only puts a
    // path together, so both of its folders are still to be made by the journal.
    _home = std::make_unique<QTemporaryDir>();
    QVERIFY(_home->isValid());
    // A folder that does not exist yet, as on a first start.
    _folder = _home->filePath(QStringLiteral("state/veltora"));
}

void TestOpenTests::roundTrip_data()
{
    QTest::addColumn<bool>("desktopKeyring");

    QTest::newRow("memory store") << false;
    // The same steps on the real keyring need a D-Bus session; without one, only this row is
    // skipped.
    QTest::newRow("desktop keyring") << true;
}

void TestOpenTests::roundTrip()
{
    QFETCH(bool, desktopKeyring);
    if (desktopKeyring && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("No D-Bus session: run under dbus-run-session with tests/state/with_keyring.sh");
    std::unique_ptr<CredentialStore> store = desktopKeyring
        ? std::unique_ptr<CredentialStore>(new KeychainCredentialStore)
        : std::unique_ptr<CredentialStore>(new MemoryCredentialStore);
    const StartedTest test = startedTest(largeId, 5);
    const qint64 first = test.questions[0].questionId;
    const qint64 third = test.questions[2].questionId;
    {
        OpenTests tests(*store, _folder);
        // The screens answer before begin has finished.
        QCoro::Task<> beginning = tests.begin(kim, test, product, openedAt);
        // None of these calls waits for begin, so they must take effect in order behind it. The
        // later choice for the first question wins: largeId + 1 is replaced by largeId + 0.
        tests.choose(test.testId, first, largeId + 1);
        tests.moveTo(test.testId, 1);
        tests.choose(test.testId, third, largeId + 2);
        tests.choose(test.testId, first, largeId + 0);
        // The first question is marked and then unmarked, which leaves the third and the fifth in
        // the set.
        tests.mark(test.testId, first, true);
        tests.mark(test.testId, third, true);
        tests.mark(test.testId, first, false);
        tests.mark(test.testId, test.questions[4].questionId, true);
        // A recorded time is the total so far, not an addition: 4,000 and then 9,500 ms for the
        // first question must read back as 9,500, not 13,500.
        tests.recordTimeSpent(test.testId, first, 4'000);
        tests.recordTimeSpent(test.testId, third, 1'250);
        tests.recordTimeSpent(test.testId, first, 9'500);
        tests.moveTo(test.testId, 3);
        tests.recordTimeRun(test.testId, 61'250);
        waitForValue(std::move(beginning));
        // The end of begin says nothing about the changes made after it, so their writing is
        // awaited as well before the block closes the journal.
        waitForValue(tests.written());
        QVERIFY(tests.available());
    }

    const std::optional<KeptTest> resumed = kept(*store, _folder, kim);
    QVERIFY(resumed);
    QCOMPARE(resumed->test, test);
    QCOMPARE(resumed->productName, product);
    QCOMPARE(
        resumed->answers, (QHash<qint64, qint64> { { first, largeId }, { third, largeId + 2 } }));
    QCOMPARE(resumed->marked, (QSet<qint64> { third, test.questions[4].questionId }));
    QCOMPARE(
        resumed->spentMilliseconds, (QHash<qint64, qint64> { { first, 9'500 }, { third, 1'250 } }));
    QCOMPARE(resumed->index, 3);
    QCOMPARE(resumed->openedAt, openedAt);
    // Two QDateTimes are equal when they name the same instant, so the comparison above would
    // accept a local time; this one does not.
    QCOMPARE(resumed->openedAt.timeSpec(), Qt::UTC);
    QCOMPARE(resumed->ranMilliseconds, qint64(61'250));

    // Read before end removes it, to be put back below.
    const std::optional<QString> entry = waitForValue(store->read(entryKey(kim)));
    QVERIFY(entry);
    {
        OpenTests tests(*store, _folder);
        waitForValue(tests.end(kim));
        QCOMPARE(waitForValue(store->read(entryKey(kim))), std::nullopt);
        // With the entry put back, still nothing: the rows went too.
        waitForValue(store->write(entryKey(kim), *entry));
        QCOMPARE(waitForValue(tests.find(kim)), std::nullopt);
        waitForValue(tests.written());
    }
    // Counted in the file itself, as find would also give nothing if rows of these tables were
    // left behind without their test.
    QCOMPARE(rowsIn(_folder, QStringLiteral("choices")), 0);
    QCOMPARE(rowsIn(_folder, QStringLiteral("marks")), 0);
    QCOMPARE(rowsIn(_folder, QStringLiteral("times_spent")), 0);
    // The desktop keyring outlasts this test's temporary folder, so the entry that was put back
    // has to be removed here.
    waitForValue(store->remove(entryKey(kim)));
}

// A run opened without a product name (none was handed over) is kept like any other, and the
// journal stays usable for the next.
void TestOpenTests::aTestWithoutProductNameIsKept()
{
    MemoryCredentialStore store;
    OpenTests tests(store, _folder);
    const StartedTest test = startedTest(7, 2);
    // A default QString is null, not merely empty, and Qt SQL binds a null string as NULL, which a
    // column that demands a value would refuse.
    waitForValue(tests.begin(kim, test, QString(), openedAt));
    waitForValue(tests.written());
    QVERIFY(tests.available());

    const std::optional<KeptTest> resumed = waitForValue(tests.find(kim));
    QVERIFY(resumed);
    QCOMPARE(resumed->test, test);
    QVERIFY(resumed->productName.isEmpty());
    // Still usable after the look as well, not only after the write.
    QVERIFY(tests.available());
}

// A look for the open test while it is being kept (its rows written, its keyring entry not yet)
// finds nothing, and does not throw the test away as one that cannot be opened.
void TestOpenTests::lookingWhileKeepingLosesNothing()
{
    SlowKeyring store;
    OpenTests tests(store, _folder);
    const StartedTest test = startedTest(7, 2);
    // begin gets its rows written and then waits in the store's held write, so until the gate
    // opens the rows have no entry beside them.
    QCoro::Task<> beginning = tests.begin(kim, test, product, openedAt);
    waitForValue(tests.written());
    // On disk this looks the same as a test whose entry was lost, which find otherwise drops. Here
    // the rows must survive, because begin is still running.
    QCOMPARE(waitForValue(tests.find(kim)), std::nullopt);

    store.letWritesThrough();
    // begin can only end now that the write has gone through; the same OpenTests then finds the
    // test whole.
    waitForValue(std::move(beginning));
    const std::optional<KeptTest> resumed = waitForValue(tests.find(kim));
    QVERIFY(resumed);
    QCOMPARE(resumed->test, test);
}

void TestOpenTests::ownersKeepTheirOwn()
{
    MemoryCredentialStore store;
    const StartedTest kims = startedTest(101, 3);
    const StartedTest noors = startedTest(202, 3);
    // One question id is used for both tests, so the two choices differ in their test alone: kept
    // by question only, one of the answers 1 and 2 would replace the other.
    const qint64 question = kims.questions[0].questionId;
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, kims, product, openedAt));
        waitForValue(tests.begin(noor, noors, QStringLiteral("Motor theorie"), openedAt));
        tests.choose(101, question, 1);
        tests.choose(202, question, 2);
        // No test 303 is open: its choice has nowhere to go.
        tests.choose(303, question, 3);
        // Only noor's test moves; kim's index must stay 0.
        tests.moveTo(202, 2);
        waitForValue(tests.written());
    }

    const std::optional<KeptTest> kimsKept = kept(store, _folder, kim);
    const std::optional<KeptTest> noorsKept = kept(store, _folder, noor);
    QVERIFY(kimsKept && noorsKept);
    QCOMPARE(kimsKept->test.testId, qint64(101));
    QCOMPARE(kimsKept->answers, (QHash<qint64, qint64> { { question, 1 } }));
    QCOMPARE(kimsKept->index, 0);
    QCOMPARE(noorsKept->test.testId, qint64(202));
    QCOMPARE(noorsKept->answers, (QHash<qint64, qint64> { { question, 2 } }));
    QCOMPARE(noorsKept->index, 2);
    // One row for test 101 and one for 202; the choice for 303 left none.
    QCOMPARE(rowsIn(_folder, QStringLiteral("choices")), 2);

    {
        OpenTests tests(store, _folder);
        // This OpenTests has neither begun nor found kim's test, so end has to work from the owner
        // alone.
        waitForValue(tests.end(kim));
    }
    QCOMPARE(kept(store, _folder, kim), std::nullopt);
    QVERIFY(kept(store, _folder, noor));
}

void TestOpenTests::secondBeginReplacesTheFirst()
{
    MemoryCredentialStore store;
    const StartedTest exercise = startedTest(101, 2);
    const StartedTest exam = startedTest(202, 4);
    const qint64 question = exercise.questions[0].questionId;
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, exercise, product, openedAt));
        // Leaves a choice and a position with the first test, neither of which may show up in the
        // second.
        tests.choose(101, question, 5);
        tests.moveTo(101, 1);
        const QDateTime later = openedAt.addSecs(600);
        waitForValue(tests.begin(kim, exam, product, later));
        // The first test is no longer open.
        tests.choose(101, question, 6);
        waitForValue(tests.written());
    }

    const std::optional<KeptTest> resumed = kept(store, _folder, kim);
    QVERIFY(resumed);
    QCOMPARE(resumed->test, exam);
    QVERIFY(resumed->answers.isEmpty());
    QCOMPARE(resumed->index, 0);
    QCOMPARE(resumed->openedAt, openedAt.addSecs(600));
    // The exercise's row is gone, not just passed over: one owner, one row.
    QCOMPARE(rowsIn(_folder, QStringLiteral("open_tests")), 1);
}

void TestOpenTests::refusedKeyringKeepsNoRows()
{
    MemoryCredentialStore store;
    // Rows whose key could not be stored could not be opened again later, so they are not to stay
    // in the journal.
    store.setFailingWrites(true);
    const StartedTest test = startedTest(101, 2);
    {
        OpenTests tests(store, _folder);
        // The refusal is not passed on: begin ends without an exception, so the caller can go on
        // with a test that is just not kept.
        QVERIFY(!waitForOutcome(tests.begin(kim, test, product, openedAt)).failure);
        tests.choose(101, test.questions[0].questionId, 1);
        waitForValue(tests.written());
    }
    store.setFailingWrites(false);

    QCOMPARE(kept(store, _folder, kim), std::nullopt);
    // The look above also drops rows that have no entry, so these zeros hold for begin and that
    // look together.
    QCOMPARE(rowsIn(_folder, QStringLiteral("open_tests")), 0);
    QCOMPARE(rowsIn(_folder, QStringLiteral("choices")), 0);
}

void TestOpenTests::unopenableTestIsDropped_data()
{
    QTest::addColumn<std::optional<QString>>("entry");

    // An optional without a value means that the entry is simply missing; the other rows put
    // something in its place that does not fit the journal.
    QTest::newRow("no entry") << std::optional<QString>();
    QTest::newRow("another key") << std::optional<QString>(QStringLiteral(
        R"({"attemptToken":"t","key":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="})"));
    QTest::newRow("not JSON") << std::optional<QString>(QStringLiteral("geen json"));
}

void TestOpenTests::unopenableTestIsDropped()
{
    QFETCH(std::optional<QString>, entry);
    MemoryCredentialStore store;
    const StartedTest test = startedTest(101, 2);
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, test, product, openedAt));
        tests.choose(101, test.questions[0].questionId, 1);
        waitForValue(tests.written());
    }
    // Set aside to prove later that the rows are gone: once the right entry is back, a missing
    // entry can no longer explain an empty result.
    const std::optional<QString> real = store.entry(entryKey(kim));
    QVERIFY(real);
    waitForValue(store.remove(entryKey(kim)));
    if (entry)
        store.setEntry(entryKey(kim), *entry);

    // This first look is the one that drops the rows.
    QCOMPARE(kept(store, _folder, kim), std::nullopt);
    // The stale rows went: the right entry no longer finds them.
    store.setEntry(entryKey(kim), *real);
    QCOMPARE(kept(store, _folder, kim), std::nullopt);
    QCOMPARE(rowsIn(_folder, QStringLiteral("open_tests")), 0);
}

void TestOpenTests::lockedKeyringKeepsTheRows()
{
    MemoryCredentialStore store;
    const StartedTest test = startedTest(101, 2);
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, test, product, openedAt));
        waitForValue(tests.written());
    }
    // A read that fails is not the same as an entry that is absent: it says nothing about the
    // test, so the rows and the entry must be left as they are.
    store.setFailingReads(true);
    QCOMPARE(kept(store, _folder, kim), std::nullopt);

    // Unlocked another day, the test is there again.
    store.setFailingReads(false);
    const std::optional<KeptTest> resumed = kept(store, _folder, kim);
    QVERIFY(resumed);
    QCOMPARE(resumed->test, test);
}

void TestOpenTests::nothingSecretOnDisk()
{
    MemoryCredentialStore store;
    const StartedTest test = startedTest(101, 4);
    const QString path = QDir(_folder).filePath(QStringLiteral("journal.sqlite"));
    // What must not be readable in the files: the token and a few of the texts. checkFiles adds
    // the key, both raw and as base64.
    const QList<QByteArray> secrets { attemptToken(101).toUtf8(), questionText(101, 0).toUtf8(),
        questionText(101, 3).toUtf8(), answerText(101, 2, 1).toUtf8(),
        QByteArrayLiteral("Rechts gaat voor.") };
    // A failing check returns from this lambda only, which is why the caller asks
    // currentTestFailed after the first call.
    const auto checkFiles = [&](const QByteArray &key) {
        for (const QString &suffix :
            { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") }) {
            // The WAL and shared-memory files come and go with the connections, so a missing one
            // is passed over.
            QFile file(path + suffix);
            if (!file.exists())
                continue;
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            for (const QByteArray &secret : secrets + QList<QByteArray> { key, key.toBase64() })
                QVERIFY2(!bytes.contains(secret), qPrintable(file.fileName() + ": " + secret));
            // Mode 0600, reading and writing for the owner alone, on each file that is there.
            QCOMPARE(modeOf(file.fileName()), QFile::ReadOwner | QFile::WriteOwner);
        }
    };
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, test, product, openedAt));
        tests.choose(101, test.questions[1].questionId, largeId + 1);
        tests.moveTo(101, 2);
        waitForValue(tests.written());
        const std::optional<QString> entry = store.entry(entryKey(kim));
        QVERIFY(entry);
        // The entry is JSON with the key as base64 text; decoding gives the raw bytes to search
        // for. The size check comes first because an empty array would count as found in any file.
        const QByteArray key = QByteArray::fromBase64(
            QJsonDocument::fromJson(entry->toUtf8()).object().value("key").toString().toLatin1());
        QCOMPARE(key.size(), qsizetype(32));
        // The token does belong in the store; it is the journal's files that must not show it.
        QVERIFY(entry->contains(attemptToken(101)));
        // Makes sure that the first check has a WAL to look at, as a missing file is skipped.
        QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
        // While the test runs, in the WAL; and after, once checkpointed into the file.
        checkFiles(key);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(waitForValue(tests.find(kim)));
        waitForValue(tests.end(kim));
        waitForValue(tests.written());
        // SQLite can leave the content of deleted rows in free pages, so the files are searched
        // again after end.
        checkFiles(key);
    }
    // Mode 0700. The folder did not exist before the test, so this is the mode that it was given
    // when the journal was opened.
    QCOMPARE(modeOf(_folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Nobody signed in, nothing asked: the journal's database is not even opened.
void TestOpenTests::aRunWithoutTestsTouchesNoDisk()
{
    MemoryCredentialStore store;
    {
        // Making and destroying an OpenTests, and even asking whether it is available, must not
        // create the folder.
        OpenTests tests(store, _folder);
        QVERIFY(tests.available());
    }
    QVERIFY(!QFileInfo::exists(_folder));

    OpenTests tests(store, _folder);
    // The first look opens the journal, which creates the folder and the file even though there is
    // nothing to find.
    QCOMPARE(waitForValue(tests.find(kim)), std::nullopt);
    QVERIFY(QFileInfo::exists(QDir(_folder).filePath(QStringLiteral("journal.sqlite"))));
}

void TestOpenTests::defaultFolder_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("folder");

    const QString home = QDir::homePath();
    QTest::newRow("state home set")
        << QByteArray("/var/lib/kim/state") << "/var/lib/kim/state/veltora";
    // A null QByteArray means that the variable is to be unset; the test recognises it with
    // isNull.
    QTest::newRow("state home unset") << QByteArray() << home + "/.local/state/veltora";
    // The XDG rules say to ignore a relative path.
    QTest::newRow("relative state home") << QByteArray("state") << home + "/.local/state/veltora";
}

void TestOpenTests::defaultFolder()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, folder);
    // The process's own setting is saved here and put back before the comparison, because a
    // failing QCOMPARE returns at once and would leave the changed variable to the tests that
    // follow.
    const std::optional<QByteArray> before = qEnvironmentVariableIsSet("XDG_STATE_HOME")
        ? std::optional<QByteArray>(qgetenv("XDG_STATE_HOME"))
        : std::nullopt;
    if (stateHome.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome);

    const QString found = defaultJournalFolder();
    if (before)
        qputenv("XDG_STATE_HOME", *before);
    else
        qunsetenv("XDG_STATE_HOME");
    QCOMPARE(found, folder);
}

void TestOpenTests::editedRowsAreNotTakenUp_data()
{
    QTest::addColumn<QString>("statement");

    // The control row: the same journal without an edit is taken up, so in the other rows the edit
    // itself must be what loses the test.
    QTest::newRow("nothing edited") << QString();
    // 600,000 ms puts the opening ten minutes later, which would add ten minutes to a timed test
    // if it were believed.
    QTest::newRow("opened_at_ms") << "UPDATE open_tests SET opened_at_ms = opened_at_ms + 600000";
    QTest::newRow("time_limit_seconds") << "UPDATE open_tests SET time_limit_seconds = 7200";
    QTest::newRow("question_count") << "UPDATE open_tests SET question_count = 4";
    QTest::newRow("type") << "UPDATE open_tests SET type = 'exercise'";
    QTest::newRow("product_name") << "UPDATE open_tests SET product_name = 'Motor theorie'";
    // Keeps positions 1 to 12 and goes on at 14, so the sealed value ends up one position shorter.
    QTest::newRow("sealed_test") << "UPDATE open_tests SET sealed_test = "
                                    "substr(sealed_test, 1, 12) || substr(sealed_test, 14)";
    QTest::newRow("ran_ms") << "UPDATE progress SET ran_ms = 1000";
    QTest::newRow("question_index") << "UPDATE progress SET question_index = 1";
    QTest::newRow("shown") << "UPDATE progress SET shown = 1";
    QTest::newRow("abnormal_ends") << "UPDATE progress SET abnormal_ends = 1";
    // Changes one of the two choices, so a single altered row beside a good one must be enough to
    // refuse the test.
    QTest::newRow("answer_id") << "UPDATE choices SET answer_id = answer_id + 1 "
                                  "WHERE question_id = (SELECT min(question_id) FROM choices)";
    QTest::newRow("question_id") << "UPDATE choices SET question_id = question_id + 1 "
                                    "WHERE question_id = (SELECT min(question_id) FROM choices)";
    // The new row brings along a MAC made for another question id; it is refused only if the MAC
    // covers that id.
    QTest::newRow("a choice added")
        << "INSERT INTO choices SELECT test_id, question_id + 1, answer_id, mac FROM choices "
           "WHERE question_id = (SELECT max(question_id) FROM choices)";
    // An empty MAC must count as a wrong one, not as a row that was never signed.
    QTest::newRow("a MAC emptied") << "UPDATE progress SET mac = x''";
    QTest::newRow("marked question_id") << "UPDATE marks SET question_id = question_id + 1";
    QTest::newRow("a mark added")
        << "INSERT INTO marks SELECT test_id, question_id + 1, mac FROM marks";
    // The 30,000 ms recorded below become 10,000.
    QTest::newRow("time spent") << "UPDATE times_spent SET spent_ms = spent_ms - 20000";
    QTest::newRow("time spent moved")
        << "UPDATE times_spent SET question_id = (SELECT question_id FROM choices LIMIT 1)";
}

// A row edited by hand (with sqlite3, say, to give a timed exam more time) is damage: the test is
// not taken up, and goes as one that cannot be opened.
void TestOpenTests::editedRowsAreNotTakenUp()
{
    QFETCH(QString, statement);
    MemoryCredentialStore store;
    const StartedTest test = startedTest(101, 5);
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, test, product, openedAt));
        // Together these calls leave at least one row in each table that the statements touch. An
        // UPDATE that met no row would change nothing, and the test would be taken up after all.
        tests.choose(101, test.questions[0].questionId, largeId + 1);
        tests.choose(101, test.questions[2].questionId, largeId + 2);
        tests.mark(101, test.questions[2].questionId, true);
        tests.recordTimeSpent(101, test.questions[2].questionId, 30'000);
        tests.moveTo(101, 3);
        tests.recordTimeRun(101, 61'250);
        // Held and released again, so the journal does not end with the test still shown;
        // abnormalEnds is therefore 0 below.
        tests.hold(101);
        tests.release(101);
        waitForValue(tests.written());
    }
    if (!statement.isEmpty())
        edit(_folder, { statement });

    const std::optional<KeptTest> resumed = kept(store, _folder, kim);
    if (statement.isEmpty()) {
        QVERIFY(resumed);
        QCOMPARE(resumed->test, test);
        QCOMPARE(resumed->index, 3);
        QCOMPARE(resumed->ranMilliseconds, qint64(61'250));
        QCOMPARE(resumed->openedAt, openedAt);
        QCOMPARE(resumed->answers.size(), 2);
        QCOMPARE(resumed->marked, QSet<qint64> { test.questions[2].questionId });
        QCOMPARE(resumed->spentMilliseconds,
            (QHash<qint64, qint64> { { test.questions[2].questionId, 30'000 } }));
        QCOMPARE(resumed->abnormalEnds, 0);
        return;
    }
    // One bad row costs the whole test: nothing is returned, and both its rows and its entry are
    // removed.
    QCOMPARE(resumed, std::nullopt);
    QCOMPARE(rowsIn(_folder, QStringLiteral("open_tests")), 0);
    QCOMPARE(store.entry(entryKey(kim)), std::nullopt);
}

// Each test's rows hold only for that test: swapped between two owners' tests, neither is taken.
void TestOpenTests::rowsSwappedBetweenOwnersAreNotTakenUp()
{
    MemoryCredentialStore store;
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, startedTest(101, 3), product, openedAt));
        waitForValue(tests.begin(noor, startedTest(202, 3), product, openedAt));
        tests.moveTo(101, 1);
        tests.recordTimeRun(101, 5'000);
        tests.moveTo(202, 2);
        tests.recordTimeRun(202, 900'000);
        waitForValue(tests.written());
    }
    // By way of -1, an id that neither test has: moved straight to 202, kim's row could no longer
    // be told from noor's by its id.
    edit(_folder,
        { QStringLiteral("UPDATE progress SET test_id = -1 WHERE test_id = 101"),
            QStringLiteral("UPDATE progress SET test_id = 101 WHERE test_id = 202"),
            QStringLiteral("UPDATE progress SET test_id = 202 WHERE test_id = -1") });

    // The swapped rows still carry MACs that the program made itself, so only their tie to one
    // test can give the swap away.
    QCOMPARE(kept(store, _folder, kim), std::nullopt);
    QCOMPARE(kept(store, _folder, noor), std::nullopt);
    QCOMPARE(rowsIn(_folder, QStringLiteral("open_tests")), 0);
}

// A journal of before signed no row, and its keyring entry holds no row key: its test is taken
// up as it stands, once, and signed; an edit after that is caught like any other.
void TestOpenTests::rowsFromBeforeAreTakenUpOnce()
{
    MemoryCredentialStore store;
    const StartedTest test = startedTest(101, 3);
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, test, product, openedAt));
        tests.choose(101, test.questions[1].questionId, largeId + 2);
        tests.recordTimeRun(101, 7'000);
        // Not followed by release, so the journal goes on saying that the test is shown. The next
        // look counts that as a run that ended badly, and abnormalEnds goes from 0 to 1.
        tests.hold(101);
        // The statements that follow come over a second connection, so the journal's own writes
        // have to be finished first.
        waitForValue(tests.written());
        // As the program before left it: no MACs, version 2, and a run that ended while shown.
        edit(_folder,
            { QStringLiteral("ALTER TABLE open_tests DROP COLUMN mac"),
                QStringLiteral("ALTER TABLE progress DROP COLUMN mac"),
                QStringLiteral("ALTER TABLE choices DROP COLUMN mac"),
                QStringLiteral("DROP TABLE marks"), QStringLiteral("DROP TABLE times_spent"),
                QStringLiteral("PRAGMA user_version = 2") });
    }
    QJsonObject entry = QJsonDocument::fromJson(store.entry(entryKey(kim))->toUtf8()).object();
    // Checks that the key is there to begin with; otherwise taking it out would change nothing and
    // no upgrade would be tested.
    QVERIFY(entry.contains("rowKey"));
    entry.remove("rowKey");
    store.setEntry(entryKey(kim), QString::fromUtf8(QJsonDocument(entry).toJson()));

    // This look does the upgrade. Both signs of an older journal are in place for it: version 2 in
    // the file, and an entry without a row key.
    const std::optional<KeptTest> upgraded = kept(store, _folder, kim);
    QVERIFY(upgraded);
    QCOMPARE(upgraded->test, test);
    QCOMPARE(upgraded->ranMilliseconds, qint64(7'000));
    QCOMPARE(upgraded->answers.size(), 1);
    QCOMPARE(upgraded->abnormalEnds, 1);
    // The entry has a row key again, so the second look below reads rows that were signed by the
    // first.
    QVERIFY(store.entry(entryKey(kim))->contains("rowKey"));
    QCOMPARE(kept(store, _folder, kim)->ranMilliseconds, qint64(7'000));

    // Shows that the rows really were signed: if they were still taken as they stand, the test
    // would come back with a time of 0.
    edit(_folder, { QStringLiteral("UPDATE progress SET ran_ms = 0") });
    QCOMPARE(kept(store, _folder, kim), std::nullopt);
}

// A journal of version 3 had no marks: its test is taken up without any, and marks it gets from
// then on are kept.
void TestOpenTests::aTestKeptBeforeMarksHasNone()
{
    MemoryCredentialStore store;
    const StartedTest test = startedTest(101, 3);
    const qint64 second = test.questions[1].questionId;
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, test, product, openedAt));
        tests.choose(101, second, largeId + 2);
        waitForValue(tests.written());
    }
    // Leaves the file as version 3 had it: signed rows, but neither of the two tables that came
    // later.
    edit(_folder,
        { QStringLiteral("DROP TABLE marks"), QStringLiteral("DROP TABLE times_spent"),
            QStringLiteral("PRAGMA user_version = 3") });
    {
        OpenTests tests(store, _folder);
        // find alone opens the test for changes: there is no begin here, and the mark set below
        // must still be kept.
        const std::optional<KeptTest> upgraded = waitForValue(tests.find(kim));
        QVERIFY(upgraded);
        QCOMPARE(upgraded->answers.size(), 1);
        QVERIFY(upgraded->marked.isEmpty());
        tests.mark(101, second, true);
        waitForValue(tests.written());
    }
    // Read by a new OpenTests, so the mark must have reached a table that the upgrade had to
    // create.
    const std::optional<KeptTest> marked = kept(store, _folder, kim);
    QVERIFY(marked);
    QCOMPARE(marked->marked, QSet<qint64> { second });
}

// A journal of version 4 had no time per question: its test is taken up with its marks and
// none, and times it gets from then on are kept.
void TestOpenTests::aTestKeptBeforeTimesSpentHasNone()
{
    MemoryCredentialStore store;
    const StartedTest test = startedTest(101, 3);
    const qint64 second = test.questions[1].questionId;
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, test, product, openedAt));
        tests.mark(101, second, true);
        waitForValue(tests.written());
    }
    // Only times_spent goes, as marks were already there in version 4.
    edit(_folder,
        { QStringLiteral("DROP TABLE times_spent"), QStringLiteral("PRAGMA user_version = 4") });
    {
        OpenTests tests(store, _folder);
        const std::optional<KeptTest> upgraded = waitForValue(tests.find(kim));
        QVERIFY(upgraded);
        // This mark was set before the upgrade, so it shows that the existing table was not
        // emptied along the way.
        QCOMPARE(upgraded->marked, QSet<qint64> { second });
        QVERIFY(upgraded->spentMilliseconds.isEmpty());
        // The upgraded journal must have the missing table again, or this time would have nowhere
        // to go.
        tests.recordTimeSpent(101, second, 12'000);
        waitForValue(tests.written());
    }
    const std::optional<KeptTest> timed = kept(store, _folder, kim);
    QVERIFY(timed);
    QCOMPARE(timed->spentMilliseconds, (QHash<qint64, qint64> { { second, 12'000 } }));
}

void TestOpenTests::valuesReadBackAreHeldToBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("ran");
    // Milliseconds between the opening and now; a negative number puts the opening in the future.
    QTest::addColumn<qint64>("openedAgo");
    QTest::addColumn<int>("heldIndex");
    QTest::addColumn<qint64>("heldRan");

    // The time spent on the first question is written as `ran` too; a year is its bound.
    constexpr qint64 limit = 1800 * 1000;
    // Within the bounds, so each value must come back as it was written.
    QTest::newRow("within") << 2 << qint64(60'000) << qint64(90'000) << 2 << qint64(60'000);
    // The test is started with five questions, so the last index is 4 and 1000 is brought down to
    // it.
    QTest::newRow("past the last question") << 1000 << qint64(0) << qint64(0) << 4 << qint64(0);
    QTest::newRow("before the first") << -5 << qint64(0) << qint64(0) << 0 << qint64(0);
    // The largest qint64 has to come down to the limit, 1,800,000 ms or half an hour.
    QTest::newRow("past the limit")
        << 0 << std::numeric_limits<qint64>::max() << qint64(0) << 0 << limit;
    QTest::newRow("less than nothing") << 0 << qint64(-1) << qint64(0) << 0 << qint64(0);
    // An opening one hour ahead has to come back as the moment of the look.
    QTest::newRow("opened in the future") << 0 << qint64(0) << qint64(-3'600'000) << 0 << qint64(0);
}

// What the program wrote itself, signed, is still held to what can be.
void TestOpenTests::valuesReadBackAreHeldToBounds()
{
    QFETCH(int, index);
    QFETCH(qint64, ran);
    QFETCH(qint64, openedAgo);
    QFETCH(int, heldIndex);
    QFETCH(qint64, heldRan);
    MemoryCredentialStore store;
    const QDateTime opened = QDateTime::currentDateTimeUtc().addMSecs(-openedAgo);
    {
        OpenTests tests(store, _folder);
        waitForValue(tests.begin(kim, startedTest(101, 5), product, opened));
        tests.moveTo(101, index);
        tests.recordTimeRun(101, ran);
        tests.recordTimeSpent(101, startedTest(101, 5).questions[0].questionId, ran);
        waitForValue(tests.written());
    }
    // An opening in the future is replaced by the current time, which can only be checked as lying
    // between this moment and one read after the look.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const std::optional<KeptTest> resumed = kept(store, _folder, kim);
    QVERIFY(resumed);
    QCOMPARE(resumed->index, heldIndex);
    QCOMPARE(resumed->ranMilliseconds, heldRan);
    // The bound for one question is 366 days, 31,622,400,000 ms, not the test's limit: the largest
    // qint64 becomes that, and -1 becomes 0. value() also gives 0 for a question without a time,
    // so for -1 either would pass.
    QCOMPARE(resumed->spentMilliseconds.value(startedTest(101, 5).questions[0].questionId),
        std::clamp<qint64>(ran, 0, 366LL * 24 * 3600 * 1000));
    if (openedAgo >= 0)
        QCOMPARE(resumed->openedAt, opened);
    else
        QVERIFY(
            resumed->openedAt >= before && resumed->openedAt <= QDateTime::currentDateTimeUtc());
}

// A journal of before kept the markup as the service sent it: it is cleaned again as the test is
// taken up, so that a font of 60,000 px never comes back to crash the renderer.
void TestOpenTests::markupIsCleanedAgain()
{
    const QString origin = QStringLiteral("https://oefenen.brisko.example");
    const QString hostile = QStringLiteral("<p style=\"font-size:60000px\">W</p>"
                                           "<table width=\"90000\"><tr><td>x</td></tr></table>");
    MemoryCredentialStore store;
    StartedTest test = startedTest(101, 3);
    // Each text that is checked below is replaced, so no field can pass by having been harmless
    // already.
    for (Question &question : test.questions) {
        question.text = hostile;
        question.feedback = hostile;
        for (Answer &answer : question.answers)
            answer.text = hostile;
    }
    // The expected text comes from the same cleaner with the same origin. The two checks after it
    // make sure that the cleaner really takes the sizes out, as comparing unchanged text would
    // prove nothing.
    const QString cleaned = RichTextCleaner::clean(hostile, QUrl(origin));
    QVERIFY(!cleaned.contains(QStringLiteral("60000")));
    QVERIFY(!cleaned.contains(QStringLiteral("90000")));
    {
        OpenTests tests(store, _folder, origin);
        waitForValue(tests.begin(kim, test, product, openedAt));
        waitForValue(tests.written());
    }

    OpenTests tests(store, _folder, origin);
    const std::optional<KeptTest> resumed = waitForValue(tests.find(kim));
    QVERIFY(resumed);
    for (const Question &question : resumed->test.questions) {
        QCOMPARE(question.text, cleaned);
        QCOMPARE(question.feedback, cleaned);
        for (const Answer &answer : question.answers)
            QCOMPARE(answer.text, cleaned);
    }
}

// A build against the real service and one against a loopback service, on one journal and one
// keyring: neither finds, nor drops, what the other keeps; the real service's owner is named as
// before, so that a test kept before the upgrade is found.
void TestOpenTests::originsKeepTheirOwn()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("No D-Bus session: run under dbus-run-session with tests/state/with_keyring.sh");
    const QString real = QStringLiteral("https://oefenen.brisko.example");
    const QString loopback = QStringLiteral("http://127.0.0.1:8787");
    // Each store is made for its own origin, and so is each OpenTests, while the folder, the
    // keyring and the owner's name are shared. Both journals stay open side by side.
    KeychainCredentialStore realStore(real);
    KeychainCredentialStore loopbackStore(loopback);
    OpenTests realTests(realStore, _folder, real);
    OpenTests loopbackTests(loopbackStore, _folder, loopback);
    const StartedTest realTest = startedTest(101, 3);
    const StartedTest loopbackTest = startedTest(202, 2);

    waitForValue(realTests.begin(kim, realTest, product, openedAt));
    QCOMPARE(waitForValue(loopbackTests.find(kim)), std::nullopt);
    // Waits for anything that the look may have changed in the journal, so that a wrongly dropped
    // test would show in the next step.
    waitForValue(loopbackTests.written());
    const std::optional<KeptTest> realKept = waitForValue(realTests.find(kim));
    QVERIFY(realKept);
    QCOMPARE(realKept->test, realTest);

    // Now each build has a test for the same owner. They must stand side by side, whereas a second
    // begin within one build replaces the first.
    waitForValue(loopbackTests.begin(kim, loopbackTest, product, openedAt));
    const std::optional<KeptTest> realStill = waitForValue(realTests.find(kim));
    QVERIFY(realStill);
    QCOMPARE(realStill->test, realTest);
    const std::optional<KeptTest> loopbackKept = waitForValue(loopbackTests.find(kim));
    QVERIFY(loopbackKept);
    QCOMPARE(loopbackKept->test, loopbackTest);
    waitForValue(realTests.written());
    waitForValue(loopbackTests.written());
    QCOMPARE(rowsIn(_folder, QStringLiteral("open_tests")), 2);
    {
        // Reads the owner column directly: the real build's row must carry the plain name, with
        // nothing added for the origin.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "owner");
        database.setDatabaseName(QDir(_folder).filePath(QStringLiteral("journal.sqlite")));
        QVERIFY(database.open());
        QSqlQuery query(
            QStringLiteral("SELECT owner FROM open_tests WHERE test_id = 101"), database);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), kim);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("owner"));

    // Ending one build's test must leave the other's rows and entry in place.
    waitForValue(loopbackTests.end(kim));
    const std::optional<KeptTest> realAfterEnd = waitForValue(realTests.find(kim));
    QVERIFY(realAfterEnd);
    QCOMPARE(realAfterEnd->test, realTest);
    // Takes the entry out of the keyring, which outlives this test's folder.
    waitForValue(realTests.end(kim));
}

// The .moc file is included at the end because Gate and TestOpenTests are declared with Q_OBJECT
// in a source file, and their meta-object code needs the full classes above it.
QTEST_GUILESS_MAIN(TestOpenTests)
#include "tst_open_tests.moc"
