#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>

// Who made a request, as its bearer token says.
struct Caller
{
    qint64 userId = 0;
    bool demo = false;
    QString siteCode;
    QString jti;
};

// Signs and checks the access tokens: HS256 JWTs under a key made at start-up, so tokens of an
// earlier run are refused.
class TokenIssuer
{
public:
    struct Issued
    {
        QString token;
        QDateTime expiresAt;
    };

    explicit TokenIssuer(std::chrono::seconds lifetime);

    Issued issue(qint64 userId, bool demo, const QString &siteCode) const;
    // Reads the "Authorization" header; refuses with "unauthorized" or "invalid_token".
    Caller verify(const QByteArray &authorization) const;

private:
    QByteArray _sign(const QByteArray &signingInput) const;

    std::chrono::seconds _lifetime;
    QByteArray _key;
};
