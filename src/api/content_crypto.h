#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <stdexcept>

// Any failure to decrypt question content: a malformed token, a bad value, a wrong tag.
class ContentCryptoError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Turns the encrypted question texts of a service answer back into plain text, under a key
// derived from the access token's "jti". Synchronous, since OpenSSL is; safe on any thread.
class ContentCrypto
{
public:
    ContentCrypto() = delete;

    // Decrypts, in place, the texts, explanations and answer texts of the answer's questions.
    // An absent token is passed as an empty text.
    static void decryptQuestions(QJsonValue &json, const QString &token);

    // How many keys have been derived so far.
    static quint64 keyDerivations();

    // Replaces the build's content secret and label, for content made under other settings
    // (test vectors). Forgets the cached key, which belonged to the old ones.
    static void setKeyMaterial(QByteArray secret, QByteArray label);

private:
    static QByteArray _keyFor(const QString &token);
    static QString _jti(const QString &token);
};
