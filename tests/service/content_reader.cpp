/*
 * Turns one sealed text field back into plain text by undoing its envelope step by step: prefix,
 * base64, then AES-256-GCM under a key derived from the build's secret and label and the token's
 * jti. Each failed step ends in the same empty text, so callers cannot tell a failure from sealed
 * empty text.
 */
#include "content_reader.h"

#include "content_sealer.h"

#include <veltora/build_settings.h>

#include <QByteArray>

#include <openssl/evp.h>

#include <memory>

QString readContent(const QString &value, const QString &token)
{
    if (!value.startsWith("enc1:"))
        return {};
    const QByteArray key = ContentSealer::keyFor(
        veltora::build::contentSecret, veltora::build::contentLabel, ContentSealer::jtiOf(token));
    QByteArray sealed = QByteArray::fromBase64(value.mid(5).toLatin1());
    // The 12-byte nonce and 16-byte tag take 28 bytes; 33 bytes would leave 5 of cipher text, and
    // exactly 28 leaves none.
    if (sealed.size() < 28)
        return {};
    QByteArray nonce = sealed.left(12);
    QByteArray tag = sealed.right(16);
    const QByteArray cipherText = sealed.mid(12, sealed.size() - 28);
    QByteArray plain(cipherText.size(), Qt::Uninitialized);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int finished = 0;
    // The tag must be set before the final call, which succeeds only if it matches.
    const bool opened = EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                            reinterpret_cast<const unsigned char *>(key.constData()),
                            reinterpret_cast<unsigned char *>(nonce.data()))
            == 1
        && EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char *>(plain.data()),
               &written, reinterpret_cast<const unsigned char *>(cipherText.constData()),
               int(cipherText.size()))
            == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1
        && EVP_DecryptFinal_ex(
               context.get(), reinterpret_cast<unsigned char *>(plain.data()) + written, &finished)
            == 1;
    return opened ? QString::fromUtf8(plain) : QString();
}
