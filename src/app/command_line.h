#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program makes of its arguments before anything else: run, or print the version or
// the help and stop. Decided before any window, display or keyring is touched.
class CommandLine
{
public:
    struct Outcome
    {
        bool run = true;
        int exitCode = 0;
        QString standardOutput;
        QString standardError;
    };

    // `arguments` without the program name.
    static Outcome interpret(const QStringList &arguments);
    // Interprets main's arguments and prints what is to be printed; empty when the program is
    // to run, otherwise its exit code.
    static std::optional<int> handle(int argc, char **argv);
    static QString helpText();
    static QString versionText();
};
