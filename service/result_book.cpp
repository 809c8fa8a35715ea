/*
 * Keeps handed-in tests in memory by id and passes the listed ones on to the store, from which the
 * constructor reads them back. find(), listed() and remove() all match on the user id. Changes go
 * to the store before the map, so a write that throws leaves the map as it was.
 */
#include "result_book.h"

#include "api_error.h"
#include "catalog.h"
#include "service_store.h"

#include <algorithm>

ResultBook::ResultBook(ServiceStore &store, const Catalog &catalog)
    : _store(store)
{
    for (const StoredResult &result : _store.results()) {
        // Counted before the catalog check, so the id of a row left out here is not given out
        // again: with 90007 stored, the next is 90008.
        _nextId = std::max(_nextId, result.userTestId + 1);
        if (catalog.product(result.productId)
            && std::all_of(result.answers.begin(), result.answers.end(),
                [&catalog](
                    const GivenAnswer &answer) { return catalog.hasQuestion(answer.questionId); }))
            _results.insert(result.userTestId, result);
    }
}

const StoredResult &ResultBook::add(StoredResult result)
{
    result.userTestId = _nextId++;
    if (result.listed)
        _store.keep(result);
    return *_results.insert(result.userTestId, std::move(result));
}

const StoredResult &ResultBook::find(qint64 userId, qint64 userTestId) const
{
    const auto found = _results.constFind(userTestId);
    if (found == _results.constEnd() || found->userId != userId)
        throw ApiError::resultNotFound();
    return *found;
}

QList<const StoredResult *> ResultBook::listed(qint64 userId, qint64 siteId) const
{
    QList<const StoredResult *> result;
    for (const StoredResult &stored : _results) {
        if (stored.listed && stored.userId == userId && stored.siteId == siteId)
            result.append(&stored);
    }
    // Equal dates keep the map's order, lowest id first.
    std::stable_sort(result.begin(), result.end(),
        [](const StoredResult *a, const StoredResult *b) { return a->date > b->date; });
    return result;
}

void ResultBook::remove(qint64 userId, qint64 userTestId)
{
    // Called for its refusal alone: it throws before anything is deleted.
    find(userId, userTestId);
    _store.forgetResult(userTestId);
    _results.remove(userTestId);
}
