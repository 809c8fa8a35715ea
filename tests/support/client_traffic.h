#pragma once

#include <QObject>
#include <QStringList>

class ApiClient;
class QNetworkAccessManager;

// What one client has on the wire, for waiting until an answer has come back that no one is
// left to take, instead of waiting long enough for it.
class ClientTraffic : public QObject
{
public:
    // The client's own manager, or the one it was handed.
    explicit ClientTraffic(ApiClient *api);
    explicit ClientTraffic(QNetworkAccessManager *network);

    // Answers that have come back since this was made: all of them, or those to one request
    // target (path and query, "/api/results?siteId=1").
    qsizetype arrived() const;
    qsizetype arrived(const QString &target) const;
    // Requests still waiting for their answer.
    qsizetype inFlight() const;

    // Lets the client finish with the answers that have come back: what it reads away from the
    // UI thread is read and handed back, and whoever waited for it has run on.
    static void finishArrived();

private:
    QNetworkAccessManager *_network;
    QStringList _arrived;
};
