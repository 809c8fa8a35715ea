#pragma once

#include <QString>

// A port on 127.0.0.1 where nothing listens (at the moment of asking).
quint16 freePort();
// An origin whose connections are refused, for the network failures.
QString closedOrigin();
