#include "api/content_crypto.h"

#include "api/aes_gcm.h"
#include "api/hmac_sha256.h"

#include <veltora/build_settings.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QStringDecoder>

#include <array>
#include <climits>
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

QByteArray hmacSha256(QByteArrayView key, QByteArrayView message)
{
    std::optional<QByteArray> mac = HmacSha256::of(key, message);
    if (!mac)
        throw ContentCryptoError("sleutel niet af te leiden");
    return std::move(*mac);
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

// The value of each ASCII character of the Base64 alphabet, and invalid for every other one.
constexpr quint8 notBase64 = 0xff;
constexpr std::array<quint8, 128> base64Digits = [] {
    std::array<quint8, 128> digits {};
    digits.fill(notBase64);
    for (quint8 i = 0; i < 26; ++i) {
        digits['A' + i] = i;
        digits['a' + i] = 26 + i;
    }
    for (quint8 i = 0; i < 10; ++i)
        digits['0' + i] = 52 + i;
    digits['+'] = 62;
    digits['/'] = 63;
    return digits;
}();

// Any character outside ASCII is no Base64 either, also one whose low byte would be.
quint8 base64Digit(char16_t c)
{
    return c < base64Digits.size() ? base64Digits[c] : notBase64;
}

// Decodes padded standard Base64 into out, reusing its buffer, and tells whether the text was
// Base64: as QByteArray::fromBase64Encoding with AbortOnBase64DecodingErrors reads it (no other
// character, no white space, "=" only as the last one or two; the unused low bits before the
// padding are ignored), and also requiring the padding, which Qt lets go. Straight from UTF-16,
// this saves the Latin-1 copy, and four characters at a time it runs several times as fast.
bool decodeBase64(QStringView text, QByteArray &out)
{
    const qsizetype size = text.size();
    if (size % 4 != 0)
        return false;
    const char16_t *in = text.utf16();
    qsizetype padding = 0;
    if (size > 0 && in[size - 1] == u'=')
        padding = in[size - 2] == u'=' ? 2 : 1;
    out.resize(size / 4 * 3 - padding);
    auto *to = reinterpret_cast<unsigned char *>(out.data());

    // Invalid digits have their high bit set, which survives the or.
    quint8 digits = 0;
    const qsizetype whole = padding ? size - 4 : size;
    for (qsizetype i = 0; i < whole; i += 4) {
        const quint8 a = base64Digit(in[i]);
        const quint8 b = base64Digit(in[i + 1]);
        const quint8 c = base64Digit(in[i + 2]);
        const quint8 d = base64Digit(in[i + 3]);
        digits |= a | b | c | d;
        const quint32 bits = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | d;
        to[0] = uchar(bits >> 16);
        to[1] = uchar(bits >> 8);
        to[2] = uchar(bits);
        to += 3;
    }
    if (padding) {
        const quint8 a = base64Digit(in[whole]);
        const quint8 b = base64Digit(in[whole + 1]);
        const quint8 c = padding == 1 ? base64Digit(in[whole + 2]) : 0;
        digits |= a | b | c;
        to[0] = uchar(a << 2 | (b & 0x3f) >> 4);
        if (padding == 1)
            to[1] = uchar(b << 4 | (c & 0x3f) >> 2);
    }
    return (digits & 0x80) == 0;
}

// Opens the "enc1:" values of one answer under one key, in a buffer used again for each value.
class Opener
{
public:
    explicit Opener(QByteArray key)
        : _key(std::move(key))
    {
        _sealed.reserve(1024);
    }

    // The value's text decrypted, or none when it is null or plain text, which stay as they are.
    std::optional<QString> open(QJsonValueConstRef value)
    {
        if (value.isNull())
            return std::nullopt;
        if (!value.isString())
            throw ContentCryptoError("tekst verwacht");
        const QString text = value.toString();
        if (!text.startsWith(encryptedPrefix))
            return std::nullopt;
        // Straight from the text's UTF-16, into the one buffer, decrypted within it.
        if (!decodeBase64(QStringView(text).sliced(encryptedPrefix.size()), _sealed))
            throw ContentCryptoError("ongeldige Base64");
        if (_sealed.size() < AesGcm::nonceSize + AesGcm::tagSize || _sealed.size() > INT_MAX)
            throw ContentCryptoError("waarde met ongeldige lengte");
        const std::optional<QByteArrayView> plaintext = AesGcm::openInPlace(_key, _sealed);
        if (!plaintext)
            throw ContentCryptoError("waarde niet te ontsleutelen");
        return utf8Text(*plaintext);
    }

    // Decrypts the member in place; an absent member becomes null.
    void openMember(QJsonObject &object, QLatin1StringView name)
    {
        const QJsonObject::iterator member = object.find(name);
        if (member == object.end()) {
            object.insert(name, QJsonValue::Null);
            return;
        }
        if (std::optional<QString> text = open(*member))
            *member = std::move(*text);
    }

private:
    QByteArray _key;
    QByteArray _sealed;
};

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

// Opens the question's text and explanation, and the texts of its answers.
void openQuestion(Opener &opener, QJsonObject &question)
{
    opener.openMember(question, "text"_L1);
    opener.openMember(question, "feedback"_L1);
    const QJsonObject::iterator answers = question.find("answers"_L1);
    if (answers == question.end() || answers->isNull())
        return;
    editHeld<QJsonArray>(*answers, [&opener](QJsonArray &list) {
        editEachObject(
            list, [&opener](QJsonObject &answer) { opener.openMember(answer, "text"_L1); });
    });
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
    Opener opener(_keyFor(token));
    const auto decryptEach = [&opener](QJsonArray &questions) {
        editEachObject(
            questions, [&opener](QJsonObject &question) { openQuestion(opener, question); });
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
