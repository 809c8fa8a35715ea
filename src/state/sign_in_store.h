#pragma once

#include "state/credential_store.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// The sign-in as the secure store keeps it: the e-mail address, the password and the token,
// each in an entry of its own. A failing store is no failure of the sign-in: a read gives
// nothing, a write or removal leaves the value in memory only. (The keyring's own refusal is
// remembered by the store, for every entry alike.)
class SignInStore
{
public:
    enum class Entry { Email, Token, Password };

    explicit SignInStore(CredentialStore &store);

    // Absent when the entry is not there or the store fails.
    QCoro::Task<std::optional<QString>> read(Entry entry);
    QCoro::Task<> write(Entry entry, QString value);
    QCoro::Task<> remove(Entry entry);

private:
    static QString _key(Entry entry);

    CredentialStore &_store;
};
