#pragma once

#include <QObject>
#include <QPointer>

class QNetworkReply;

// Tells when a reply is over: finished, or destroyed with its client before it could finish.
// Awaiting finished() alone would wait for good in the second case, and with it every
// coroutine above the wait.
class ReplyEnding : public QObject
{
    Q_OBJECT

public:
    explicit ReplyEnding(QNetworkReply *reply);

    // The reply, or null once it was destroyed.
    QNetworkReply *reply() const;

Q_SIGNALS:
    void ended();

private:
    QPointer<QNetworkReply> _reply;
};
