#pragma once

#include "state/credential_store.h"

#include <optional>
#include <string>

namespace QKeychain {
class Job;
}

// The desktop keyring (Secret Service on Linux), under the service name "veltora". Once the
// student has refused it (cancelled the prompt that creates or unlocks it), it is not asked
// again in this run: every later call fails at once with the same error.
class KeychainCredentialStore : public CredentialStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

protected:
    // Hands the job to the Secret Service, on the keyring's thread; a test puts a refusing
    // prompt in its place.
    virtual void _start(QKeychain::Job &job);

private:
    QCoro::Task<> _run(QKeychain::Job &job, QString key);
    [[noreturn]] void _fail(const QKeychain::Job &job);

    std::optional<std::string> _refusal;
};
