#pragma once

#include "state/session.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Base of the state objects that are handed the Session by their view and follow its
// announcements.
class SessionBoundState : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Session *session READ session WRITE setSession NOTIFY sessionChanged)

public:
    using QObject::QObject;

    Session *session() const;
    void setSession(Session *session);

Q_SIGNALS:
    void sessionChanged();
    // Any of the state's own properties changed.
    void changed();

protected:
    // Runs once when a session is handed in; by default the same as an announcement.
    virtual void adoptSession();
    // Runs on each announcement of the session.
    virtual void followSession() = 0;

private:
    QPointer<Session> m_session;
};
