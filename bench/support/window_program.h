#pragma once

#include <QString>

#include <memory>

class VeltoraApp;

// What the window benchmarks start with, as the program itself does.

// The kit's fonts and style, before the first window.
void useKitLooks();

// The program as a student meets it after an earlier sign-in: the kit's looks, and a credential
// store that holds the sign-in, so that starting it signs in at once.
std::unique_ptr<VeltoraApp> appSignedInAs(
    const QString &origin, const QString &email, const QString &password);

// Says on standard error which step of `program` went wrong; the exit code of a failed run.
int failedAt(const char *program, const char *step);
