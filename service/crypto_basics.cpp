/*
 * Wraps OpenSSL's HMAC, random generator and constant-time comparison for QByteArray. A failure in
 * the first two ends the process, so callers get no error to handle.
 */
#include "crypto_basics.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdlib>

QByteArray hmacSha256(const QByteArray &key, const QByteArray &message)
{
    // Room for the longest digest OpenSSL knows; the truncate below cuts it to the 32 bytes
    // SHA-256 writes.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()),
            reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
            reinterpret_cast<unsigned char *>(digest.data()), &length))
        std::abort();
    digest.truncate(length);
    return digest;
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // Without entropy no token or nonce would be safe, so there is nothing sensible to go on with.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), count) != 1)
        std::abort();
    return bytes;
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Sizes are compared first, because CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size()
        && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}
