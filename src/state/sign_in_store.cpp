/*
 * Maps each part of the sign-in to a named entry of the credential store and absorbs that store's
 * own errors, so callers need no handling for them.
 */
#include "state/sign_in_store.h"

SignInStore::SignInStore(CredentialStore &store)
    : _store(store)
{
}

QCoro::Task<std::optional<QString>> SignInStore::read(Entry entry)
{
    try {
        co_return co_await _store.read(_key(entry));
    } catch (const CredentialStoreError &) {
        co_return std::nullopt;
    }
}

QCoro::Task<> SignInStore::write(Entry entry, QString value)
{
    try {
        co_await _store.write(_key(entry), value);
    } catch (const CredentialStoreError &) {
        // The value in memory serves all the same.
    }
}

QCoro::Task<> SignInStore::remove(Entry entry)
{
    try {
        co_await _store.remove(_key(entry));
    } catch (const CredentialStoreError &) {
        // The operation that removes completes in memory regardless.
    }
}

QString SignInStore::_key(Entry entry)
{
    switch (entry) {
    case Entry::Email:
        // Entries are found by these names, so changing one loses what was stored under it.
        return QStringLiteral("vt_email");
    case Entry::Token:
        return QStringLiteral("vt_token");
    case Entry::Password:
        break;
    }
    // A new Entry needs its own case above, or it would share the password's key.
    return QStringLiteral("vt_password");
}
