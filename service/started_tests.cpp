/*
 * Hands out tests under rising ids and random tokens, and finds them again at hand-in. Records
 * live in a hash that is refilled from the store at start-up, and each change to a test that is
 * not a demo's is written back. The references given out point into that hash, so use them before
 * the next start.
 */
#include "started_tests.h"

#include "api_error.h"
#include "catalog.h"
#include "crypto_basics.h"
#include "service_store.h"

#include <algorithm>

StartedTests::StartedTests(ServiceStore &store, const Catalog &catalog)
    : _store(store)
{
    for (const StartedTestRecord &test : _store.startedTests()) {
        // Counted before the filter, so a dropped record's id is not reused: a stored 70005 makes
        // the next 70006.
        _nextId = std::max(_nextId, test.testId + 1);
        if (catalog.product(test.productId)
            && std::all_of(test.questionIds.begin(), test.questionIds.end(),
                [&catalog](qint64 id) { return catalog.hasQuestion(id); }))
            _tests.insert(test.testId, test);
    }
}

const StartedTestRecord &StartedTests::start(qint64 userId, bool demo, qint64 productId,
    const QString &type, QList<qint64> questionIds, qint64 maxTimeSeconds)
{
    const qint64 testId = _nextId++;
    const StartedTestRecord &test = *_tests.insert(testId,
        { testId, userId, productId, type,
            QString::fromLatin1(randomBytes(24).toBase64(QByteArray::Base64UrlEncoding)),
            std::move(questionIds), QDateTime::currentDateTimeUtc(), maxTimeSeconds, false, demo });
    _keep(test);
    return test;
}

StartedTestRecord &StartedTests::attempt(qint64 testId, qint64 userId, const QString &attemptToken)
{
    const auto found = _tests.find(testId);
    if (found == _tests.end() || found->userId != userId
        || !sameBytes(found->attemptToken.toLatin1(), attemptToken.toUtf8()))
        throw ApiError::invalidAttempt();
    return *found;
}

void StartedTests::handIn(StartedTestRecord &test)
{
    // The record stays in the hash, so attempt still finds it, now marked.
    test.handedIn = true;
    _keep(test);
}

void StartedTests::_keep(const StartedTestRecord &test)
{
    if (!test.demo)
        _store.keep(test);
}
