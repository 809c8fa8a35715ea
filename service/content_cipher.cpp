/*
 * Encrypts text with AES-256-GCM under a key derived once, in the constructor, from the token's
 * id. Each value carries its own nonce and tag, so whoever has the key can decrypt and check it
 * without further data.
 */
#include "content_cipher.h"

#include "crypto_basics.h"

#include <veltora/build_settings.h>

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>

namespace {

// Twelve bytes is the default nonce length of GCM in OpenSSL, so encrypt sets no length; another
// value here would need an extra call.
constexpr int nonceLength = 12;
constexpr int tagLength = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char *bytes(QByteArray &array)
{
    return reinterpret_cast<unsigned char *>(array.data());
}

} // namespace

// HMAC-SHA256 yields 32 bytes, exactly the key size AES-256 takes.
ContentCipher::ContentCipher(const QString &jti)
    : _key(hmacSha256(QByteArray(veltora::build::contentSecret),
        QByteArray(veltora::build::contentLabel) + jti.toUtf8()))
{
}

QString ContentCipher::encrypt(const QString &plainText) const
{
    QByteArray plain = plainText.toUtf8();
    QByteArray nonce = randomBytes(nonceLength);
    QByteArray key = _key;
    // GCM adds no padding, so the cipher text is as long as the UTF-8 text.
    QByteArray cipherText(plain.size(), Qt::Uninitialized);
    QByteArray tag(tagLength, Qt::Uninitialized);
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int finished = 0;
    // Every step only fails when memory or the library is broken, with nothing to go on with.
    if (!context
        || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce))
            != 1
        || EVP_EncryptUpdate(
               context.get(), bytes(cipherText), &written, bytes(plain), int(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(context.get(), bytes(cipherText) + written, &finished) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagLength, bytes(tag)) != 1)
        std::abort();
    // A text of 5 bytes gives 12 + 5 + 16 = 33 bytes, or 44 Base64 characters after the prefix.
    return "enc1:" + QString::fromLatin1((nonce + cipherText + tag).toBase64());
}
