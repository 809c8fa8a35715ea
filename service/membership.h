#pragma once

#include "account_book.h"
#include "catalog.h"
#include "token_issuer.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A product a caller may practise now, with the end of that access (none for the demo).
struct Grant
{
    const CatalogProduct *product = nullptr;
    std::optional<QDateTime> validUntil;
};

// Who may sign in on which site and practise which product.
class Membership
{
public:
    Membership(const Catalog &catalog, const AccountBook &accounts);

    // Refuses with "invalid_credentials" for an unknown address or a wrong password.
    const Account &signIn(
        const QString &email, const QString &password, const CatalogSite &site) const;
    // Refuses a token whose account has, since its sign-in, lost its access to the site.
    void checkStanding(const Caller &caller) const;
    QList<Grant> grants(const Caller &caller) const;
    const CatalogProduct &product(const Caller &caller, qint64 productId) const;
    QJsonObject user(const Caller &caller) const;

private:
    void _checkStanding(const Account &account, const CatalogSite &site) const;
    const Account &_account(const Caller &caller) const;

    const Catalog &_catalog;
    const AccountBook &_accounts;
};
