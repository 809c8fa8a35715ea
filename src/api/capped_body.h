#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QNetworkReply;

// A reply's body, read as it arrives and never past a cap: a reply that announces a longer body,
// or brings more than the cap without saying so (chunked, or a length that lies), is aborted at
// once, and what it had brought is let go with it.
class CappedBody : public QObject
{
    Q_OBJECT

public:
    CappedBody(QNetworkReply *reply, qint64 cap);

    // True once the reply was aborted for its size.
    bool overCap() const;
    // The whole body; once the reply is over.
    QByteArray take();

private:
    void _checkAnnounced();
    void _read();
    void _abort();

    QPointer<QNetworkReply> _reply;
    qint64 _cap;
    QByteArray _bytes;
    bool _overCap = false;
};
