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
    // A demo's test is not kept across a restart: its account goes with the service.
    bool demo = false;
};

class Catalog;
class ServiceStore;

// The tests started and not yet handed in, kept in `store` as they change; those of a catalog
// other than this run's (a question pool of another size) are left out.
class StartedTests
{
public:
    StartedTests(ServiceStore &store, const Catalog &catalog);

    const StartedTestRecord &start(qint64 userId, bool demo, qint64 productId, const QString &type,
        QList<qint64> questionIds, qint64 maxTimeSeconds);
    // Refuses with "invalid_attempt" unless the test was started by this user with this token.
    StartedTestRecord &attempt(qint64 testId, qint64 userId, const QString &attemptToken);
    void handIn(StartedTestRecord &test);

private:
    void _keep(const StartedTestRecord &test);

    ServiceStore &_store;
    QHash<qint64, StartedTestRecord> _tests;
    qint64 _nextId = 70001;
};
