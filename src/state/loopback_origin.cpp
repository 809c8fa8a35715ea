/*
 * Recognises loopback hosts from their text alone, without a DNS lookup.
 */
#include "state/loopback_origin.h"

#include <QHostAddress>
#include <QUrl>

bool isLoopbackHost(const QString &host)
{
    // QHostAddress parses only numeric addresses, so the name is compared separately.
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

bool isLoopbackOrigin(const QString &origin)
{
    return isLoopbackHost(QUrl(origin).host());
}
