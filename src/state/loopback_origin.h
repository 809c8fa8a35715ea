#pragma once

#include <QString>

// Whether a service origin is on this machine, where any local user can listen on its port.
bool isLoopbackOrigin(const QString &origin);
