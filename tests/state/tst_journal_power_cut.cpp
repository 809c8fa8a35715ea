#include "journal_burst.h"
#include "state/journal_database.h"
#include "state/memory_credential_store.h"
#include "state/open_tests.h"
#include "support/task_outcome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace JournalBurst;

// A writer process killed at any moment, or its files copied while it writes, leaves a journal
// that resumes to what was chosen up to some point, in order, never less than the writer had
// seen on disk; or one that is set aside. Never a crash, never answers of another test.
class TestJournalPowerCut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedWriter_data();
    void killedWriter();
    void copiesWhileWriting();
    void setAsideWithItsWal();
};

namespace {

const QString kim = QStringLiteral("kim");
const QString noor = QStringLiteral("noor");

// The journal_writer process and what it has said so far.
class Writer
{
public:
    Writer(const QString &folder, int rounds, int pause = 0)
    {
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.start(QStringLiteral(JOURNAL_WRITER),
            { folder, QString::number(rounds), QString::number(pause) });
    }
    ~Writer()
    {
        _process.kill();
        _process.waitForFinished();
    }

    // Reads what it says until `until` has passed or, with `untilBegun`, it has begun.
    void listen(QDeadlineTimer until, bool untilBegun = false)
    {
        while (!(untilBegun && begun) && !until.hasExpired()
            && _process.state() != QProcess::NotRunning) {
            if (!_process.canReadLine())
                _process.waitForReadyRead(int(qMin<qint64>(until.remainingTime(), 50)));
            while (_process.canReadLine())
                _note(QString::fromUtf8(_process.readLine()).trimmed());
        }
    }
    void kill()
    {
        _process.kill();
        _process.waitForFinished();
        while (_process.canReadLine())
            _note(QString::fromUtf8(_process.readLine()).trimmed());
    }

    MemoryCredentialStore entries;
    bool begun = false;
    int acked = 0;

private:
    void _note(const QString &line)
    {
        const QStringList words = line.split(u' ');
        if (words.value(0) == QStringLiteral("entry"))
            entries.setEntry(
                QStringLiteral("open-test/") + words.value(1), words.mid(2).join(u' '));
        else if (words.value(0) == QStringLiteral("begun"))
            begun = true;
        else if (words.value(0) == QStringLiteral("acked"))
            acked = words.value(1).toInt();
    }

    QProcess _process;
};

// The answers of `testId` in a journal file (with its WAL, if one is beside it).
QHash<qint64, qint64> answersIn(const QString &path, qint64 testId)
{
    QHash<qint64, qint64> answers;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
        database.setDatabaseName(path);
        QSqlQuery query(database);
        if (!database.open()
            || !query.exec(QStringLiteral("SELECT question_id, answer_id FROM choices "
                                          "WHERE test_id = %1")
                               .arg(testId)))
            qFatal("cannot read %s", qPrintable(path));
        while (query.next())
            answers.insert(query.value(0).toLongLong(), query.value(1).toLongLong());
    }
    QSqlDatabase::removeDatabase(path);
    return answers;
}

// Makes a journal file look like a newer program's, through a connection of its own; closed
// while the writer still has the file open, so that the change stays in the WAL.
void markNewer(const QString &path)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
        database.setDatabaseName(path);
        QSqlQuery query(database);
        // Immediate, so that it waits for the writer's lock rather than fail on its commit.
        if (!database.open() || !query.exec(QStringLiteral("BEGIN IMMEDIATE"))
            || !query.exec(
                QStringLiteral("PRAGMA user_version = %1").arg(JournalDatabase::schemaVersion + 1))
            || !query.exec(QStringLiteral("COMMIT")))
            qFatal("cannot change %s: %s", qPrintable(path), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(path);
}

// The number of rounds whose choices `answers` holds, when they are those after a prefix of
// the rounds; -1 when they are not.
int roundsIn(const QHash<qint64, qint64> &answers, qint64 testId, int maxRounds)
{
    // Each round's answer is its own, so the largest tells how many rounds there were.
    qint64 last = -1;
    for (const qint64 answerId : answers)
        last = std::max(last, answerId - answer(testId, 0));
    const int rounds = int(last + 1);
    return rounds <= maxRounds && answers == answersAfter(testId, rounds) ? rounds : -1;
}

// Checks what a journal folder resumes to, against the writer's burst.
void checkSurvivor(const QString &folder, MemoryCredentialStore &entries, int acked, int maxRounds)
{
    OpenTests tests(entries, folder);
    const std::optional<KeptTest> kims = waitForValue(tests.find(kim));
    const std::optional<KeptTest> noors = waitForValue(tests.find(noor));
    if (!kims) {
        QVERIFY2(!noors, "one test kept and the other lost");
        QVERIFY2(!QDir(folder).entryList({ QStringLiteral("journal.sqlite.damaged-*") }).isEmpty(),
            "nothing found, yet nothing set aside");
        return;
    }
    QVERIFY(noors);
    QCOMPARE(kims->test.testId, kimsTest);
    QCOMPARE(noors->test.testId, noorsTest);
    const int kimsRounds = roundsIn(kims->answers, kimsTest, maxRounds);
    const int noorsRounds = roundsIn(noors->answers, noorsTest, maxRounds);
    QVERIFY2(kimsRounds >= 0, "kim's answers are no prefix of her choices");
    QVERIFY2(noorsRounds >= 0, "noor's answers are no prefix of her choices");
    QVERIFY2(kimsRounds >= acked,
        qPrintable(QStringLiteral("%1 rounds kept, %2 were on disk").arg(kimsRounds).arg(acked)));
    // Round by round, kim's choice comes first, then noor's, then kim's move and clock.
    QVERIFY(noorsRounds == kimsRounds || noorsRounds == kimsRounds - 1);
    // The rounds whose move landed: all, or all but the last.
    const int moved = kims->index == kimsRounds % questions ? kimsRounds : qMax(0, kimsRounds - 1);
    QCOMPARE(kims->index, moved % questions);
    if (kimsRounds > 0 && moved == kimsRounds)
        QCOMPARE(noorsRounds, kimsRounds);
    QVERIFY(kims->ranMilliseconds == moved * 1000 || kims->ranMilliseconds == (moved - 1) * 1000);
}

} // namespace

void TestJournalPowerCut::killedWriter_data()
{
    QTest::addColumn<int>("milliseconds");

    for (const int milliseconds : { 0, 35, 120, 290, 650, 1300 })
        QTest::addRow("killed %d ms after it began", milliseconds) << milliseconds;
}

void TestJournalPowerCut::killedWriter()
{
    QFETCH(int, milliseconds);
    const int rounds = 400;
    QTemporaryDir folder;
    Writer writer(folder.path(), rounds);
    writer.listen(QDeadlineTimer(30'000), true);
    QVERIFY(writer.begun);
    writer.listen(QDeadlineTimer(milliseconds));
    writer.kill();

    checkSurvivor(folder.path(), writer.entries, writer.acked, rounds);
}

void TestJournalPowerCut::copiesWhileWriting()
{
    // More than it can write before it is killed: its WAL is there for every copy.
    const int rounds = 1'000'000;
    QTemporaryDir folder;
    Writer writer(folder.path(), rounds);
    writer.listen(QDeadlineTimer(30'000), true);
    QVERIFY(writer.begun);

    QTemporaryDir copies;
    QList<int> ackedBefore;
    for (int copy = 0; copy < 12; ++copy) {
        writer.listen(QDeadlineTimer(QRandomGenerator::global()->bounded(10, 160)));
        ackedBefore.append(writer.acked);
        const QString into = copies.filePath(QString::number(copy));
        QVERIFY(QDir().mkpath(into));
        // Copied one after the other, as a backup would, while the writer goes on.
        for (const QString &name :
            { QStringLiteral("journal.sqlite"), QStringLiteral("journal.sqlite-wal") })
            QVERIFY(QFile::copy(QDir(folder.path()).filePath(name), QDir(into).filePath(name)));
    }
    writer.kill();

    for (int copy = 0; copy < ackedBefore.size(); ++copy) {
        checkSurvivor(
            copies.filePath(QString::number(copy)), writer.entries, ackedBefore[copy], rounds);
        if (QTest::currentTestFailed())
            return;
    }
}

// A journal found damaged while its newest commits are still in the WAL is set aside with that
// WAL. SQLite folds the WAL into the file when the last connection closes, so it is still
// there when another program holds the file open: here a writer (as a second session of the
// same user would be), which writes on into the files set aside until it is killed. The copy
// then reads back every answer the writer had on disk.
void TestJournalPowerCut::setAsideWithItsWal()
{
    // More than it can write before it is killed.
    const int rounds = 1'000'000;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("journal.sqlite"));
    // Resting between its bursts, so that the test's connections get the lock.
    Writer writer(folder.path(), rounds, 5);
    const auto listenUntilAcked = [&writer](int acked) {
        const QDeadlineTimer until(30'000);
        while (writer.acked < acked && !until.hasExpired())
            writer.listen(QDeadlineTimer(20));
    };
    listenUntilAcked(4 * roundsPerAck);
    markNewer(path);
    {
        OpenTests tests(writer.entries, folder.path());
        QCOMPARE(waitForValue(tests.find(kim)), std::nullopt);
    }
    listenUntilAcked(writer.acked + 4 * roundsPerAck);
    writer.kill();
    QVERIFY(writer.acked >= 8 * roundsPerAck);

    const QStringList aside = QDir(folder.path())
                                  .entryList({ QStringLiteral("journal.sqlite.damaged-*") })
                                  .filter(QRegularExpression(QStringLiteral("damaged-[0-9T]+$")));
    QCOMPARE(aside.size(), 1);
    const QHash<qint64, qint64> kept
        = answersIn(QDir(folder.path()).filePath(aside.first()), kimsTest);
    const int keptRounds = roundsIn(kept, kimsTest, rounds);
    QVERIFY2(keptRounds >= writer.acked,
        qPrintable(QStringLiteral("%1 answers set aside, %2 rounds were on disk")
                       .arg(kept.size())
                       .arg(writer.acked)));
}

QTEST_GUILESS_MAIN(TestJournalPowerCut)
#include "tst_journal_power_cut.moc"
