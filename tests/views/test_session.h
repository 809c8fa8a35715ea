#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

class OpenTests;
class Session;

// Lets a view test sign the shared session in and out; each call starts the step and returns,
// and the test waits for the session's properties.
class TestSession : public QObject
{
    Q_OBJECT

public:
    void setSession(Session *session, OpenTests *openTests);

    Q_INVOKABLE void signIn(const QString &email);
    Q_INVOKABLE void startDemo();
    Q_INVOKABLE void signOut();
    // Keeps a timed mock exam of the signed-in student's as their open test, with its first
    // two questions answered; `kept()` says when it is on disk.
    Q_INVOKABLE void keepOpenTest();

Q_SIGNALS:
    void kept();

private:
    QCoro::Task<> _keepOpenTest();

    QPointer<Session> _session;
    QPointer<OpenTests> _openTests;
};
