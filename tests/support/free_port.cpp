/*
 * Lets the system pick a loopback port, then releases it on return without reserving it.
 */
#include "free_port.h"

#include <QHostAddress>
#include <QTcpServer>

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QString closedOrigin()
{
    return QStringLiteral("http://127.0.0.1:%1").arg(freePort());
}
