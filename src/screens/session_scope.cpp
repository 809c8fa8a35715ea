#include "screens/session_scope.h"

#include <QJSEngine>

SessionScope::SessionScope(Session *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
}

Session *SessionScope::session() const
{
    return m_session;
}

void SessionScope::provide(SessionScope *scope)
{
    s_provided = scope;
}

SessionScope *SessionScope::create(QQmlEngine *, QJSEngine *)
{
    // Without this the engine would delete the instance when it goes, though main owns it.
    QJSEngine::setObjectOwnership(s_provided, QJSEngine::CppOwnership);
    return s_provided;
}
