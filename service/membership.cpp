/*
 * Decides who may sign in and which products a caller may practise, from the accounts and the
 * catalog. Sign-in and later token checks share _checkStanding, so both refuse for the same
 * reasons. Validity is measured against the current UTC time at each call, so access can begin or
 * end while a token is in use.
 */
#include "membership.h"

#include "api_error.h"

#include <algorithm>

namespace {

ApiError refusal(const QString &code, const QString &message)
{
    return ApiError(403, code, message);
}

} // namespace

Membership::Membership(const Catalog &catalog, const AccountBook &accounts)
    : _catalog(catalog)
    , _accounts(accounts)
{
}

const Account &Membership::signIn(
    const QString &email, const QString &password, const CatalogSite &site) const
{
    const Account *account = _accounts.find(email);
    // An unknown address and a wrong password give the same answer, so the reply does not tell
    // which addresses exist.
    if (!account || !AccountBook::passwordMatches(*account, password))
        throw ApiError(401, "invalid_credentials", "E-mailadres of wachtwoord is niet juist.");
    _checkStanding(*account, site);
    return *account;
}

void Membership::checkStanding(const Caller &caller) const
{
    const CatalogSite *site = _catalog.site(caller.siteCode);
    // Demo callers have no account to look up, so they are left out, as is a site code the catalog
    // does not know.
    if (!caller.demo && site)
        _checkStanding(_account(caller), *site);
}

QList<Grant> Membership::grants(const Caller &caller) const
{
    // A demo caller gets just the demo product of the site, without an end date.
    if (caller.demo) {
        const CatalogSite *site = _catalog.site(caller.siteCode);
        return { { _catalog.product(site->demoProductId), std::nullopt } };
    }
    QList<Grant> result;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const AccountProduct &owned : _account(caller).products) {
        if (owned.validAt(now))
            result.append({ _catalog.product(owned.productId), owned.validUntil });
    }
    return result;
}

const CatalogProduct &Membership::product(const Caller &caller, qint64 productId) const
{
    const QList<Grant> granted = grants(caller);
    const auto found = std::find_if(granted.begin(), granted.end(),
        [productId](const Grant &grant) { return grant.product->productId == productId; });
    // Products that are unknown, not owned or outside their period are all missing from the grants
    // and give the same error.
    if (found == granted.end())
        throw ApiError::productNotFound();
    // The grant list is local, but its pointers lead into the catalog, so the reference outlives
    // this call.
    return *found->product;
}

QJsonObject Membership::user(const Caller &caller) const
{
    if (caller.demo)
        return { { "userId", caller.userId }, { "name", "Demo" }, { "languageCode", "NL" } };
    const Account &account = _account(caller);
    return { { "userId", account.userId }, { "email", account.email },
        { "firstName", account.firstName }, { "name", account.name }, { "alias", account.alias },
        { "languageCode", "NL" }, { "imageUrl", QJsonValue::Null } };
}

void Membership::_checkStanding(const Account &account, const CatalogSite &site) const
{
    if (account.products.isEmpty())
        throw refusal("no_products", "Dit account heeft geen producten om mee te oefenen.");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool onSite = false;
    bool later = false;
    for (const AccountProduct &owned : account.products) {
        if (_catalog.product(owned.productId)->siteId != site.siteId)
            continue;
        // One valid product on the site is enough, whatever the state of the others.
        if (owned.validAt(now))
            return;
        onSite = true;
        // Remembers a product that has yet to start, which outranks expired ones: with one expired
        // and one future product the refusal is "not_yet_valid".
        later = later || now < owned.validFrom;
    }
    if (!onSite)
        throw refusal("no_account_for_site", "Dit account heeft geen producten voor deze site.");
    if (later)
        throw refusal("not_yet_valid", "Je account is nog niet actief.");
    throw refusal("expired", "Je toegang is verlopen. Verleng je account via de website.");
}

const Account &Membership::_account(const Caller &caller) const
{
    // A token can name a user the account book does not hold; it is then treated as invalid.
    const Account *account = _accounts.byId(caller.userId);
    if (!account)
        throw ApiError::invalidToken();
    return *account;
}
