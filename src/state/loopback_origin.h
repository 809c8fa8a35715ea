#pragma once

#include <QString>

// Whether a host, or a service origin's host, is on this machine, where any local user can
// listen on its port.
bool isLoopbackHost(const QString &host);
bool isLoopbackOrigin(const QString &origin);
