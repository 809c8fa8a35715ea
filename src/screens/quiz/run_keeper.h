#pragma once

#include "api/practice_records.h"

#include <QPointer>
#include <QString>

class OpenTests;

// Keeps a quiz's run in step with the journal of open tests while it is taken: begun with it
// (or taken up again), told of each choice, move and the time it has run, forgotten once it is
// handed in or left. While it keeps a run it holds the test, shown and handed in by no one
// else; destroyed, it lets go, and the test goes back to whoever shows open tests.
class RunKeeper
{
public:
    RunKeeper() = default;
    RunKeeper(const RunKeeper &) = delete;
    RunKeeper &operator=(const RunKeeper &) = delete;
    ~RunKeeper();

    // Keeps `test` as `owner`'s open test from now on.
    void begin(OpenTests &openTests, const QString &owner, const StartedTest &test,
        const QString &productName);
    // Goes on keeping a test taken up again from the journal.
    void resume(OpenTests &openTests, const QString &owner, qint64 testId);
    // A run is kept: closing the window loses none of it.
    bool keeping() const;
    void choose(qint64 questionId, qint64 answerId);
    void moveTo(int index);
    void mark(qint64 questionId, bool marked);
    void recordTimeSpent(qint64 questionId, qint64 milliseconds);
    void recordTimeRun(qint64 milliseconds);
    // The run is over, or thrown away: its rows go, and the test is let go.
    void forget();

private:
    void _hold(OpenTests &openTests, const QString &owner, qint64 testId);

    QPointer<OpenTests> _openTests;
    QString _owner;
    qint64 _testId = 0;
};
