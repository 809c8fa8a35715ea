/*
 * Makes and checks tokens of three base64url parts joined by dots: header, payload and signature.
 * issue() signs the first two parts as text, and verify() signs the received text again and
 * compares before it decodes the payload. No list of issued tokens is kept, so a token stays valid
 * until it expires or the issuer with its random key is gone.
 */
#include "token_issuer.h"

#include "api_error.h"
#include "crypto_basics.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray encodePart(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(base64url);
}

// Broken base64, broken JSON and JSON that is not an object are all refused as an invalid token.
QJsonObject decodePart(const QByteArray &part)
{
    const auto decoded
        = QByteArray::fromBase64Encoding(part, base64url | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw ApiError::invalidToken();
    const QJsonDocument document = QJsonDocument::fromJson(*decoded);
    if (!document.isObject())
        throw ApiError::invalidToken();
    return document.object();
}

} // namespace

TokenIssuer::TokenIssuer(std::chrono::seconds lifetime)
    : _lifetime(lifetime)
    , _key(randomBytes(32))
{
}

TokenIssuer::Issued TokenIssuer::issue(qint64 userId, bool demo, const QString &siteCode) const
{
    // The clock is cut to whole seconds. At 1000.9 with a lifetime of 3600 the expiry is 4601, so
    // the token lives 3600.1 seconds; without the extra second it would live 3599.1.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Rounded up to the next second, so that a token lives at least the whole lifetime.
    const qint64 expiry = now + 1 + _lifetime.count();
    // The user id travels as text, and verify() reads it back as text. The random "jti" tells
    // apart two tokens made for one user in the same second.
    const QJsonObject payload { { "sub", QString::number(userId) },
        { "jti", QString::fromLatin1(randomBytes(16).toHex()) }, { "iat", now }, { "exp", expiry },
        { "site", siteCode }, { "demo", demo } };
    const QByteArray input
        = encodePart({ { "alg", "HS256" }, { "typ", "JWT" } }) + '.' + encodePart(payload);
    return { QString::fromLatin1(input + '.' + _sign(input).toBase64(base64url)),
        QDateTime::fromSecsSinceEpoch(expiry, Qt::UTC) };
}

Caller TokenIssuer::verify(const QByteArray &authorization) const
{
    if (!authorization.startsWith("Bearer "))
        throw ApiError(401, "unauthorized", "Log in om verder te gaan.");
    const QList<QByteArray> parts = authorization.mid(7).trimmed().split('.');
    if (parts.size() != 3)
        throw ApiError::invalidToken();
    const auto signature = QByteArray::fromBase64Encoding(
        parts[2], base64url | QByteArray::AbortOnBase64DecodingErrors);
    // The signature covers the parts exactly as received, since JSON written anew could differ in
    // its bytes. The header is never decoded, so its "alg" has no influence on the check.
    if (!signature || !sameBytes(*signature, _sign(parts[0] + '.' + parts[1])))
        throw ApiError::invalidToken();
    const QJsonObject payload = decodePart(parts[1]);
    // A missing or non-numeric "exp" reads as 0 and so counts as expired.
    if (payload.value("exp").toInteger() <= QDateTime::currentSecsSinceEpoch())
        throw ApiError::invalidToken();
    // toLongLong() gives 0 on failure too, so only the flag tells bad text from a real 0.
    bool numeric = false;
    const qint64 userId = payload.value("sub").toString().toLongLong(&numeric);
    if (!numeric)
        throw ApiError::invalidToken();
    return { userId, payload.value("demo").toBool(), payload.value("site").toString(),
        payload.value("jti").toString() };
}

QByteArray TokenIssuer::_sign(const QByteArray &signingInput) const
{
    return hmacSha256(_key, signingInput);
}
