#include "journal_burst.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace JournalBurst;

// Every commit of the journal reaches the disk before it counts as done: a killed process
// would lose nothing either way, but a power cut loses what only the kernel holds. The
// journal_writer runs with a preloaded shim that notes every file synced, and its WAL is
// synced at least once per commit.
class TestJournalDurability : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCommitIsSynced();
};

void TestJournalDurability::everyCommitIsSynced()
{
    const int rounds = 24;
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("synced.log"));
    const QString journal = folder.filePath(QStringLiteral("journal"));
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SYNC_COUNTER));
    environment.insert(QStringLiteral("VELTORA_SYNC_LOG"), log);
    // A sanitized writer lets the shim come before its runtime.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        environment.value(QStringLiteral("ASAN_OPTIONS"))
            + QStringLiteral(":verify_asan_link_order=0"));
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(JOURNAL_WRITER), { journal, QString::number(rounds) });
    QVERIFY(writer.waitForFinished(60'000));
    QCOMPARE(writer.exitCode(), 0);
    QVERIFY(writer.readAllStandardOutput().contains("done\n"));

    QFile synced(log);
    QVERIFY(synced.open(QIODevice::ReadOnly));
    const QByteArray wal
        = QFile::encodeName(QDir(journal).filePath(QStringLiteral("journal.sqlite-wal")));
    int walSyncs = 0;
    for (const QByteArray &line : synced.readAll().split('\n'))
        walSyncs += line == wal ? 1 : 0;
    // Each round commits kim's choice, noor's, kim's move and her clock (the stray choice
    // changes nothing).
    const int commits = 4 * rounds;
    QVERIFY2(walSyncs >= commits,
        qPrintable(
            QStringLiteral("%1 syncs of the WAL for %2 commits").arg(walSyncs).arg(commits)));
}

QTEST_GUILESS_MAIN(TestJournalDurability)
#include "tst_journal_durability.moc"
