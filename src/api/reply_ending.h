#pragma once

#include <QObject>
#include <QPointer>

class QNetworkReply;

// Tells when a reply is over: finished, or destroyed with its client before it could finish.
// Awaiting finished() alone would wait for good in the second case, and with it every
// coroutine above the wait. Going, it lets the reply go too, later: the reply's end may have
// resumed its owner from inside one of the reply's own signals.
class ReplyEnding : public QObject
{
    Q_OBJECT

public:
    explicit ReplyEnding(QNetworkReply *reply);
    ~ReplyEnding() override;
    ReplyEnding(const ReplyEnding &) = delete;
    ReplyEnding &operator=(const ReplyEnding &) = delete;

    // The reply, or null once it was destroyed.
    QNetworkReply *reply() const;

Q_SIGNALS:
    void ended();

private:
    QPointer<QNetworkReply> _reply;
};
