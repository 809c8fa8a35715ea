#pragma once

#include "state/journal_record.h"
#include "state/private_database.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// The SQLite file of the open tests (a PrivateDatabase), used from the one thread that made it;
// every call is synchronous and its own transaction. A file it cannot read is set aside and a
// fresh one begun; once the disk refuses a write it is unusable, and every call does nothing.
// Every row is signed under its test's row key (JournalRowMac), which the journal holds only in
// memory, from the test's open or its verified find on: a write for a test without one is dropped.
class JournalDatabase
{
public:
    static constexpr int schemaVersion = 5;
    static const QString fileName;

    explicit JournalDatabase(QString folder);
    ~JournalDatabase();
    JournalDatabase(const JournalDatabase &) = delete;
    JournalDatabase &operator=(const JournalDatabase &) = delete;

    bool usable() const;

    // Replaces what the owner kept before, and any row of the same test.
    void open(const JournalRecord &record, const QByteArray &rowKey);
    // Dropped when the test is not open.
    void choose(qint64 testId, qint64 questionId, qint64 answerId);
    void moveTo(qint64 testId, int index);
    // The question is marked for later, or no longer.
    void mark(qint64 testId, qint64 questionId, bool marked);
    // The question's time on screen so far, summed over its visits.
    void recordTimeSpent(qint64 testId, qint64 questionId, qint64 milliseconds);
    void recordTimeRun(qint64 testId, qint64 milliseconds);
    // The test is on screen now, or no longer. A mark found set that this run did not set is
    // counted as an abnormal end (see JournalRecord::abnormalEnds); a normal end clears the
    // marks of this run.
    void show(qint64 testId, bool shown);
    // With a test id, only while that is still the owner's test.
    void forget(const QString &owner, std::optional<qint64> testId);
    // Without a row key, the owner's test as it stands. With one, only if every row of it is
    // signed under that key, and from then on its rows are written under it.
    std::optional<JournalRecord> find(
        const QString &owner, const std::optional<RowKey> &rowKey = std::nullopt);

private:
    // A test whose row key this run holds, with its progress row as this run wrote it.
    struct Signed
    {
        QString owner;
        QByteArray key;
        int index = 0;
        qint64 ranMilliseconds = 0;
        bool shown = false;
        int abnormalEnds = 0;
    };
    // A test as read, with the MACs its rows carry.
    struct Stored
    {
        JournalRecord record;
        bool shown = false;
        QByteArray testMac;
        QByteArray progressMac;
        QHash<qint64, QByteArray> choiceMacs; // question id -> MAC
        QHash<qint64, QByteArray> markMacs; // question id -> MAC
        QHash<qint64, QByteArray> spentMacs; // question id -> MAC
    };

    bool _prepareStatements();
    bool _createSchema();
    bool _upgrade(int version);
    bool _createMarks();
    bool _createTimesSpent();
    bool _openTest(const JournalRecord &record, const Signed &test);
    bool _forget(const QString &owner, std::optional<qint64> testId);
    // Within a transaction, so that the test and its choices are of the same moment.
    std::optional<Stored> _read(const QString &owner);
    // Reads the per-question rows `sql` selects for the test (question id first), each handed to
    // `take`; false when the file failed.
    bool _readQuestionRows(QSqlQuery &query, const QString &sql, qint64 testId,
        const std::function<void(qint64, const QSqlQuery &)> &take);
    std::optional<JournalRecord> _verified(const QString &owner, const RowKey &rowKey);
    static bool _authentic(const Stored &stored, const QByteArray &key);
    bool _signAll(const JournalRecord &record, const Signed &test);
    Signed *_signedTest(qint64 testId);
    QVariantList _progressValues(qint64 testId, const Signed &test) const;
    void _writeProgress(qint64 testId, const Signed &test);
    // One prepared statement, committed on its own.
    void _write(std::optional<QSqlQuery> &statement, const QVariantList &values);

    std::optional<QSqlQuery> _choose;
    std::optional<QSqlQuery> _progress;
    std::optional<QSqlQuery> _mark;
    std::optional<QSqlQuery> _unmark;
    std::optional<QSqlQuery> _spend;
    QHash<qint64, Signed> _signed; // by test id
    // Last, so that it closes before the statements go.
    PrivateDatabase _file;
};
