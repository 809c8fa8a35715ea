#pragma once

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

class QHttpServerRequest;

// The parts of a request that the calls read, copied so that an answer may be given later.
struct ApiRequest
{
    QString path;
    QUrlQuery query;
    QByteArray authorization;
    QByteArray body;

    static ApiRequest from(const QHttpServerRequest &request);
};
