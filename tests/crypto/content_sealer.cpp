/*
 * Derives a key, encrypts text under it and builds a token that leads the client to the same key.
 * The methods share no state, so the caller ties them together. The jti given to keyFor must also
 * go into tokenWithJti, or the client derives another key and the text does not decrypt.
 */
#include "content_sealer.h"

#include "api/aes_gcm.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace {

const unsigned char *bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char *>(view.data());
}

} // namespace

QByteArray ContentSealer::keyFor(QByteArrayView secret, QByteArrayView label, const QString &jti)
{
    const QByteArray message = label.toByteArray() + jti.toUtf8();
    // HMAC with SHA-256 gives exactly 32 bytes, so the call fills this buffer and no uninitialised
    // byte stays in the key.
    QByteArray key(32, Qt::Uninitialized);
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), secret.data(), int(secret.size()), bytes(message),
            size_t(message.size()), reinterpret_cast<unsigned char *>(key.data()), &size))
        throw std::runtime_error("HMAC failed");
    return key;
}

QString ContentSealer::seal(const QByteArray &key, const QString &plaintext, QByteArrayView nonce)
{
    const QByteArray sealed = AesGcm::seal(key, plaintext.toUtf8(), nonce);
    return QStringLiteral("enc1:") + QString::fromLatin1(sealed.toBase64());
}

QString ContentSealer::jtiOf(const QString &token)
{
    const QByteArray payload = QByteArray::fromBase64(
        token.section('.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(payload).object().value("jti").toString();
}

QString ContentSealer::tokenWithJti(const QString &jti)
{
    const auto part = [](const QByteArray &data) {
        // JWT parts use the URL-safe alphabet and carry no padding.
        return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray payload
        = QJsonDocument(QJsonObject { { "jti", jti } }).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(
        part(R"({"alg":"HS256"})") + '.' + part(payload) + '.' + part("signature"));
}
