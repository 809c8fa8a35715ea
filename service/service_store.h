#pragma once

#include "result_book.h"
#include "started_tests.h"

#include <QList>
#include <QString>

#include <stdexcept>

// A data folder the service cannot keep its file in.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &message);
};

// The accounts' started tests and results in an SQLite file of the service's own, so that a
// restart of the service loses neither, as the real service keeps them. Written as each
// changes, before the request is answered.
class ServiceStore
{
public:
    // $XDG_STATE_HOME/veltora-service (~/.local/state/veltora-service when unset).
    static QString defaultFolder();

    // Opens (or begins) the file in `folder`, made readable by the user alone; throws
    // StoreError when it cannot.
    explicit ServiceStore(const QString &folder);
    ~ServiceStore();
    ServiceStore(const ServiceStore &) = delete;
    ServiceStore &operator=(const ServiceStore &) = delete;

    // The sample history goes in once, on the file's first start.
    bool needsSamples() const;
    void samplesAdded();

    QList<StartedTestRecord> startedTests() const;
    void keep(const StartedTestRecord &test);
    QList<StoredResult> results() const;
    void keep(const StoredResult &result);
    void forgetResult(qint64 userTestId);

private:
    void _exec(const QString &statement, const QVariantList &values = {}) const;

    QString _connection;
};
