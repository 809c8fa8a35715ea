#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// AES-256-GCM in the one layout the program reads and writes, nonce ‖ ciphertext ‖ tag: the
// service's question content and the tests the program keeps on disk alike.
class AesGcm
{
public:
    AesGcm() = delete;

    static constexpr qsizetype keySize = 32;
    static constexpr qsizetype nonceSize = 12;
    static constexpr qsizetype tagSize = 16;

    // A key from the system's random source.
    static QByteArray randomKey();
    // Under a random nonce. Throws std::runtime_error when OpenSSL fails.
    static QByteArray seal(const QByteArray &key, QByteArrayView plaintext);
    // Under the given 12-byte nonce, which must never serve twice with one key.
    static QByteArray seal(const QByteArray &key, QByteArrayView plaintext, QByteArrayView nonce);
    // Decrypts within sealed's own buffer and gives the plaintext there; none when the key, the
    // length or the tag does not fit.
    static std::optional<QByteArrayView> openInPlace(const QByteArray &key, QByteArray &sealed);
};
