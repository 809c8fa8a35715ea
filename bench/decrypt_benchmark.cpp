// Question content decryption against its floor: a flat loop that only Base64-decodes and
// AES-GCM-decrypts the same values under an already derived key.
//
// decryptQuestions edits its input, so each iteration hands it a fresh copy, parsed from the
// answer's JSON text as the client receives it (and so owned by nobody else). Making that
// copy, and freeing the previous iteration's result, is left out of the timing.

#include "api/content_crypto.h"
#include "content_sealer.h"

#include <veltora/build_settings.h>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

const QString jti = QStringLiteral("bench-sessie");

struct PreparedAnswer
{
    QByteArray json;
    QList<QByteArray> base64Values; // every encrypted value, without its prefix
};

QByteArray contentKey()
{
    return ContentSealer::keyFor(veltora::build::contentSecret, veltora::build::contentLabel, jti);
}

struct Preparation
{
    PreparedAnswer prepared;
    QByteArray key = contentKey();
    std::mt19937 random { 20240611 };
};

// Dutch exam text with some markup; now and then an accented or non-Latin letter.
QString text(std::mt19937 &random, qsizetype minBytes, qsizetype maxBytes)
{
    static const QStringList words { "de", "het", "een", "vraag", "welke", "van", "is", "antwoord",
        "<b>juist</b>", "spanning", "weerstand", "stroom", "de", "volgende", "<p>", "</p>", "in",
        "wat", "hoeveel", "bij", "op", "berekening", "formule", "waarde", "leerling", "België",
        "x²", "twee", "drie", "met", "voor", "<i>niet</i>", "gemiddelde", "zijn", "door",
        "hoofdstad", "Nederland", "één", "tabel", "grafiek", "meter", "seconde", "<br/>", "liter",
        "tijd", "afstand", "snelheid", "kracht", "π" };
    const qsizetype size = std::uniform_int_distribution<qsizetype>(minBytes, maxBytes)(random);
    QString text;
    while (text.toUtf8().size() < size)
        text += words[qsizetype(random() % words.size())] + u' ';
    return text;
}

QString sealed(Preparation &preparation, qsizetype minBytes, qsizetype maxBytes)
{
    QByteArray nonce(12, Qt::Uninitialized);
    for (char &byte : nonce)
        byte = char(preparation.random());
    const QString value
        = ContentSealer::seal(preparation.key, text(preparation.random, minBytes, maxBytes), nonce);
    preparation.prepared.base64Values.append(value.sliced(5).toLatin1());
    return value;
}

// Four answers and an explanation per question: six values of 40 to 400 bytes.
PreparedAnswer prepare(int questionCount)
{
    Preparation preparation;
    QJsonArray questions;
    for (int id = 1; id <= questionCount; ++id) {
        QJsonArray answers;
        for (int a = 0; a < 4; ++a) {
            answers.append(QJsonObject { { "id", id * 10 + a },
                { "text", sealed(preparation, 40, 160) }, { "isCorrect", a == 0 } });
        }
        questions.append(QJsonObject { { "id", id }, { "subjectId", id % 7 },
            { "text", sealed(preparation, 60, 400) }, { "feedback", sealed(preparation, 120, 400) },
            { "answers", answers } });
    }
    preparation.prepared.json
        = QJsonDocument(QJsonObject { { "attemptToken", "bench" }, { "questions", questions } })
              .toJson(QJsonDocument::Compact);
    return preparation.prepared;
}

const PreparedAnswer &preparedAnswer(int questionCount)
{
    static std::map<int, PreparedAnswer> prepared;
    auto found = prepared.find(questionCount);
    if (found == prepared.end())
        found = prepared.emplace(questionCount, prepare(questionCount)).first;
    return found->second;
}

QJsonValue freshAnswer(const PreparedAnswer &prepared)
{
    return QJsonDocument::fromJson(prepared.json).object();
}

void BM_DecryptQuestions(benchmark::State &state)
{
    const PreparedAnswer &prepared = preparedAnswer(int(state.range(0)));
    const QString token = ContentSealer::tokenWithJti(jti);
    QJsonValue answer = freshAnswer(prepared);
    ContentCrypto::decryptQuestions(answer, token); // derives and caches the key

    for (auto _ : state) {
        state.PauseTiming();
        answer = freshAnswer(prepared);
        state.ResumeTiming();
        ContentCrypto::decryptQuestions(answer, token);
    }
    state.SetItemsProcessed(state.iterations() * prepared.base64Values.size());
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void decryptInPlace(EVP_CIPHER_CTX *cipher, QByteArray &sealed)
{
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    unsigned char *text = nonce + 12;
    const int textSize = int(sealed.size()) - 28;
    int written = 0;
    int finalWritten = 0;
    const bool opened = EVP_DecryptInit_ex2(cipher, nullptr, nullptr, nonce, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_SET_TAG, 16, text + textSize) == 1
        && EVP_DecryptUpdate(cipher, text, &written, text, textSize) == 1
        && EVP_DecryptFinal_ex(cipher, text + written, &finalWritten) == 1;
    if (!opened)
        throw std::runtime_error("floor: value did not decrypt");
}

void decryptFlat(EVP_CIPHER_CTX *cipher, const QList<QByteArray> &base64Values)
{
    for (const QByteArray &base64 : base64Values) {
        QByteArray sealed
            = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors)
                  .decoded;
        decryptInPlace(cipher, sealed);
        benchmark::DoNotOptimize(sealed.data());
    }
}

void BM_DecryptFloor(benchmark::State &state)
{
    const PreparedAnswer &prepared = preparedAnswer(int(state.range(0)));
    const QByteArray key = contentKey();
    const CipherContext cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_DecryptInit_ex2(cipher.get(), EVP_aes_256_gcm(),
        reinterpret_cast<const unsigned char *>(key.constData()), nullptr, nullptr);

    for (auto _ : state)
        decryptFlat(cipher.get(), prepared.base64Values);
    state.SetItemsProcessed(state.iterations() * prepared.base64Values.size());
}

} // namespace

// The other programs on a shared machine only ever slow a run down: the fastest repetition is
// the least disturbed one.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_DecryptQuestions)
    ->Arg(50)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);
BENCHMARK(BM_DecryptFloor)
    ->Arg(50)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

BENCHMARK_MAIN();
