#include "state/loopback_origin.h"

#include <QHostAddress>
#include <QUrl>

bool isLoopbackOrigin(const QString &origin)
{
    const QString host = QUrl(origin).host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}
