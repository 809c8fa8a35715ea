#include "state/keychain_credential_store.h"

#include "state/keyring_thread.h"
#include "state/loopback_origin.h"

#include <qt6keychain/keychain.h>

namespace {

// What every build used before the entries had a service of their own.
const QString earlierService = QStringLiteral("veltora");

} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &origin, const QString &brandKey)
    : _service(QStringLiteral("veltora/%1/%2").arg(brandKey, origin))
    // Anyone on this machine can listen on a loopback port: what the student stored for the
    // real service must not go there.
    , _takesOverEarlierEntries(!isLoopbackOrigin(origin))
{
}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key)
{
    std::optional<QString> value = co_await _readFrom(_service, key);
    if (value || !_takesOverEarlierEntries)
        co_return value;
    co_return co_await _takeOver(key);
}

QCoro::Task<> KeychainCredentialStore::write(QString key, QString value)
{
    co_await _writeTo(_service, key, value);
}

QCoro::Task<> KeychainCredentialStore::remove(QString key)
{
    co_await _removeFrom(_service, key);
    // Else the next read would take the earlier entry over again.
    if (_takesOverEarlierEntries)
        co_await _removeFrom(earlierService, key);
}

// So that a student who upgrades stays signed in, and keeps an open test.
QCoro::Task<std::optional<QString>> KeychainCredentialStore::_takeOver(QString key)
{
    const std::optional<QString> earlier = co_await _readFrom(earlierService, key);
    if (!earlier)
        co_return std::nullopt;
    co_await _writeTo(_service, key, *earlier);
    co_await _removeFrom(earlierService, key);
    co_return earlier;
}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::_readFrom(QString service, QString key)
{
    QKeychain::ReadPasswordJob job(service);
    co_await _run(job, key);
    if (job.error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job.error() != QKeychain::NoError)
        _fail(job);
    co_return job.textData();
}

QCoro::Task<> KeychainCredentialStore::_writeTo(QString service, QString key, QString value)
{
    QKeychain::WritePasswordJob job(service);
    job.setTextData(value);
    co_await _run(job, key);
    if (job.error() != QKeychain::NoError)
        _fail(job);
}

QCoro::Task<> KeychainCredentialStore::_removeFrom(QString service, QString key)
{
    QKeychain::DeletePasswordJob job(service);
    co_await _run(job, key);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        _fail(job);
}

OnKeyringThread::Start KeychainCredentialStore::_starter()
{
    return [](QKeychain::Job &job) { job.start(); };
}

// The job is not auto-deleted, so it lives in our frame until we are done with it.
QCoro::Task<> KeychainCredentialStore::_run(QKeychain::Job &job, QString key)
{
    // Each call would bring up the keyring's prompt again.
    if (_refusal)
        throw CredentialStoreError(*_refusal);
    job.setAutoDelete(false);
    job.setKey(key);
    co_await onKeyringThread(job, _starter());
}

void KeychainCredentialStore::_fail(const QKeychain::Job &job)
{
    std::string message = job.errorString().toStdString();
    // Other errors may pass, so only a refusal stops later calls.
    if (job.error() == QKeychain::AccessDeniedByUser || job.error() == QKeychain::AccessDenied)
        _refusal = message;
    throw CredentialStoreError(message);
}
