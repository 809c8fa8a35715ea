#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

// A test handed out and waiting for its hand-in.
struct StartedTestRecord
{
    qint64 testId = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    QString type;
    QString attemptToken;
    QList<qint64> questionIds;
    QDateTime startedAt;
    qint64 maxTimeSeconds = 0;
    bool handedIn = false;
};

// The tests started since the service began; kept in memory only.
class StartedTests
{
public:
    const StartedTestRecord &start(qint64 userId, qint64 productId, const QString &type,
        QList<qint64> questionIds, qint64 maxTimeSeconds);
    // Refuses with "invalid_attempt" unless the test was started by this user with this token.
    StartedTestRecord &attempt(qint64 testId, qint64 userId, const QString &attemptToken);

private:
    QHash<qint64, StartedTestRecord> _tests;
    qint64 _nextId = 70001;
};
