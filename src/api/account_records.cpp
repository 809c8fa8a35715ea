/*
 * Reads the account, product and site records from JSON, field by field, through the shared
 * reading helpers. The token and "me" answers build their user and products with the same readers,
 * so both follow the same rules. Each record is built in a single expression, so an error in a
 * nested object leaves no half-filled record behind.
 */
#include "api/account_records.h"

#include "api/json_reading.h"

using namespace JsonReading;

AppUser AppUser::fromJson(const QJsonObject &json)
{
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field goes at the same place in both. Only the id is read as required here; a user may
    // lack all the rest.
    return {
        .userId = requiredInteger(json, "userId"),
        .email = optionalText(json, "email"),
        .firstName = optionalText(json, "firstName"),
        .name = optionalText(json, "name"),
        .alias = optionalText(json, "alias"),
        .languageCode = optionalText(json, "languageCode"),
        .imageUrl = webAddress(json, "imageUrl"),
    };
}

QString AppUser::displayName() const
{
    for (const std::optional<QString> &candidate : { firstName, alias, name }) {
        // An absent field becomes "" here, so absent and blank names are skipped alike: a
        // firstName of "  " with an alias of " Jo " gives "Jo".
        const QString trimmed = candidate.value_or(QString()).trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

Product Product::fromJson(const QJsonObject &json)
{
    // Both ids are read as required, because later calls are addressed by them: subjects by
    // product id, results by site id.
    return {
        .productId = requiredInteger(json, "productId"),
        .name = text(json, "name"),
        .shortText = optionalText(json, "shortText"),
        .imageUrl = webAddress(json, "imageUrl"),
        .siteId = requiredInteger(json, "siteId"),
        .siteCode = optionalText(json, "siteCode"),
        .siteName = optionalText(json, "siteName"),
        .validUntil = _date(json.value(QLatin1String("validUntil"))),
        .goodPercentage = integer(json, "goodPercentage"),
        .examAllMainSubjects = boolean(json, "examAllMainSubjects"),
        .canDoExam = boolean(json, "canDoExam"),
    };
}

TokenResponse TokenResponse::fromJson(const QJsonObject &json)
{
    // When the expiry cannot be read, the current time takes its place, so the token counts as
    // having no lifetime left instead of an unknown one.
    return {
        .accessToken = text(json, "accessToken"),
        .expiresAt
        = _date(json.value(QLatin1String("expiresAt"))).value_or(QDateTime::currentDateTime()),
        .isDemo = boolean(json, "isDemo"),
        .user = AppUser::fromJson(requiredObject(json, "user")),
        .products = _list<Product>(json.value(QLatin1String("products"))),
    };
}

MeResponse MeResponse::fromJson(const QJsonObject &json)
{
    // Carries no token or expiry, so a caller has to keep the ones it already holds.
    return {
        .isDemo = boolean(json, "isDemo"),
        .user = AppUser::fromJson(requiredObject(json, "user")),
        .products = _list<Product>(json.value(QLatin1String("products"))),
    };
}

SiteInfo SiteInfo::fromJson(const QJsonObject &json)
{
    return {
        .siteCode = text(json, "siteCode"),
        .name = optionalText(json, "name"),
        .logoUrl = optionalText(json, "logoUrl"),
        .heroImageUrl = webAddress(json, "heroImageUrl"),
        .heroImageUrls = array(json, "heroImageUrls"),
    };
}
