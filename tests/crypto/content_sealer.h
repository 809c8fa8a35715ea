#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Encrypts question content the way the service does, for tests and benchmarks that need
// content under the build's own settings rather than the committed vectors.
class ContentSealer
{
public:
    ContentSealer() = delete;

    static QByteArray keyFor(QByteArrayView secret, QByteArrayView label, const QString &jti);
    // An "enc1:" value; nonce must be 12 bytes.
    static QString seal(const QByteArray &key, const QString &plaintext, QByteArrayView nonce);
    // A JWT whose payload carries only the jti; the signature is never checked by the client.
    static QString tokenWithJti(const QString &jti);
    // The jti that a token's payload carries; empty when it carries none.
    static QString jtiOf(const QString &token);
};
