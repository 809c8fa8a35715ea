#pragma once

#include <QByteArray>
#include <QString>

// Encrypts question content as "enc1:" values under the key of one token: HMAC-SHA256 of the
// content secret over the label and the token's "jti", as the client derives it.
class ContentCipher
{
public:
    explicit ContentCipher(const QString &jti);

    // A fresh random nonce for every value, so equal texts never look alike.
    QString encrypt(const QString &plainText) const;

private:
    QByteArray _key;
};
