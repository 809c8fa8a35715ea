#include "test_session.h"

#include "state/session.h"

void TestSession::setSession(Session *session)
{
    _session = session;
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
    if (_session->signedIn())
        _session->logout();
}
