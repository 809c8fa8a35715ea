/*
 * Runs each credential operation as a QtKeychain job held in the coroutine's own frame: _run sends
 * it through the keyring thread and waits, then the caller reads the job's error and turns it into
 * a result or, through _fail, into a CredentialStoreError. A refused access is remembered in
 * _refusal, which _run checks before it starts another job.
 */
#include "state/keychain_credential_store.h"

#include "state/keyring_thread.h"

#include <qt6keychain/keychain.h>

#include <functional>

namespace {

const QString serviceName = QStringLiteral("veltora");

} // namespace

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key)
{
    QKeychain::ReadPasswordJob job(serviceName);
    co_await _run(job, key);
    if (job.error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job.error() != QKeychain::NoError)
        _fail(job);
    co_return job.textData();
}

QCoro::Task<> KeychainCredentialStore::write(QString key, QString value)
{
    QKeychain::WritePasswordJob job(serviceName);
    job.setTextData(value);
    co_await _run(job, key);
    if (job.error() != QKeychain::NoError)
        _fail(job);
}

QCoro::Task<> KeychainCredentialStore::remove(QString key)
{
    QKeychain::DeletePasswordJob job(serviceName);
    co_await _run(job, key);
    // An entry that is already gone counts as removed.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        _fail(job);
}

void KeychainCredentialStore::_start(QKeychain::Job &job)
{
    job.start();
}

// The job is not auto-deleted, so it lives in our frame until we are done with it.
QCoro::Task<> KeychainCredentialStore::_run(QKeychain::Job &job, QString key)
{
    // Each call would bring up the keyring's prompt again.
    if (_refusal)
        throw CredentialStoreError(*_refusal);
    // By default a job deletes itself after finishing, which must not happen to one that lives in
    // a frame.
    job.setAutoDelete(false);
    job.setKey(key);
    co_await onKeyringThread(job, std::bind_front(&KeychainCredentialStore::_start, this));
}

void KeychainCredentialStore::_fail(const QKeychain::Job &job)
{
    std::string message = job.errorString().toStdString();
    // Other errors may pass, so only a refusal stops later calls.
    if (job.error() == QKeychain::AccessDeniedByUser || job.error() == QKeychain::AccessDenied)
        _refusal = message;
    throw CredentialStoreError(message);
}
