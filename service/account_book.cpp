/*
 * Turns the embedded account data into records when constructed, then answers lookups and password
 * checks from that list. Validity periods become absolute UTC moments at load, so later checks
 * compare plain dates. find and byId return pointers into the list, which stay owned by the book.
 */
#include "account_book.h"

#include "crypto_basics.h"
#include "data_file.h"
#include "name_bait.h"

#include <QJsonObject>

#include <algorithm>

#include <openssl/evp.h>

namespace {

QDateTime daysFromNow(const QJsonValue &days)
{
    // A missing or non-numeric value counts as 0 days, which gives the moment of loading.
    return QDateTime::currentDateTimeUtc().addDays(days.toInteger());
}

QList<AccountProduct> readProducts(const QJsonArray &products)
{
    QList<AccountProduct> result;
    for (const QJsonValue value : products) {
        const QJsonObject product = value.toObject();
        result.append(
            { product.value("productId").toInteger(), daysFromNow(product.value("validFromDays")),
                daysFromNow(product.value("validUntilDays")) });
    }
    return result;
}

} // namespace

bool AccountProduct::validAt(const QDateTime &moment) const
{
    // The end is exclusive: with days 0 and 30, access starts at the load moment itself and is
    // gone exactly 30 days later.
    return validFrom <= moment && moment < validUntil;
}

AccountBook::AccountBook(const NameBait &bait)
{
    for (const QJsonValue value : readDataFile(":/data/accounts.json")) {
        const QJsonObject account = value.toObject();
        const QJsonObject password = account.value("password").toObject();
        // The values are matched to Account's fields by position, so their order must follow the
        // struct.
        _accounts.append({ account.value("userId").toInteger(), account.value("email").toString(),
            bait.dress(account.value("firstName").toString(), "first-name"),
            account.value("name").toString(), account.value("alias").toString(),
            QByteArray::fromHex(password.value("salt").toString().toLatin1()),
            password.value("iterations").toInt(),
            QByteArray::fromHex(password.value("sha256").toString().toLatin1()),
            readProducts(account.value("products").toArray()) });
    }
}

QStringList AccountBook::emails() const
{
    QStringList emails;
    for (const Account &account : _accounts)
        emails.append(account.email);
    return emails;
}

void AccountBook::fillProducts(
    const QString &email, qint64 count, const std::function<qint64(qint64)> &copy)
{
    const auto found = std::find_if(_accounts.begin(), _accounts.end(),
        [&email](const Account &account) { return account.email == email; });
    if (found == _accounts.end())
        return;
    Account &account = *found;
    // A snapshot of the originals, so that the cycle runs over them and not over the copies being
    // appended. With products A and B and a count of 5, copies of A, B and A are added; an account
    // without products stays empty.
    const QList<AccountProduct> own = account.products;
    for (qsizetype index = 0; !own.isEmpty() && account.products.size() < count; ++index) {
        AccountProduct product = own[index % own.size()];
        // Everything but the id, validity period included, stays that of the original.
        product.productId = copy(product.productId);
        account.products.append(product);
    }
}

// Ignores case and surrounding spaces, unlike fillProducts, which needs the address exactly as
// stored.
const Account *AccountBook::find(const QString &email) const
{
    const QString wanted = email.trimmed();
    for (const Account &account : _accounts) {
        if (account.email.compare(wanted, Qt::CaseInsensitive) == 0)
            return &account;
    }
    return nullptr;
}

const Account *AccountBook::byId(qint64 userId) const
{
    for (const Account &account : _accounts) {
        if (account.userId == userId)
            return &account;
    }
    return nullptr;
}

bool AccountBook::passwordMatches(const Account &account, const QString &password)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray hash(account.passwordHash.size(), Qt::Uninitialized);
    // The derived key takes the length of the stored hash. An account without a hash matches no
    // password, and any PBKDF2 result but 1 is a failure, which counts as a mismatch.
    if (hash.isEmpty()
        || PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
               reinterpret_cast<const unsigned char *>(account.passwordSalt.constData()),
               int(account.passwordSalt.size()), account.passwordIterations, EVP_sha256(),
               int(hash.size()), reinterpret_cast<unsigned char *>(hash.data()))
            != 1)
        return false;
    return sameBytes(hash, account.passwordHash);
}
