#pragma once

#include <QString>

class Session;

// Under which owner the local stores keep the session's student's things: their account on this
// program's site; "" in the demo or when signed out.
QString storeOwnerOf(const Session &session);
