/*
 * Computes an HMAC-SHA256 in one call: the algorithm is fetched from OpenSSL once and shared,
 * while every computation gets its own context.
 */
#include "api/hmac_sha256.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>

namespace {

const unsigned char *unsignedBytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char *>(view.data());
}

// The static is set up once, even with several threads calling. A failed fetch is kept as well, so
// every later call then gives none.
EVP_MAC *hmac()
{
    static const std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac(
        EVP_MAC_fetch(nullptr, "HMAC", nullptr), EVP_MAC_free);
    return mac.get();
}

} // namespace

std::optional<QByteArray> HmacSha256::of(QByteArrayView key, QByteArrayView message)
{
    if (!hmac())
        return std::nullopt;
    const std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> mac(
        EVP_MAC_CTX_new(hmac()), EVP_MAC_CTX_free);
    // A writable array because OpenSSL's parameter takes a non-const pointer; the length 0 makes
    // it measure the string itself.
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_end(),
    };
    QByteArray result(size, Qt::Uninitialized);
    size_t written = 0;
    // The chain stops at the first failing step, so a null context is never used.
    const bool done = mac
        && EVP_MAC_init(mac.get(), unsignedBytes(key), size_t(key.size()), params) == 1
        && EVP_MAC_update(mac.get(), unsignedBytes(message), size_t(message.size())) == 1
        && EVP_MAC_final(
               mac.get(), reinterpret_cast<unsigned char *>(result.data()), &written, size_t(size))
            == 1;
    if (!done || qsizetype(written) != size)
        return std::nullopt;
    return result;
}
