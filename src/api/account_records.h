#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// Records of the account and site calls. Each is read from a JSON object under the shared
// reading rules and throws RecordError when the object does not fit.

struct AppUser
{
    qint64 userId = 0;
    std::optional<QString> email;
    std::optional<QString> firstName;
    std::optional<QString> name;
    std::optional<QString> alias;
    std::optional<QString> languageCode;
    std::optional<QString> imageUrl;

    static AppUser fromJson(const QJsonObject &json);

    // The first of first name, alias and name that is not blank, trimmed; else "".
    QString displayName() const;
};

struct Product
{
    Q_GADGET

public:
    qint64 productId = 0;
    QString name;
    std::optional<QString> shortText;
    std::optional<QString> imageUrl;
    qint64 siteId = 0;
    std::optional<QString> siteCode;
    std::optional<QString> siteName;
    std::optional<QDateTime> validUntil;
    qint64 goodPercentage = 0;
    bool examAllMainSubjects = false;
    bool canDoExam = false;

    static Product fromJson(const QJsonObject &json);
    bool operator==(const Product &) const = default;
};

struct TokenResponse
{
    QString accessToken;
    QDateTime expiresAt;
    bool isDemo = false;
    AppUser user;
    QList<Product> products;

    static TokenResponse fromJson(const QJsonObject &json);
};

struct MeResponse
{
    bool isDemo = false;
    AppUser user;
    QList<Product> products;

    static MeResponse fromJson(const QJsonObject &json);
};

struct SiteInfo
{
    QString siteCode;
    std::optional<QString> name;
    std::optional<QString> logoUrl;
    std::optional<QString> heroImageUrl;
    // Kept as given: its elements are never looked at.
    QJsonArray heroImageUrls;

    static SiteInfo fromJson(const QJsonObject &json);
};
