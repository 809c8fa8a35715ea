#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

// A failure of the secure store itself (locked, unavailable, refused); an absent entry is not one.
class CredentialStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The secure store of the few texts that outlive the program, by key.
class CredentialStore
{
public:
    virtual ~CredentialStore();

    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing an entry that is not there succeeds.
    virtual QCoro::Task<> remove(QString key) = 0;
};
