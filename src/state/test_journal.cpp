/*
 * Records the progress of tests in a local database without making the caller wait for the disk.
 * Public calls are packed into small structs, which _queue() posts to a worker and _run() carries
 * out there against the JournalDatabase. find() and written() alone wait for an outcome, which is
 * handed back on the application's thread. Once the database proves unusable, _usable falls for
 * good, refused() is emitted and later calls are dropped, apart from the marks of written().
 */
#include "state/test_journal.h"

#include "async/thread_handover.h"
#include "state/journal_database.h"

#include <QDir>

#include <qcoro/qcorofuture.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Joins one lambda per call type into a single visitor; a call type without a lambda does not
// compile.
template <typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
// C++20 deduces an aggregate's template arguments without it, but clang 14 does not yet.
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

QString defaultJournalFolder()
{
    // The XDG rules ignore a relative path here.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable reads as an empty text, which is not absolute either, so the journal goes
    // to ~/.local/state/veltora; with /data/state it goes to /data/state/veltora.
    const QString base
        = QDir::isAbsolutePath(state) ? state : QDir::homePath() + u"/.local/state"_s;
    return QDir(base).filePath(u"veltora"_s);
}

TestJournal::TestJournal(QString folder, QObject *parent)
    : QObject(parent)
    , _folder(std::move(folder))
    , _worker([this] { _database.reset(); })
{
}

TestJournal::~TestJournal() = default;

bool TestJournal::usable() const
{
    // Relaxed is enough, as the flag guards no other data: a stale true only queues a call that
    // meets an unusable database.
    return _usable.load(std::memory_order_relaxed);
}

quint64 TestJournal::callsQueued() const
{
    return _callsQueued;
}

void TestJournal::open(JournalRecord record, QByteArray rowKey)
{
    _queue(Open { std::move(record), std::move(rowKey) });
}

void TestJournal::choose(qint64 testId, qint64 questionId, qint64 answerId)
{
    _queue(Choice { testId, questionId, answerId });
}

void TestJournal::moveTo(qint64 testId, int index)
{
    _queue(Move { testId, index });
}

void TestJournal::mark(qint64 testId, qint64 questionId, bool marked)
{
    _queue(Marking { testId, questionId, marked });
}

void TestJournal::recordTimeSpent(qint64 testId, qint64 questionId, qint64 milliseconds)
{
    _queue(Spent { testId, questionId, milliseconds });
}

void TestJournal::recordTimeRun(qint64 testId, qint64 milliseconds)
{
    _queue(Ran { testId, milliseconds });
}

void TestJournal::show(qint64 testId, bool shown)
{
    _queue(Show { testId, shown });
}

void TestJournal::forget(QString owner, std::optional<qint64> testId)
{
    _queue(Forget { std::move(owner), testId });
}

QCoro::Task<std::optional<JournalRecord>> TestJournal::find(
    QString owner, std::optional<RowKey> rowKey)
{
    // Answered here because _queue() would drop the call, and the promise with it.
    if (!usable())
        co_return std::nullopt;
    auto found = std::make_shared<QPromise<std::optional<JournalRecord>>>();
    // The future is taken first, since the promise moves into the call. A shared pointer holds it
    // because a QPromise cannot be copied.
    QFuture<std::optional<JournalRecord>> future = found->future();
    found->start();
    _queue(Find { std::move(owner), std::move(rowKey), std::move(found) });
    co_return co_await future;
}

QCoro::Task<> TestJournal::written()
{
    auto reached = std::make_shared<QPromise<void>>();
    QFuture<void> future = reached->future();
    reached->start();
    _queue(Mark { std::move(reached) });
    co_await future;
}

void TestJournal::_queue(Call call)
{
    // A mark passes even without a usable database, or written() would never be answered.
    if (!usable() && !std::holds_alternative<Mark>(call))
        return;
    // Dropped calls are not counted, which keeps this in step with _callsDone: after three queued
    // calls, callDone(3) tells that all have run.
    ++_callsQueued;
    _worker.post([this, call = std::move(call)]() mutable { _run(call); });
}

void TestJournal::_note(bool usable)
{
    // exchange() gives the earlier value, so only the step from true to false emits refused(),
    // however many calls fail afterwards.
    if (!usable && _usable.exchange(false))
        Q_EMIT refused();
}

void TestJournal::_run(Call &call)
{
    // Made on the first call rather than in the constructor, because a Qt SQL connection belongs
    // to the thread that opened it, here the worker's.
    if (!_database)
        _database = std::make_unique<JournalDatabase>(_folder);
    JournalDatabase &database = *_database;

    std::visit(Overloaded {
                   [&](const Open &open) { database.open(open.record, open.rowKey); },
                   [&](const Choice &choice) {
                       database.choose(choice.testId, choice.questionId, choice.answerId);
                   },
                   [&](const Move &move) { database.moveTo(move.testId, move.index); },
                   [&](const Marking &marking) {
                       database.mark(marking.testId, marking.questionId, marking.marked);
                   },
                   [&](const Spent &spent) {
                       database.recordTimeSpent(spent.testId, spent.questionId, spent.milliseconds);
                   },
                   [&](const Ran &ran) { database.recordTimeRun(ran.testId, ran.milliseconds); },
                   [&](const Show &show) { database.show(show.testId, show.shown); },
                   [&](const Forget &forget) { database.forget(forget.owner, forget.testId); },
                   [&](Find &find) {
                       const std::optional<JournalRecord> record
                           = database.find(find.owner, find.rowKey);
                       // Noted before the answer is handed over, so the caller of find() already
                       // sees usable() as it stands after the search.
                       _note(database.usable());
                       // Answered on the application's thread, where the caller waits: the promise
                       // is handed over whole, to be freed there too.
                       applicationDesk().handOver([found = std::move(find.found), record] {
                           found->addResult(record);
                           found->finish();
                       });
                   },
                   [&](Mark &mark) {
                       // Nothing is asked of the database: reaching the mark means that the calls
                       // queued before it have been run.
                       applicationDesk().handOver(
                           [reached = std::move(mark.reached)] { reached->finish(); });
                   },
               },
        call);
    // Noted before callDone(), whose receivers can then rely on usable() for the call just
    // counted.
    _note(database.usable());
    Q_EMIT callDone(++_callsDone);
}
