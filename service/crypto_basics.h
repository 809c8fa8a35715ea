#pragma once

#include <QByteArray>

// The two OpenSSL primitives that tokens, content keys and passwords share.
QByteArray hmacSha256(const QByteArray &key, const QByteArray &message);
// Bytes from the operating system's generator; aborts the process when it has none.
QByteArray randomBytes(int count);
// A comparison whose time does not depend on where the inputs differ.
bool sameBytes(const QByteArray &a, const QByteArray &b);
