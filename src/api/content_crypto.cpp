#include "api/content_crypto.h"

#include "api/aes_gcm.h"

#include <veltora/build_settings.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QStringDecoder>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <climits>
#include <memory>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView encryptedPrefix = u"enc1:";

// The key material and the one key kept, shared by every thread that decrypts.
struct KeyCache
{
    QMutex mutex;
    QByteArray secret { veltora::build::contentSecret };
    QByteArray label { veltora::build::contentLabel };
    std::optional<QString> jti;
    std::optional<QByteArray> key;
    quint64 derivations = 0;
};

KeyCache &keyCache()
{
    static KeyCache cache;
    return cache;
}

template <auto release> struct Release
{
    void operator()(auto *object) const { release(object); }
};

template <typename T, auto release> using Owned = std::unique_ptr<T, Release<release>>;

EVP_MAC *_hmac()
{
    static const Owned<EVP_MAC, EVP_MAC_free> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    if (!mac)
        throw ContentCryptoError("HMAC niet beschikbaar");
    return mac.get();
}

const unsigned char *bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char *>(view.data());
}

QByteArray hmacSha256(QByteArrayView key, QByteArrayView message)
{
    const Owned<EVP_MAC_CTX, EVP_MAC_CTX_free> mac(EVP_MAC_CTX_new(_hmac()));
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_end(),
    };
    QByteArray result(AesGcm::keySize, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(result.data());
    size_t written = 0;
    const bool done = mac && EVP_MAC_init(mac.get(), bytes(key), size_t(key.size()), params) == 1
        && EVP_MAC_update(mac.get(), bytes(message), size_t(message.size())) == 1
        && EVP_MAC_final(mac.get(), out, &written, size_t(AesGcm::keySize)) == 1;
    if (!done || qsizetype(written) != AesGcm::keySize)
        throw ContentCryptoError("sleutel niet af te leiden");
    return result;
}

// Takes the whole "enc1:" text and converts it within its own buffer, saving a copy per value.
QByteArray sealedBytes(QString value)
{
    QByteArray base64 = std::move(value).toLatin1();
    base64.remove(0, encryptedPrefix.size());
    // Qt also accepts Base64 without its padding, which the format requires.
    if (base64.size() % 4 != 0)
        throw ContentCryptoError("ongeldige Base64");
    QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        std::move(base64), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw ContentCryptoError("ongeldige Base64");
    if (decoded.decoded.size() < AesGcm::nonceSize + AesGcm::tagSize
        || decoded.decoded.size() > INT_MAX)
        throw ContentCryptoError("waarde met ongeldige lengte");
    return std::move(decoded.decoded);
}

QString utf8Text(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end an error; a leading BOM is kept as text.
    QStringDecoder utf8(QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        throw ContentCryptoError("geen geldige UTF-8");
    return text;
}

// Decrypts in place, within the decoded buffer.
QString openSealed(const QByteArray &key, QByteArray sealed)
{
    const std::optional<QByteArrayView> text = AesGcm::openInPlace(key, sealed);
    if (!text)
        throw ContentCryptoError("waarde niet te ontsleutelen");
    return utf8Text(*text);
}

QJsonObject tokenPayload(QStringView part)
{
    // Qt's decoder takes the payload with or without its padding.
    QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        part.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw ContentCryptoError("token met ongeldige Base64url");
    QJsonParseError error;
    const QJsonDocument payload = QJsonDocument::fromJson(decoded.decoded, &error);
    if (error.error != QJsonParseError::NoError)
        throw ContentCryptoError(error.errorString().toStdString());
    return payload.object();
}

template <typename Container> Container held(const QJsonValue &value)
{
    if constexpr (std::is_same_v<Container, QJsonObject>) {
        if (!value.isObject())
            throw ContentCryptoError("object verwacht");
        return value.toObject();
    } else {
        if (!value.isArray())
            throw ContentCryptoError("lijst verwacht");
        return value.toArray();
    }
}

// Edits the object or list held in slot as its only owner, so that the edit copies nothing:
// it is taken out, edited and put back, also when the edit fails.
template <typename Container, typename Slot, typename Edit> void editHeld(Slot &&slot, Edit edit)
{
    Container container = held<Container>(slot);
    slot = QJsonValue();
    const auto putBack = qScopeGuard([&] { slot = container; });
    edit(container);
}

template <typename Edit> void editEachObject(QJsonArray &list, Edit edit)
{
    for (QJsonValueRef element : list)
        editHeld<QJsonObject>(element, edit);
}

bool hasQuestions(const QJsonValue &json)
{
    const QJsonValue questions = json.isObject() ? json["questions"_L1] : json;
    return questions.isArray() && !questions.toArray().isEmpty();
}

} // namespace

void ContentCrypto::decryptQuestions(QJsonValue &json, const QString &token)
{
    if (!hasQuestions(json))
        return;
    const QByteArray key = _keyFor(token);
    const auto decryptEach = [&key](QJsonArray &questions) {
        editEachObject(
            questions, [&key](QJsonObject &question) { _decryptQuestion(question, key); });
    };
    if (json.isArray()) {
        editHeld<QJsonArray>(json, decryptEach);
        return;
    }
    editHeld<QJsonObject>(json, [&decryptEach](QJsonObject &answer) {
        editHeld<QJsonArray>(*answer.find("questions"_L1), decryptEach);
    });
}

quint64 ContentCrypto::keyDerivations()
{
    KeyCache &cache = keyCache();
    const QMutexLocker locked(&cache.mutex);
    return cache.derivations;
}

void ContentCrypto::setKeyMaterial(QByteArray secret, QByteArray label)
{
    KeyCache &cache = keyCache();
    const QMutexLocker locked(&cache.mutex);
    cache.secret = std::move(secret);
    cache.label = std::move(label);
    cache.jti.reset();
    cache.key.reset();
}

void ContentCrypto::_decryptQuestion(QJsonObject &question, const QByteArray &key)
{
    _decryptMember(question, "text"_L1, key);
    _decryptMember(question, "feedback"_L1, key);
    const QJsonObject::iterator answers = question.find("answers"_L1);
    if (answers == question.end() || answers->isNull())
        return;
    editHeld<QJsonArray>(*answers, [&key](QJsonArray &list) {
        editEachObject(
            list, [&key](QJsonObject &answer) { _decryptMember(answer, "text"_L1, key); });
    });
}

void ContentCrypto::_decryptMember(
    QJsonObject &object, QLatin1StringView name, const QByteArray &key)
{
    const QJsonObject::iterator member = object.find(name);
    if (member == object.end())
        object.insert(name, QJsonValue::Null);
    else
        *member = _decrypt(key, *member);
}

QJsonValue ContentCrypto::_decrypt(const QByteArray &key, QJsonValueConstRef value)
{
    if (value.isNull())
        return QJsonValue::Null;
    if (!value.isString())
        throw ContentCryptoError("tekst verwacht");
    QString text = value.toString();
    if (!text.startsWith(encryptedPrefix))
        return text;
    return openSealed(key, sealedBytes(std::move(text)));
}

QByteArray ContentCrypto::_keyFor(const QString &token)
{
    QString jti = _jti(token);
    KeyCache &cache = keyCache();
    const QMutexLocker locked(&cache.mutex);
    if (cache.jti == jti && cache.key)
        return *cache.key;
    const QByteArray key = hmacSha256(cache.secret, cache.label + jti.toUtf8());
    ++cache.derivations;
    cache.jti = std::move(jti);
    cache.key = key;
    return key;
}

QString ContentCrypto::_jti(const QString &token)
{
    const QList<QStringView> parts = QStringView(token).split(u'.');
    if (parts.size() != 3)
        throw ContentCryptoError("geen geldig token");
    const QJsonValue jti = tokenPayload(parts[1]).value(u"jti");
    if (!jti.isString())
        throw ContentCryptoError("token zonder jti");
    return jti.toString();
}
