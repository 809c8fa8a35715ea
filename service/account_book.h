#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class NameBait;

struct AccountProduct
{
    qint64 productId = 0;
    QDateTime validFrom;
    QDateTime validUntil;

    bool validAt(const QDateTime &moment) const;
};

struct Account
{
    qint64 userId = 0;
    QString email;
    QString firstName;
    QString name;
    QString alias;
    QByteArray passwordSalt;
    int passwordIterations = 0;
    QByteArray passwordHash;
    QList<AccountProduct> products;
};

// The sample accounts. Passwords are kept only as salted PBKDF2 hashes; validity periods are
// written in days from the start of the service, so the samples never go stale.
class AccountBook
{
public:
    // The one password of every sample account; the data keep only its hashes.
    static constexpr char samplePassword[] = "oefenen";

    // First names are served as `bait` dresses them.
    explicit AccountBook(const NameBait &bait);

    const Account *find(const QString &email) const;
    const Account *byId(qint64 userId) const;
    // The sample accounts' addresses, as the data list them.
    QStringList emails() const;
    static bool passwordMatches(const Account &account, const QString &password);
    // Gives the account at `email` at least `count` products: copies of its own, each made by
    // `copy`, which returns the copy's product id.
    void fillProducts(
        const QString &email, qint64 count, const std::function<qint64(qint64)> &copy);

private:
    QList<Account> _accounts;
};
