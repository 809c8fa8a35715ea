/*
 * Fills the result book from a JSON data file, turning emails into user ids, answer positions into
 * answer ids and ages in hours into dates. Entries are added one by one, in file order, and a
 * reference that cannot be resolved stops the loading with a DataError.
 */
#include "sample_history.h"

#include "account_book.h"
#include "catalog.h"
#include "data_file.h"
#include "result_book.h"

#include <QJsonObject>

namespace {

// Each answer is written as [questionId, index of the chosen answer or null].
QList<GivenAnswer> readAnswers(const QJsonArray &answers, const Catalog &catalog)
{
    QList<GivenAnswer> result;
    for (const QJsonValue value : answers) {
        const QJsonArray pair = value.toArray();
        const CatalogQuestion &question = catalog.question(pair.at(0).toInteger());
        const QJsonValue index = pair.at(1);
        // Must come before the index is read: toInteger turns null into 0, which would count as
        // choosing the first answer.
        if (index.isNull()) {
            result.append({ question.questionId, std::nullopt });
            continue;
        }
        if (index.toInteger() >= question.answers.size())
            throw DataError("history: answer of question " + QString::number(question.questionId));
        // Stores the id found at that position: index 2 becomes the answerId of the third answer.
        result.append({ question.questionId, question.answers.at(index.toInteger()).answerId });
    }
    return result;
}

} // namespace

void loadSampleHistory(ResultBook &results, const Catalog &catalog, const AccountBook &accounts)
{
    for (const QJsonValue value : readDataFile(":/data/history.json")) {
        const QJsonObject entry = value.toObject();
        const Account *account = accounts.find(entry.value("email").toString());
        const CatalogProduct *product = catalog.product(entry.value("productId").toInteger());
        // Tested before either pointer is used; an unknown email and an unknown product give the
        // same message.
        if (!account || !product)
            throw DataError("history: " + entry.value("email").toString());
        // Relative to the moment of loading, so the history keeps its age at each start: 26 hours
        // ago is 93600 seconds back.
        const QDateTime date
            = QDateTime::currentDateTimeUtc().addSecs(-entry.value("hoursAgo").toInteger() * 3600);
        results.add({ 0, account->userId, product->productId, product->siteId,
            entry.value("type").toString(), date, entry.value("durationSeconds").toInteger(),
            readAnswers(entry.value("answers").toArray(), catalog), true });
    }
}
