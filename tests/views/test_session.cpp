#include "test_session.h"

#include "state/session.h"

void TestSession::setSession(Session *session)
{
    m_session = session;
}

void TestSession::signIn(const QString &email)
{
    m_session->login(email, QStringLiteral("oefenen"));
}

void TestSession::startDemo()
{
    m_session->startDemo();
}

void TestSession::signOut()
{
    if (m_session->signedIn())
        m_session->logout();
}
