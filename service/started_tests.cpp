/*
 * Hands out numbered tests, each with a random token, and finds one again only for the same user
 * and token. Both methods return references into the hash, so use them before the next start(),
 * which may move the records.
 */
#include "started_tests.h"

#include "api_error.h"
#include "crypto_basics.h"

const StartedTestRecord &StartedTests::start(qint64 userId, qint64 productId, const QString &type,
    QList<qint64> questionIds, qint64 maxTimeSeconds)
{
    const qint64 testId = _nextId++;
    // 24 random bytes give exactly 32 base64url characters, without padding.
    return *_tests.insert(testId,
        { testId, userId, productId, type,
            QString::fromLatin1(randomBytes(24).toBase64(QByteArray::Base64UrlEncoding)),
            std::move(questionIds), QDateTime::currentDateTimeUtc(), maxTimeSeconds, false });
}

StartedTestRecord &StartedTests::attempt(qint64 testId, qint64 userId, const QString &attemptToken)
{
    const auto found = _tests.find(testId);
    // An unknown id, another user's test and a wrong token end in the same error. Whether the test
    // was already handed in is left to the caller.
    if (found == _tests.end() || found->userId != userId
        || !sameBytes(found->attemptToken.toLatin1(), attemptToken.toUtf8()))
        throw ApiError::invalidAttempt();
    return *found;
}
