#include "content_sealer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int tagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char *bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char *>(view.data());
}

} // namespace

QByteArray ContentSealer::keyFor(QByteArrayView secret, QByteArrayView label, const QString &jti)
{
    const QByteArray message = label.toByteArray() + jti.toUtf8();
    QByteArray key(32, Qt::Uninitialized);
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), secret.data(), int(secret.size()), bytes(message),
            size_t(message.size()), reinterpret_cast<unsigned char *>(key.data()), &size))
        throw std::runtime_error("HMAC failed");
    return key;
}

QString ContentSealer::seal(const QByteArray &key, const QString &plaintext, QByteArrayView nonce)
{
    const QByteArray text = plaintext.toUtf8();
    QByteArray sealed = nonce.toByteArray();
    sealed.resize(nonce.size() + text.size() + tagSize);
    auto *out = reinterpret_cast<unsigned char *>(sealed.data()) + nonce.size();
    const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int finalWritten = 0;
    const bool done
        = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce))
        && EVP_EncryptUpdate(context.get(), out, &written, bytes(text), int(text.size()))
        && EVP_EncryptFinal_ex(context.get(), out + written, &finalWritten)
        && EVP_CIPHER_CTX_ctrl(
            context.get(), EVP_CTRL_AEAD_GET_TAG, tagSize, out + written + finalWritten);
    if (!done)
        throw std::runtime_error("AES-GCM encryption failed");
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
        return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray payload
        = QJsonDocument(QJsonObject { { "jti", jti } }).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(
        part(R"({"alg":"HS256"})") + '.' + part(payload) + '.' + part("signature"));
}
