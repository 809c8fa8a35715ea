/*
 * Turns the command line into a ServiceOptions, or ends the process with a message. parse()
 * declares the options, lets QCommandLineParser deal with --help and unknown options, then reads
 * the numeric values through number(), which checks their range. Numeric options with a default
 * text pass the same check; those without one are read only when given, which leaves the struct's
 * own default in place. Repeated fault options all end up in one FaultPlan.
 */
#include "service_options.h"

#include "service_store.h"

#include <veltora/build_settings.h>

#include <QCommandLineParser>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

// A raw string, so that the line breaks and indents reach the --help text as typed here.
const char description[]
    = R"(Stand-in for the exam-practice service: the whole API on 127.0.0.1, with sample content.

Sample accounts, all with the password "oefenen":
  student@example.com   valid, products on both sites, earlier results
  verlopen@example.com  access expired ("expired")
  leeg@example.com      no products ("no_products")
  later@example.com     access starts later ("not_yet_valid")
  anders@example.com    products only on the other site ("no_account_for_site")
The demo needs no account: exercises only, no stored scores.

A PATH may contain * for one path segment, e.g. /api/tests/*/submit.)";

// Must not return: number() and addFailures() carry on below the call as if the value were good.
[[noreturn]] void refuse(const QString &message)
{
    std::fprintf(stderr, "veltora-service: %s\n", qPrintable(message));
    std::exit(2);
}

// Both bounds are included. An empty text or one with other characters in it, such as "30s", fails
// toLongLong() and is refused just like a value out of range.
qint64 number(const QString &text, const QString &option, qint64 lowest, qint64 highest)
{
    bool valid = false;
    const qint64 value = text.toLongLong(&valid);
    // The user's text is put in last, so that a "%1" inside it is printed and not filled in.
    if (!valid || value < lowest || value > highest)
        refuse(QString("--%1 wants a whole number from %2 to %3, got '%4'")
                   .arg(option)
                   .arg(lowest)
                   .arg(highest)
                   .arg(text));
    return value;
}

// 8787 counts only when the build's origin names no port of its own.
quint16 defaultPort()
{
    return quint16(QUrl(QString::fromLatin1(veltora::build::serviceOrigin)).port(8787));
}

void addFailures(FaultPlan &faults, const QStringList &values)
{
    for (const QString &value : values) {
        // The last '=' splits, so a path may hold one itself: "/a=b=503" gives "/a=b" and 503. A
        // missing '=' gives -1 and an empty path gives 0; both are refused.
        const qsizetype split = value.lastIndexOf('=');
        if (split <= 0)
            refuse("--fail wants PATH=STATUS, got '" + value + "'");
        faults.add(value.left(split),
            { FaultPlan::Kind::Fail, int(number(value.mid(split + 1), "fail", 300, 599)) });
    }
}

// For the kinds that send no answer, hence the status 0, which StandInService::_respond() does not
// read for them.
void addFaults(FaultPlan &faults, const QStringList &paths, FaultPlan::Kind kind)
{
    for (const QString &path : paths)
        faults.add(path, { kind, 0 });
}

} // namespace

ServiceOptions ServiceOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    const QCommandLineOption port("port",
        "Port on 127.0.0.1; 0 picks a free one (default: the build's origin, "
            + QString::number(defaultPort()) + ").",
        "PORT", QString::number(defaultPort()));
    const QCommandLineOption latency(
        "latency", "Answer every request MS milliseconds late.", "MS", "0");
    const QCommandLineOption tokenLifetime(
        "token-lifetime", "Access tokens expire after SECONDS (default 3600).", "SECONDS", "3600");
    const QCommandLineOption examTime(
        "exam-time", "Every timed exam lasts SECONDS, whatever its size.", "SECONDS");
    const QCommandLineOption grace("grace",
        "A timed exam is still taken SECONDS after its time (default 30).", "SECONDS", "30");
    const QCommandLineOption fail(
        "fail", "Answer PATH with STATUS and an error body (repeatable).", "PATH=STATUS");
    const QCommandLineOption drop(
        "drop", "Close the connection of PATH without an answer (repeatable).", "PATH");
    const QCommandLineOption hang("hang", "Never answer PATH (repeatable).", "PATH");
    const QCommandLineOption faultsFor("faults-for",
        "Each of the faults above stands for the first N requests of its path only.", "N");
    const QCommandLineOption markupNames("markup-names",
        "Serve the names of sites, products, subjects and people with markup around them,\n"
        "an image on this service among it; GET /bait lists the requests for such images.");
    const QCommandLineOption questionPool("question-pool",
        "Fill every subject up to N questions, copies of its own under new ids, and let an\n"
        "exercise have up to N questions.",
        "N");
    const QCommandLineOption productPool("product-pool",
        "Give the sample student N products, copies of their own under new ids, each with an\n"
        "image address of its own.",
        "N");
    const QCommandLineOption dataDir("data-dir",
        "Keep the started tests and results in DIR (default: " + ServiceStore::defaultFolder()
            + ").",
        "DIR", ServiceStore::defaultFolder());
    parser.addOptions({ port, latency, tokenLifetime, examTime, grace, fail, drop, hang, faultsFor,
        markupNames, questionPool, productPool, dataDir });
    // Prints the help or the error for an unknown option and exits by itself, so the lines below
    // run only for arguments the parser accepted.
    parser.process(arguments);

    ServiceOptions options;
    // The upper bound of 65535 keeps the cast to quint16 from cutting anything off.
    options.port = quint16(number(parser.value(port), "port", 0, 65535));
    options.latency
        = std::chrono::milliseconds(number(parser.value(latency), "latency", 0, 600000));
    options.tokenLifetime
        = std::chrono::seconds(number(parser.value(tokenLifetime), "token-lifetime", 1, 31536000));
    // Asked with isSet() because the option has no default: its value would be an empty text,
    // which number() refuses.
    if (parser.isSet(examTime))
        options.examTiming.examTime
            = std::chrono::seconds(number(parser.value(examTime), "exam-time", 1, 86400));
    options.examTiming.grace = std::chrono::seconds(number(parser.value(grace), "grace", 0, 86400));
    addFailures(options.faults, parser.values(fail));
    addFaults(options.faults, parser.values(drop), FaultPlan::Kind::Drop);
    addFaults(options.faults, parser.values(hang), FaultPlan::Kind::Hang);
    // One limit for the whole plan, set once all three kinds of fault are in it.
    if (parser.isSet(faultsFor))
        options.faults.limitTo(int(number(parser.value(faultsFor), "faults-for", 1, 1000000)));
    options.markupNames = parser.isSet(markupNames);
    // Stays 0 when not given, which StandInService takes as "do not fill"; that is why the lowest
    // value to ask for is 1.
    if (parser.isSet(questionPool))
        options.questionPool = number(parser.value(questionPool), "question-pool", 1, 100000);
    if (parser.isSet(productPool))
        options.productPool = number(parser.value(productPool), "product-pool", 1, 100000);
    options.dataFolder = parser.value(dataDir);
    return options;
}
