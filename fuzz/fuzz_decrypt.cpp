// decryptQuestions on arbitrary answers, under a token whose key the seeds were made with: it
// decrypts or fails with ContentCryptoError, and never leaves a value half decrypted.
#include "api/content_crypto.h"
#include "api/json_reading.h"
#include "fuzz_key_material.h"

#include <QJsonArray>

#include <cstdint>
#include <cstdlib>

namespace {

// eyJqdGkiOiJmdXp6In0 is {"jti":"fuzz"}.
const QString token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJqdGkiOiJmdXp6In0.c2ln");

bool stillSealed(const QJsonValue &value)
{
    return value.isString() && value.toString().startsWith(QLatin1String("enc1:"));
}

// After a successful decryption no text, feedback or answer text is left encrypted.
void checkOpened(const QJsonValue &answer)
{
    const QJsonArray questions
        = answer.isArray() ? answer.toArray() : answer[QLatin1String("questions")].toArray();
    for (const QJsonValue &question : questions) {
        if (stillSealed(question[QLatin1String("text")])
            || stillSealed(question[QLatin1String("feedback")]))
            std::abort();
        for (const QJsonValue &choice : question[QLatin1String("answers")].toArray()) {
            if (stillSealed(choice[QLatin1String("text")]))
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    useSeedKeyMaterial();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QJsonValue answer = JsonReading::parse(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    try {
        ContentCrypto::decryptQuestions(answer, token);
    } catch (const ContentCryptoError &) {
        return 0;
    }
    checkOpened(answer);
    return 0;
}
