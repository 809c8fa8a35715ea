/*
 * Drives the shared session from QML: the invokable methods start a step and return without a
 * result. They use the pointers from `setSession()`, which has to run first for each new session.
 */
#include "test_session.h"

#include "api/api_client.h"
#include "async/detach.h"
#include "screens/screen_state.h"
#include "state/open_tests.h"
#include "state/session.h"

#include <QDateTime>

void TestSession::setSession(Session *session, OpenTests *openTests)
{
    _session = session;
    _openTests = openTests;
}

void TestSession::signIn(const QString &email)
{
    _session->login(email, QStringLiteral("oefenen"));
}

void TestSession::startDemo()
{
    _session->startDemo();
}

void TestSession::signOut()
{
    // Does nothing when already signed out, so a test may call it as clean-up whatever state it
    // ended in.
    if (_session->signedIn())
        _session->logout();
}

void TestSession::keepOpenTest()
{
    detach(_keepOpenTest());
}

QCoro::Task<> TestSession::_keepOpenTest()
{
    QCoro::Task<StartedTest> starting = _session->api()->startExam(102, std::nullopt, true);
    const StartedTest test = co_await std::move(starting);
    const QString owner = openTestOwnerOf(*_session);
    QCoro::Task<> keeping = _openTests->begin(
        owner, test, QStringLiteral("Brisko Examentraining"), QDateTime::currentDateTimeUtc());
    co_await std::move(keeping);
    for (const Question &question : test.questions.mid(0, 2))
        _openTests->choose(
            test.testId, question.questionId, question.answers.constFirst().answerId);
    // The choices above are not awaited one by one; waiting for `written()` is what lets `kept()`
    // stand for all of them.
    QCoro::Task<> writing = _openTests->written();
    co_await std::move(writing);
    Q_EMIT kept();
}
