#pragma once

#include "state/credential_store.h"

// The desktop keyring (Secret Service on Linux), under the service name "veltora".
class KeychainCredentialStore : public CredentialStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;
};
