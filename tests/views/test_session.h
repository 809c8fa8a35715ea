#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Session;

// Lets a view test sign the shared session in and out; each call starts the step and returns,
// and the test waits for the session's properties.
class TestSession : public QObject
{
    Q_OBJECT

public:
    void setSession(Session *session);

    Q_INVOKABLE void signIn(const QString &email);
    Q_INVOKABLE void startDemo();
    Q_INVOKABLE void signOut();

private:
    QPointer<Session> _session;
};
