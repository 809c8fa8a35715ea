#pragma once

#include "async/serial_worker.h"
#include "state/journal_record.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>

#include <qcoro/qcorotask.h>

#include <atomic>
#include <memory>
#include <optional>
#include <variant>

class JournalDatabase;

// Where the program keeps its journal: $XDG_STATE_HOME/veltora, else ~/.local/state/veltora.
QString defaultJournalFolder();

// Keeps the open tests on disk (journal.sqlite in the folder it is given) without the calling
// thread ever waiting for the disk: every call is queued, in order, to a worker of its own that
// alone touches the database.
class TestJournal : public QObject
{
    Q_OBJECT

public:
    explicit TestJournal(QString folder, QObject *parent = nullptr);
    // Writes what is still queued, then stops the thread.
    ~TestJournal() override;

    // False once the disk refused: every call then does nothing.
    bool usable() const;
    // The number of the last call queued; each call gets the next.
    quint64 callsQueued() const;

    // Replaces what the owner kept before; its rows are signed under `rowKey`.
    void open(JournalRecord record, QByteArray rowKey);
    // Dropped unless the test is open.
    void choose(qint64 testId, qint64 questionId, qint64 answerId);
    void moveTo(qint64 testId, int index);
    void mark(qint64 testId, qint64 questionId, bool marked);
    void recordTimeSpent(qint64 testId, qint64 questionId, qint64 milliseconds);
    void recordTimeRun(qint64 testId, qint64 milliseconds);
    void show(qint64 testId, bool shown);
    // With a test id, only while that is still the owner's test.
    void forget(QString owner, std::optional<qint64> testId = std::nullopt);
    // With a row key, only a test whose rows are signed under it (JournalDatabase::find).
    QCoro::Task<std::optional<JournalRecord>> find(
        QString owner, std::optional<RowKey> rowKey = std::nullopt);
    // Finishes once everything asked before it is on disk.
    QCoro::Task<> written();

Q_SIGNALS:
    // On the journal's own thread, as soon as call number `call` is done: a write is committed by
    // then.
    void callDone(quint64 call);
    // On the journal's own thread, once, when it turns unusable.
    void refused();

private:
    struct Open
    {
        JournalRecord record;
        QByteArray rowKey;
    };
    struct Choice
    {
        qint64 testId;
        qint64 questionId;
        qint64 answerId;
    };
    struct Move
    {
        qint64 testId;
        int index;
    };
    struct Marking
    {
        qint64 testId;
        qint64 questionId;
        bool marked;
    };
    struct Spent
    {
        qint64 testId;
        qint64 questionId;
        qint64 milliseconds;
    };
    struct Ran
    {
        qint64 testId;
        qint64 milliseconds;
    };
    struct Show
    {
        qint64 testId;
        bool shown;
    };
    struct Forget
    {
        QString owner;
        std::optional<qint64> testId;
    };
    struct Find
    {
        QString owner;
        std::optional<RowKey> rowKey;
        std::shared_ptr<QPromise<std::optional<JournalRecord>>> found;
    };
    struct Mark
    {
        std::shared_ptr<QPromise<void>> reached;
    };
    using Call = std::variant<Open, Choice, Move, Marking, Spent, Ran, Show, Forget, Find, Mark>;

    void _queue(Call call);
    // On the worker.
    void _run(Call &call);
    void _note(bool usable);

    const QString _folder;
    std::atomic<bool> _usable = true;
    quint64 _callsQueued = 0;
    // The worker's alone. Opened for the first call: a run that never comes to a test loads no
    // database at all.
    std::unique_ptr<JournalDatabase> _database;
    quint64 _callsDone = 0;
    // Last, so that it stops before what it uses goes.
    SerialWorker _worker;
};
