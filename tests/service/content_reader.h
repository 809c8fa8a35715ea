#pragma once

#include <QString>

// Opens an "enc1:" value as a client would, under the key of the token that fetched it; the
// empty text when it cannot. Lets the service's tests see what the encrypted fields hold.
QString readContent(const QString &value, const QString &token);
