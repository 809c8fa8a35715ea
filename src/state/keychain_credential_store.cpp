#include "state/keychain_credential_store.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace {

const QString serviceName = QStringLiteral("veltora");

// The job is not auto-deleted, so it lives in our frame until we are done with it. A job may
// finish inside start(); the flag catches that before we await the signal.
QCoro::Task<> run(QKeychain::Job &job, QString key)
{
    job.setAutoDelete(false);
    job.setKey(key);
    bool finished = false;
    const QMetaObject::Connection watch
        = QObject::connect(&job, &QKeychain::Job::finished, &job, [&finished] { finished = true; });
    job.start();
    if (!finished)
        co_await qCoro(&job, &QKeychain::Job::finished);
    QObject::disconnect(watch);
}

[[noreturn]] void fail(const QKeychain::Job &job)
{
    throw CredentialStoreError(job.errorString().toStdString());
}

} // namespace

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key)
{
    QKeychain::ReadPasswordJob job(serviceName);
    co_await run(job, key);
    if (job.error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job.error() != QKeychain::NoError)
        fail(job);
    co_return job.textData();
}

QCoro::Task<> KeychainCredentialStore::write(QString key, QString value)
{
    QKeychain::WritePasswordJob job(serviceName);
    job.setTextData(value);
    co_await run(job, key);
    if (job.error() != QKeychain::NoError)
        fail(job);
}

QCoro::Task<> KeychainCredentialStore::remove(QString key)
{
    QKeychain::DeletePasswordJob job(serviceName);
    co_await run(job, key);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        fail(job);
}
