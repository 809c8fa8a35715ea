#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// HMAC-SHA256 through OpenSSL's EVP_MAC: the service's content keys and the journal's rows.
// Safe on any thread.
class HmacSha256
{
public:
    HmacSha256() = delete;

    static constexpr qsizetype size = 32;

    // None when OpenSSL fails.
    static std::optional<QByteArray> of(QByteArrayView key, QByteArrayView message);
};
