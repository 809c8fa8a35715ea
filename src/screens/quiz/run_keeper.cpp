/*
 * Passes a run's answers, moves, marks and times on to OpenTests under the test id given to
 * begin() or resume(). The pointer to OpenTests doubles as the switch: while it is null, before
 * either call, after forget() or once OpenTests is destroyed, the recording calls do nothing.
 */
#include "screens/quiz/run_keeper.h"

#include "async/detach.h"
#include "state/open_tests.h"

#include <QDateTime>

RunKeeper::~RunKeeper()
{
    // Null after forget(), so a test let go there is not released a second time.
    if (_openTests)
        _openTests->release(_testId);
}

void RunKeeper::begin(
    OpenTests &openTests, const QString &owner, const StartedTest &test, const QString &productName)
{
    // Begun first, so that its row is there when the hold marks it shown.
    detach(openTests.begin(owner, test, productName, QDateTime::currentDateTimeUtc()));
    _hold(openTests, owner, test.testId);
}

void RunKeeper::resume(OpenTests &openTests, const QString &owner, qint64 testId)
{
    // Unlike begin(), this adds no row, since the journal already has the test.
    _hold(openTests, owner, testId);
}

bool RunKeeper::keeping() const
{
    return !_openTests.isNull();
}

void RunKeeper::choose(qint64 questionId, qint64 answerId)
{
    if (_openTests)
        _openTests->choose(_testId, questionId, answerId);
}

void RunKeeper::moveTo(int index)
{
    if (_openTests)
        _openTests->moveTo(_testId, index);
}

void RunKeeper::mark(qint64 questionId, bool marked)
{
    if (_openTests)
        _openTests->mark(_testId, questionId, marked);
}

void RunKeeper::recordTimeSpent(qint64 questionId, qint64 milliseconds)
{
    if (_openTests)
        _openTests->recordTimeSpent(_testId, questionId, milliseconds);
}

void RunKeeper::recordTimeRun(qint64 milliseconds)
{
    if (_openTests)
        _openTests->recordTimeRun(_testId, milliseconds);
}

void RunKeeper::forget()
{
    if (!_openTests)
        return;
    // The rows go before anyone can look again.
    detach(_openTests->end(_owner));
    _openTests->release(_testId);
    // From here on keeping() is false and a second forget() returns early.
    _openTests = nullptr;
}

void RunKeeper::_hold(OpenTests &openTests, const QString &owner, qint64 testId)
{
    _openTests = &openTests;
    _owner = owner;
    _testId = testId;
    openTests.hold(testId);
}
