#pragma once

#include "api/content_crypto.h"

// The seeds' encrypted values were made under this secret and label and the "jti" "fuzz"
// (fuzz/make_seeds.py), whatever the build's own settings are.
inline void useSeedKeyMaterial()
{
    ContentCrypto::setKeyMaterial(
        "ZnV6ei1vbmx5LXNlY3JldC1mb3ItdGhlLXNlZWQtY29ycHVz", "fuzz-seeds-v1:");
}
