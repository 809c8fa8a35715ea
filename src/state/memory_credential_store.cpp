/*
 * Serves credentials from a hash, with a separate failure switch for reads, writes and removals.
 * No operation suspends: each runs to its end within the call, and a failure thrown by failIf is
 * kept in the returned task until it is awaited. entry and setEntry pass by the switches.
 */
#include "state/memory_credential_store.h"

namespace {

void failIf(bool failing)
{
    if (failing)
        throw CredentialStoreError("the store is unavailable");
}

} // namespace

QCoro::Task<std::optional<QString>> MemoryCredentialStore::read(QString key)
{
    failIf(_failingReads);
    co_return entry(key);
}

QCoro::Task<> MemoryCredentialStore::write(QString key, QString value)
{
    failIf(_failingWrites);
    setEntry(key, value);
    co_return;
}

QCoro::Task<> MemoryCredentialStore::remove(QString key)
{
    // Checked first, so a failing removal leaves the entry in place.
    failIf(_failingRemovals);
    _entries.remove(key);
    co_return;
}

std::optional<QString> MemoryCredentialStore::entry(const QString &key) const
{
    const auto found = _entries.constFind(key);
    if (found == _entries.cend())
        return std::nullopt;
    return *found;
}

void MemoryCredentialStore::setEntry(const QString &key, const QString &value)
{
    _entries.insert(key, value);
}

void MemoryCredentialStore::setFailingReads(bool failing)
{
    _failingReads = failing;
}

void MemoryCredentialStore::setFailingWrites(bool failing)
{
    _failingWrites = failing;
}

void MemoryCredentialStore::setFailingRemovals(bool failing)
{
    _failingRemovals = failing;
}
