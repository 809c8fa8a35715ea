// Measures the journal of open tests on a real file: a 2,000-question exam answered question by
// question through OpenTests. For each choice, the time from choose() to its commit (the
// `stored` signal, on the journal's own thread), against a floor measured in turns with it: a
// bare SQLite commit of one row in a file beside the journal, with the same pragmas. And the
// calling thread's time inside choose(), with the journal and with none (available() false):
// wall time, which includes any moment the scheduler gives its CPU to another thread, and the
// thread's own CPU time.
//
//   build/bench/journal/journal_measure [folder]
//
// The files go into a new folder inside the given one (default: the current folder), so that
// they are on the disk being measured; it is removed afterwards.

#include "journal_samples.h"
#include "state/memory_credential_store.h"
#include "state/open_tests.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int questions = 2000;

qint64 threadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 nanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

struct Spread
{
    double median;
    double p99;
    double mean;
};

Spread spreadOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (const double sample : samples)
        sum += sample;
    const auto at = [&samples](double share) {
        return samples[std::min(samples.size() - 1, size_t(share * double(samples.size())))];
    };
    return { at(0.5), at(0.99), sum / double(samples.size()) };
}

// One row committed per call, as bare as SQLite allows, with the journal's pragmas.
class Floor
{
public:
    explicit Floor(const QString &path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _name);
        database.setDatabaseName(path);
        const bool ready = database.open()
            && QSqlQuery(QStringLiteral("PRAGMA journal_mode = WAL"), database).isActive()
            && QSqlQuery(QStringLiteral("PRAGMA synchronous = FULL"), database).isActive()
            && QSqlQuery(QStringLiteral("PRAGMA wal_autocheckpoint = 10000"), database).isActive()
            && QSqlQuery(QStringLiteral("CREATE TABLE choices (test_id INTEGER NOT NULL, "
                                        "question_id INTEGER NOT NULL, answer_id INTEGER NOT NULL, "
                                        "PRIMARY KEY (test_id, question_id)) WITHOUT ROWID"),
                database)
                   .isActive();
        _insert = std::make_unique<QSqlQuery>(database);
        if (!ready
            || !_insert->prepare(QStringLiteral("INSERT INTO choices VALUES (1, ?, ?) ON CONFLICT "
                                                "DO UPDATE SET answer_id = excluded.answer_id")))
            qFatal("the floor's database cannot be made at %s", qPrintable(path));
    }
    ~Floor()
    {
        _insert.reset();
        QSqlDatabase::database(_name, false).close();
        QSqlDatabase::removeDatabase(_name);
    }

    // Milliseconds for one commit.
    double commit(qint64 questionId, qint64 answerId)
    {
        const qint64 start = nanoseconds();
        _insert->bindValue(0, questionId);
        _insert->bindValue(1, answerId);
        if (!_insert->exec())
            qFatal("the floor's commit failed");
        return double(nanoseconds() - start) / 1e6;
    }

private:
    const QString _name = QStringLiteral("floor");
    std::unique_ptr<QSqlQuery> _insert;
};

void report(const char *what, const Spread &spread, const char *unit)
{
    std::printf("  %-44s median %8.3f  p99 %8.3f  mean %8.3f %s\n", what, spread.median, spread.p99,
        spread.mean, unit);
}

struct Samples
{
    const char *name;
    const std::vector<double> &values;
};

// Two sets of samples, and how one figure of the first compares with the second's.
void compare(const char *unit, const Samples &first, const Samples &second, const char *ratio,
    double Spread::*figure)
{
    const Spread one = spreadOf(first.values);
    const Spread other = spreadOf(second.values);
    report(first.name, one, unit);
    report(second.name, other, unit);
    std::printf("  %s: %.2fx\n", ratio, one.*figure / other.*figure);
}

int measure(const QString &folder)
{
    MemoryCredentialStore store;
    OpenTests journal(store, QDir(folder).filePath(QStringLiteral("journal")));
    // A folder that cannot be made: the same calls, with no journal behind them.
    OpenTests none(store, QStringLiteral("/proc/veltora-no-journal"));
    QCoro::waitFor(none.written());
    if (none.available())
        qFatal("the journal without a folder is usable");

    std::vector<std::atomic<qint64>> storedAt(8 * questions + 16);
    QObject::connect(
        &journal, &OpenTests::stored, &journal,
        [&storedAt](quint64 step) {
            if (step < storedAt.size())
                storedAt[step].store(nanoseconds(), std::memory_order_release);
        },
        Qt::DirectConnection);

    const StartedTest exam = JournalSamples::startedTest(4242, questions);
    QCoro::waitFor(journal.begin(QStringLiteral("kim@brisko"), exam, QStringLiteral("Auto theorie"),
        QDateTime::currentDateTimeUtc()));
    QCoro::waitFor(journal.written());
    if (!journal.available())
        qFatal("the journal is unusable in %s", qPrintable(folder));
    Floor floor(QDir(folder).filePath(QStringLiteral("floor.sqlite")));

    std::vector<double> durable, bare, calling, callingWithout, cpu, cpuWithout;
    for (int index = 0; index < questions; ++index) {
        const Question &question = exam.questions[index];
        const qint64 answer = question.answers[index % question.answers.size()].answerId;
        bare.push_back(floor.commit(question.questionId, answer));

        // Both calls timed alike, the wall clock's reads inside the CPU clock's.
        const qint64 cpuStart = threadCpuNanoseconds();
        const qint64 start = nanoseconds();
        journal.choose(exam.testId, question.questionId, answer);
        const qint64 returned = nanoseconds();
        const qint64 cpuReturned = threadCpuNanoseconds();
        const quint64 step = journal.asked();
        const qint64 cpuAloneStart = threadCpuNanoseconds();
        const qint64 aloneStart = nanoseconds();
        none.choose(exam.testId, question.questionId, answer);
        const qint64 aloneReturned = nanoseconds();
        const qint64 cpuAloneReturned = threadCpuNanoseconds();
        calling.push_back(double(returned - start) / 1e3);
        callingWithout.push_back(double(aloneReturned - aloneStart) / 1e3);
        cpu.push_back(double(cpuReturned - cpuStart) / 1e3);
        cpuWithout.push_back(double(cpuAloneReturned - cpuAloneStart) / 1e3);

        QCoro::waitFor(journal.written());
        durable.push_back(double(storedAt[step].load(std::memory_order_acquire) - start) / 1e6);
        journal.moveTo(exam.testId, index + 1);
        QCoro::waitFor(journal.written());
    }

    const QFileInfo wal(QDir(folder).filePath(QStringLiteral("journal/journal.sqlite-wal")));
    std::printf("Journal of a %d-question exam, answered question by question, in %s\n", questions,
        qPrintable(folder));
    compare("ms", { "choose() to committed", durable }, { "floor: bare commit of one row", bare },
        "p99 against the floor (goal at most 1.5x)", &Spread::p99);
    compare("us", { "calling thread in choose(), with journal", calling },
        { "calling thread in choose(), no journal", callingWithout },
        "mean with against without (goal at most 1.1x)", &Spread::mean);
    compare("us", { "its CPU time, clock reads included, journal", cpu },
        { "its CPU time, clock reads included, none", cpuWithout }, "mean CPU with against without",
        &Spread::mean);
    std::printf("  WAL at the end of the exam: %.1f MB\n", double(wal.size()) / 1e6);
    QCoro::waitFor(journal.end(QStringLiteral("kim@brisko")));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString parent = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir folder(QDir(parent).filePath(QStringLiteral("journal-measure-XXXXXX")));
    if (!folder.isValid())
        qFatal("cannot make a folder in %s", qPrintable(parent));
    return measure(folder.path());
}
