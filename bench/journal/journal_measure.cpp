// Measures the journal of open tests on a real file: a 2,000-question exam answered question by
// question through OpenTests. For each choice, the time from choose() to its commit (the
// `stored` signal, on the journal's own thread), against a floor measured in turns with it: a
// bare SQLite commit of one row in a file beside the journal, with the same pragmas. And the UI
// thread's time per choice: the quiz screen's choose() and the step to the next question, for
// the sample student signed in on the stand-in service, in turns on a quiz that keeps its run
// in the journal and on one that keeps none.
//
//   build/bench/journal/journal_measure [folder]
//
// The files go into a new folder inside the given one (default: the current folder), so that
// they are on the disk being measured; it is removed afterwards.

#include "journal_samples.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/screen_state.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/open_tests.h"
#include "state/session.h"
#include "support/sample_sign_in.h"
#include "support/service_process.h"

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
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int questions = 2000;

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

// Microseconds the UI thread spends on one choice and the step to the next question.
double answerOne(QuizScreenState &quiz, int index)
{
    const Question &question = quiz.run().current();
    const qint64 answer = question.answers[index % question.answers.size()].answerId;
    const qint64 start = nanoseconds();
    quiz.choose(answer);
    quiz.go(1);
    return double(nanoseconds() - start) / 1e3;
}

struct QuizTimes
{
    std::vector<double> kept;
    std::vector<double> bare;
};

QuizTimes measureQuiz(const QString &folder, const StartedTest &exam)
{
    ServiceProcess service;
    Session session(std::make_unique<MemoryCredentialStore>(), service.origin());
    signIn(session);
    if (!session.user())
        qFatal("the sample student cannot sign in");
    OpenTests journal(session.credentialStore(), QDir(folder).filePath(QStringLiteral("quiz")));
    QCoro::waitFor(journal.written());
    SessionScope keeping(&session);
    keeping.setOpenTests(&journal);
    SessionScope bare(&session);

    bool begun = false;
    QObject::connect(&journal, &OpenTests::changed, [&begun] { begun = true; });
    QuizScreenState kept;
    QuizScreenState unkept;
    kept.setTest(exam);
    kept.setScope(&keeping);
    unkept.setTest(exam);
    unkept.setScope(&bare);
    while (!begun)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QString owner = openTestOwnerOf(session);
    if (!QCoro::waitFor(journal.find(owner)))
        qFatal("the quiz keeps no journal in %s", qPrintable(folder));

    QuizTimes times;
    for (int index = 0; index < questions; ++index) {
        times.kept.push_back(answerOne(kept, index));
        times.bare.push_back(answerOne(unkept, index));
    }
    QCoro::waitFor(journal.written());
    QCoro::waitFor(journal.end(owner));
    return times;
}

struct CommitTimes
{
    std::vector<double> durable;
    std::vector<double> bare;
    double walMegabytes = 0;
};

CommitTimes measureCommits(const QString &folder, const StartedTest &exam)
{
    MemoryCredentialStore store;
    OpenTests journal(store, QDir(folder).filePath(QStringLiteral("journal")));
    std::vector<std::atomic<qint64>> storedAt(8 * questions + 16);
    QObject::connect(
        &journal, &OpenTests::callDone, &journal,
        [&storedAt](quint64 step) {
            if (step < storedAt.size())
                storedAt[step].store(nanoseconds(), std::memory_order_release);
        },
        Qt::DirectConnection);

    QCoro::waitFor(journal.begin(QStringLiteral("kim@brisko"), exam, QStringLiteral("Auto theorie"),
        QDateTime::currentDateTimeUtc()));
    QCoro::waitFor(journal.written());
    if (!journal.available())
        qFatal("the journal is unusable in %s", qPrintable(folder));
    Floor floor(QDir(folder).filePath(QStringLiteral("floor.sqlite")));

    CommitTimes times;
    for (int index = 0; index < questions; ++index) {
        const Question &question = exam.questions[index];
        const qint64 answer = question.answers[index % question.answers.size()].answerId;
        times.bare.push_back(floor.commit(question.questionId, answer));
        const qint64 start = nanoseconds();
        journal.choose(exam.testId, question.questionId, answer);
        const quint64 step = journal.callsQueued();
        QCoro::waitFor(journal.written());
        times.durable.push_back(
            double(storedAt[step].load(std::memory_order_acquire) - start) / 1e6);
        journal.moveTo(exam.testId, index + 1);
        QCoro::waitFor(journal.written());
    }
    const QFileInfo wal(QDir(folder).filePath(QStringLiteral("journal/journal.sqlite-wal")));
    times.walMegabytes = double(wal.size()) / 1e6;
    QCoro::waitFor(journal.end(QStringLiteral("kim@brisko")));
    return times;
}

int measure(const QString &folder)
{
    const StartedTest exam = JournalSamples::startedTest(4242, questions);
    // One after the other: the program holds one journal at a time.
    const CommitTimes commits = measureCommits(folder, exam);
    const QuizTimes quiz = measureQuiz(folder, exam);

    std::printf("Journal of a %d-question exam, answered question by question, in %s\n", questions,
        qPrintable(folder));
    compare("ms", { "choose() to committed", commits.durable },
        { "floor: bare commit of one row", commits.bare },
        "p99 against the floor (goal at most 1.5x)", &Spread::p99);
    compare("us", { "UI thread per choice, quiz with journal", quiz.kept },
        { "UI thread per choice, quiz without", quiz.bare },
        "mean with against without (goal at most 1.1x)", &Spread::mean);
    std::printf("  WAL at the end of the exam: %.1f MB\n", commits.walMegabytes);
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
