// Arbitrary access tokens: reading their "jti" and deriving the key either works or fails with
// ContentCryptoError. Only a token whose "jti" is "fuzz" opens the sealed value.
#include "api/content_crypto.h"
#include "fuzz_key_material.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

// "Geheim" sealed under the seed key material and the "jti" "fuzz" (fuzz/make_seeds.py).
const QString sealed = QStringLiteral("enc1:AAECAwQFBgcICQoLWxKJcneuDn/AfhRLuEpGArd094OwQQ==");

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    useSeedKeyMaterial();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString token = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QJsonValue answer = QJsonArray { QJsonObject { { QStringLiteral("text"), sealed } } };
    try {
        ContentCrypto::decryptQuestions(answer, token);
    } catch (const ContentCryptoError &) {
        return 0;
    }
    if (answer[0][QLatin1String("text")].toString() != QLatin1String("Geheim"))
        std::abort();
    return 0;
}
