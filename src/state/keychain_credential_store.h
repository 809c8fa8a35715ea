#pragma once

#include "state/credential_store.h"
#include "state/keyring_thread.h"

#include <veltora/build_settings.h>

#include <optional>
#include <string>

namespace QKeychain {
class Job;
}

// The desktop keyring (Secret Service on Linux). Each build keeps its entries under a service
// name of its brand and service origin, "veltora/<brand>/<origin>", so that a build against one
// service never reads (nor sends) what was stored for another. Entries from before that, under
// the plain name "veltora", are taken over once, as they are read, by a build whose service is
// not on this machine; a build against a loopback origin leaves them alone. Once the student
// has refused the keyring (cancelled the prompt that creates or unlocks it), it is not asked
// again in this run: every later call fails at once with the same error.
class KeychainCredentialStore : public CredentialStore
{
public:
    explicit KeychainCredentialStore(
        const QString &origin = QString::fromUtf8(veltora::build::serviceOrigin),
        const QString &brandKey = QString::fromUtf8(veltora::build::brandKey));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

protected:
    // What hands a job to the Secret Service, called on the keyring's thread; a test puts a
    // refusing prompt in its place. It holds nothing of the store, which may be gone by then.
    virtual OnKeyringThread::Start _starter();

private:
    QCoro::Task<std::optional<QString>> _readFrom(QString service, QString key);
    QCoro::Task<> _writeTo(QString service, QString key, QString value);
    QCoro::Task<> _removeFrom(QString service, QString key);
    QCoro::Task<std::optional<QString>> _takeOver(QString key);
    QCoro::Task<> _run(QKeychain::Job &job, QString key);
    [[noreturn]] void _fail(const QKeychain::Job &job);

    QString _service;
    bool _takesOverEarlierEntries;
    std::optional<std::string> _refusal;
};
