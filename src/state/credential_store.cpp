/*
 * Defines the destructor out of line, giving the interface's vtable one home.
 */
#include "state/credential_store.h"

CredentialStore::~CredentialStore() = default;
