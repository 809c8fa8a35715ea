#pragma once

#include "state/journal_record.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// The SQLite file of the open tests, used from the one thread that made it; every call is
// synchronous and its own transaction. A file it cannot read is set aside and a fresh one begun;
// once the disk refuses a write it is unusable, and every call does nothing. Only a folder and
// files of the user's own are used: a link, or anything else in the file's place, is set aside.
class JournalDatabase
{
public:
    static constexpr int schemaVersion = 2;
    static const QString fileName;

    explicit JournalDatabase(QString folder);
    ~JournalDatabase();
    JournalDatabase(const JournalDatabase &) = delete;
    JournalDatabase &operator=(const JournalDatabase &) = delete;

    bool usable() const;

    // Replaces what the owner kept before, and any row of the same test.
    void open(const JournalRecord &record);
    // Dropped when the test is not open.
    void choose(qint64 testId, qint64 questionId, qint64 answerId);
    void moveTo(qint64 testId, int index);
    void ranFor(qint64 testId, qint64 milliseconds);
    // The test is on screen now, or no longer. A mark still set when a run starts is counted
    // as an abnormal end (see JournalRecord::abnormalEnds); a normal end clears every mark.
    void show(qint64 testId, bool shown);
    // With a test id, only while that is still the owner's test.
    void forget(const QString &owner, std::optional<qint64> testId);
    std::optional<JournalRecord> find(const QString &owner);

private:
    enum class State { Ready, Damaged, Refused };

    State _start();
    State _connect();
    State _prepare();
    bool _createSchema();
    bool _addShownMark();
    bool _countAbnormalEnds();
    bool _checkpoint();
    bool _openTest(const JournalRecord &record);
    bool _forget(const QString &owner, std::optional<qint64> testId);
    std::optional<JournalRecord> _find(const QString &owner);
    // One prepared statement, committed on its own.
    void _write(std::optional<QSqlQuery> &statement, const QVariantList &values);
    bool _prepared(QSqlQuery &query, const QString &statement);
    bool _exec(QSqlQuery &query);
    bool _exec(QSqlQuery &query, const QString &statement);
    bool _exec(const QString &statement);
    // Notes the query's error for the caller, and is false.
    bool _failed(const QSqlQuery &query);
    bool _inTransaction(const std::function<bool()> &work);
    State _failure() const;
    // After a failed call: a damaged file is set aside and a fresh one begun.
    void _recover();
    // Damaged is set aside and begun afresh once; whatever is not ready then is refused.
    void _settle(State state);
    bool _setAside();
    void _close();
    QSqlDatabase _database() const;

    QString _folder;
    QString _path;
    QString _connection;
    State _state = State::Refused;
    QSqlError _error;
    std::optional<QSqlQuery> _choose;
    std::optional<QSqlQuery> _moveTo;
    std::optional<QSqlQuery> _ranFor;
    std::optional<QSqlQuery> _show;
};
