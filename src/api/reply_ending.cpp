/*
 * Funnels a reply's finished and destroyed signals into one ended(), which can therefore fire
 * twice for one reply.
 */
#include "api/reply_ending.h"

#include <QNetworkReply>

ReplyEnding::ReplyEnding(QNetworkReply *reply)
    : _reply(reply)
{
    connect(reply, &QNetworkReply::finished, this, &ReplyEnding::ended);
    connect(reply, &QObject::destroyed, this, &ReplyEnding::ended);
}

ReplyEnding::~ReplyEnding()
{
    if (_reply)
        _reply->deleteLater();
}

QNetworkReply *ReplyEnding::reply() const
{
    return _reply;
}
