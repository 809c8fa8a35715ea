#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>

#include <optional>

struct GivenAnswer
{
    qint64 questionId = 0;
    std::optional<qint64> answerId;
};

// A handed-in test: the answers as given; its scores are worked out when it is read.
struct StoredResult
{
    qint64 userTestId = 0;
    qint64 userId = 0;
    qint64 productId = 0;
    qint64 siteId = 0;
    QString type;
    QDateTime date;
    qint64 durationSeconds = 0;
    QList<GivenAnswer> answers;
    // False for the demo: its results can be looked at right after the hand-in but are never
    // listed among the scores.
    bool listed = true;
};

class Catalog;
class ServiceStore;

// The handed-in tests of every user, kept in `store` but for the demo's; those of a catalog
// other than this run's are left out.
class ResultBook
{
public:
    ResultBook(ServiceStore &store, const Catalog &catalog);

    const StoredResult &add(StoredResult result);
    // Refuses with "result_not_found" for another user's result as for a missing one.
    const StoredResult &find(qint64 userId, qint64 userTestId) const;
    // The user's listed results on one site, newest first.
    QList<const StoredResult *> listed(qint64 userId, qint64 siteId) const;
    void remove(qint64 userId, qint64 userTestId);

private:
    ServiceStore &_store;
    QMap<qint64, StoredResult> _results;
    qint64 _nextId = 90001;
};
