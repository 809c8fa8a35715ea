/*
 * Counts answers through the manager's finished signal and finds open requests among the manager's
 * child replies, so it must be constructed before the requests whose answers it should count.
 */
#include "client_traffic.h"

#include "api/api_client.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThreadPool>

#include <algorithm>

ClientTraffic::ClientTraffic(ApiClient *api)
    : ClientTraffic(api->findChild<QNetworkAccessManager *>())
{
}

ClientTraffic::ClientTraffic(QNetworkAccessManager *network)
    : _network(network)
{
    connect(_network, &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
        _arrived << reply->url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    });
}

qsizetype ClientTraffic::arrived() const
{
    return _arrived.size();
}

qsizetype ClientTraffic::arrived(const QString &target) const
{
    return _arrived.count(target);
}

qsizetype ClientTraffic::inFlight() const
{
    // The manager owns every reply it hands out until the client lets it go.
    const QList<QNetworkReply *> replies = _network->findChildren<QNetworkReply *>();
    return std::count_if(replies.cbegin(), replies.cend(),
        [](const QNetworkReply *reply) { return !reply->isFinished(); });
}

void ClientTraffic::finishArrived()
{
    // The first pass runs handlers that may start pool work; the second delivers what that work
    // posted back to this thread.
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}
