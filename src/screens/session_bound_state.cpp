/*
 * Swaps the followed session: the old one is disconnected, the new one's changed signal connected,
 * and adoptSession() then runs at once instead of waiting for the next announcement.
 */
#include "screens/session_bound_state.h"

Session *SessionBoundState::session() const
{
    return m_session;
}

void SessionBoundState::setSession(Session *session)
{
    if (m_session == session)
        return;
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (m_session)
        connect(m_session, &Session::changed, this, &SessionBoundState::followSession);
    Q_EMIT sessionChanged();
    if (m_session)
        adoptSession();
}

void SessionBoundState::adoptSession()
{
    followSession();
}
