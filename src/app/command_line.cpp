/*
 * Walks the arguments in order until one decides the outcome: a help or version option ends with
 * exit code 0, an unrecognised one with 2. When none does, the default Outcome means run.
 * interpret() only computes texts and codes; handle() converts main's arguments and does the
 * printing.
 */
#include "app/command_line.h"

#include "brand/brand.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

enum class Request { Help, Version };

struct Option
{
    QLatin1StringView shortName;
    QLatin1StringView longName;
    // Marked for the catalog, translated when the help is printed.
    const char *description;
    Request request;
};

// Both the matching and the help text read this list. A new Request value also needs its own
// branch in interpret(), which answers everything but Help with the version.
constexpr std::array options {
    Option { QLatin1StringView("-h"), QLatin1StringView("--help"),
        QT_TRANSLATE_NOOP("CommandLine", "Toon deze hulp en stop."), Request::Help },
    Option { QLatin1StringView("-v"), QLatin1StringView("--version"),
        QT_TRANSLATE_NOOP("CommandLine", "Toon de versie en stop."), Request::Version },
};

// Qt reads these itself when the application object is made; they are not ours to refuse.
constexpr std::array qtOptionsWithValue { QLatin1StringView("-platform"),
    QLatin1StringView("-platformtheme"), QLatin1StringView("-plugin"),
    QLatin1StringView("-display"), QLatin1StringView("-qwindowgeometry") };
constexpr std::array qtFlags { QLatin1StringView("-reverse") };

const Option *findOption(const QString &argument)
{
    const auto found = std::find_if(options.begin(), options.end(), [&](const Option &option) {
        return argument == option.shortName || argument == option.longName;
    });
    return found == options.end() ? nullptr : &*found;
}

template <typename Names> bool contains(const Names &names, const QString &argument)
{
    return std::find(names.begin(), names.end(), argument) != names.end();
}

CommandLine::Outcome stopWith(int exitCode, const QString &output, const QString &error = {})
{
    return { false, exitCode, output, error };
}

} // namespace

// The first deciding argument wins: `-v --bad` prints the version and ends with 0, `--bad -v` ends
// with 2.
CommandLine::Outcome CommandLine::interpret(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (const Option *option = findOption(argument))
            return stopWith(0, option->request == Request::Help ? helpText() : versionText());
        // The value is skipped with its option: in `-platform offscreen` the second word would
        // otherwise be refused as unknown. When the option comes last there is no value to skip,
        // and it falls through to the refusal with exit code 2.
        if (contains(qtOptionsWithValue, argument) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        if (contains(qtFlags, argument))
            continue;
        return stopWith(2, {},
            QCoreApplication::translate("CommandLine", "Onbekende optie: %1\n\n").arg(argument)
                + helpText());
    }
    return {};
}

// main calls this before the application object exists, so no translator is installed yet and the
// Dutch source texts are printed.
std::optional<int> CommandLine::handle(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const Outcome outcome = interpret(arguments);
    if (outcome.run)
        return std::nullopt;
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    return outcome.exitCode;
}

QString CommandLine::helpText()
{
    QString text = QCoreApplication::translate(
        "CommandLine", "Gebruik: veltora [optie]\n%1: oefenen voor je examen.\n\nOpties:\n")
                       .arg(Brand::current().appTitle);
    for (const Option &option : options) {
        const QString names = QString(option.shortName) + QStringLiteral(", ") + option.longName;
        // The negative width pads on the right to 15 characters, so `-h, --help` (10) and `-v,
        // --version` (13) get their descriptions in one column.
        text += QStringLiteral("  %1  %2\n")
                    .arg(names, -15)
                    .arg(QCoreApplication::translate("CommandLine", option.description));
    }
    return text;
}

QString CommandLine::versionText()
{
    return QStringLiteral("veltora %1 (%2)\n")
        .arg(QStringLiteral(VELTORA_VERSION), Brand::current().appTitle);
}
