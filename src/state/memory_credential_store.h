#pragma once

#include "state/credential_store.h"

#include <QHash>

// A store held in memory, for tests; each kind of operation can be made to fail.
class MemoryCredentialStore : public CredentialStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // Direct access that never fails, for setting up and checking a test.
    std::optional<QString> entry(const QString &key) const;
    void setEntry(const QString &key, const QString &value);

    void setFailingReads(bool failing);
    void setFailingWrites(bool failing);
    void setFailingRemovals(bool failing);

private:
    QHash<QString, QString> _entries;
    bool _failingReads = false;
    bool _failingWrites = false;
    bool _failingRemovals = false;
};
