/*
 * Seals and opens byte strings with AES-256-GCM through OpenSSL. Sealing writes the nonce,
 * ciphertext and tag into one new buffer; opening finds the three parts by their fixed sizes and
 * decrypts over the ciphertext. A failure to seal throws, while a failure to open gives no value.
 * The cipher is shared by the whole process, but the context for opening belongs to one thread, so
 * threads can open values side by side without a lock.
 */
#include "api/aes_gcm.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char *bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char *>(view.data());
}

// data() detaches the array first, so writing through this pointer does not change other copies
// that shared its buffer.
unsigned char *bytes(QByteArray &array)
{
    return reinterpret_cast<unsigned char *>(array.data());
}

// Fetching looks the cipher up among OpenSSL's providers, so it is done once and kept. The result
// is null when that fails, and the callers check for it.
const EVP_CIPHER *aes()
{
    static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr), EVP_CIPHER_free);
    return cipher.get();
}

// One context per thread, keyed again only when the key changes: the key schedule costs more
// than opening a short value.
EVP_CIPHER_CTX *openingContextFor(const QByteArray &key)
{
    thread_local const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    thread_local QByteArray keyedWith;
    if (!context || !aes())
        return nullptr;
    if (keyedWith != key) {
        // Forgotten before the context gets its new key. If that step fails, the next call sees a
        // mismatch and keys again, instead of trusting a half-changed context.
        keyedWith.clear();
        if (EVP_DecryptInit_ex2(context.get(), aes(), bytes(key), nullptr, nullptr) != 1)
            return nullptr;
        keyedWith = key;
    }
    return context.get();
}

} // namespace

QByteArray AesGcm::randomKey()
{
    QByteArray key(keySize, Qt::Uninitialized);
    if (RAND_bytes(bytes(key), int(keySize)) != 1)
        throw std::runtime_error("no random bytes");
    return key;
}

QByteArray AesGcm::seal(const QByteArray &key, QByteArrayView plaintext)
{
    QByteArray nonce(nonceSize, Qt::Uninitialized);
    if (RAND_bytes(bytes(nonce), int(nonceSize)) != 1)
        throw std::runtime_error("no random bytes");
    return seal(key, plaintext, nonce);
}

QByteArray AesGcm::seal(const QByteArray &key, QByteArrayView plaintext, QByteArrayView nonce)
{
    // OpenSSL takes lengths as int, so the limit keeps the cast of the text size below from
    // overflowing.
    if (key.size() != keySize || nonce.size() != nonceSize || plaintext.size() > INT_MAX - tagSize)
        throw std::runtime_error("AES-GCM key, nonce or text of the wrong size");
    QByteArray sealed = nonce.toByteArray();
    // Five bytes of text give 12 + 5 + 16 = 33 bytes. An empty text is allowed and gives 28.
    sealed.resize(nonceSize + plaintext.size() + tagSize);
    unsigned char *out = bytes(sealed) + nonceSize;
    const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int finalWritten = 0;
    // The order is fixed: key and nonce, then the text, then the final step, and only after that
    // does the tag exist to be fetched. The && chain stops at the first step that fails.
    const bool done = context && aes()
        && EVP_EncryptInit_ex2(context.get(), aes(), bytes(key), bytes(nonce), nullptr) == 1
        && EVP_EncryptUpdate(context.get(), out, &written, bytes(plaintext), int(plaintext.size()))
            == 1
        && EVP_EncryptFinal_ex(context.get(), out + written, &finalWritten) == 1
        && EVP_CIPHER_CTX_ctrl(
               context.get(), EVP_CTRL_AEAD_GET_TAG, int(tagSize), out + written + finalWritten)
            == 1;
    if (!done)
        throw std::runtime_error("AES-GCM sealing failed");
    return sealed;
}

std::optional<QByteArrayView> AesGcm::openInPlace(const QByteArray &key, QByteArray &sealed)
{
    // The nonce and tag alone take 28 bytes, so anything shorter cannot be split, and the text
    // size below never turns negative.
    if (key.size() != keySize || sealed.size() < nonceSize + tagSize || sealed.size() > INT_MAX)
        return std::nullopt;
    EVP_CIPHER_CTX *cipher = openingContextFor(key);
    unsigned char *nonce = bytes(sealed);
    unsigned char *text = nonce + nonceSize;
    const int textSize = int(sealed.size() - nonceSize - tagSize);
    int written = 0;
    int finalWritten = 0;
    // The null cipher and key keep what the context already holds, so only the nonce is new. The
    // tag has to be set before the final step, which compares it.
    const bool opened = cipher && EVP_DecryptInit_ex2(cipher, nullptr, nullptr, nonce, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_SET_TAG, int(tagSize), text + textSize) == 1
        && EVP_DecryptUpdate(cipher, text, &written, text, textSize) == 1
        && EVP_DecryptFinal_ex(cipher, text + written, &finalWritten) == 1;
    // A wrong tag shows only in the final step, when the ciphertext has already been overwritten.
    // After such a failure sealed is spoilt and cannot be tried with another key.
    if (!opened)
        return std::nullopt;
    // The view points into sealed, so it lasts only while that array is alive and unchanged.
    return QByteArrayView(text, written + finalWritten);
}
