/*
 * Checks how the command line is read, first through CommandLine::interpret alone and then by
 * starting the built program. The first part compares the whole outcome: whether to run on, the
 * exit code and both output texts. The second part runs the binary where neither a display nor a
 * session bus can be reached, so it also shows that printing comes before either is needed. Both
 * parts take their expected text from helpText() and versionLine(), so they agree on the wording.
 */
#include "app/command_line.h"
#include "brand/brand.h"

#include <QProcess>
#include <QTest>

namespace {

QString versionLine()
{
    // VELTORA_VERSION has to be a string literal, because it is joined to its neighbours when
    // compiled; the title follows the current brand.
    return QStringLiteral("veltora " VELTORA_VERSION " (%1)\n").arg(Brand::current().appTitle);
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lists hold the arguments without the program name, so a plain start is an empty list.
    // Rows that print what was asked for exit with 0, and rows with an argument that is not
    // understood exit with 2.
    void interpretsArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("run");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        const QString help = CommandLine::helpText();
        const QString version = versionLine();
        const auto unknown = [&](const QString &argument) {
            return QStringLiteral("Onbekende optie: %1\n\n").arg(argument) + help;
        };
        QTest::newRow("nothing") << QStringList() << true << 0 << QString() << QString();
        QTest::newRow("--version")
            << QStringList { "--version" } << false << 0 << version << QString();
        QTest::newRow("-v") << QStringList { "-v" } << false << 0 << version << QString();
        QTest::newRow("--help") << QStringList { "--help" } << false << 0 << help << QString();
        QTest::newRow("-h") << QStringList { "-h" } << false << 0 << help << QString();
        QTest::newRow("unknown option")
            << QStringList { "--verbose" } << false << 2 << QString() << unknown("--verbose");
        QTest::newRow("stray word")
            << QStringList { "examen" } << false << 2 << QString() << unknown("examen");
        // The option takes the next argument as its value; otherwise "offscreen" would be refused
        // as a stray word.
        QTest::newRow("Qt's platform option")
            << QStringList { "-platform", "offscreen" } << true << 0 << QString() << QString();
        QTest::newRow("Qt's option without its value")
            << QStringList { "-platform" } << false << 2 << QString() << unknown("-platform");
        // "-reverse" stands alone and "-platform" takes "xcb", so "-h" is the next argument to be
        // read and still asks for help.
        QTest::newRow("help after Qt's option") << QStringList { "-reverse", "-platform", "xcb",
            "-h" } << false << 0 << help << QString();
        // The unknown option comes first and decides the outcome, so the version is not printed.
        QTest::newRow("first unknown is named") << QStringList { "--kleur", "--version" } << false
                                                << 2 << QString() << unknown("--kleur");
    }

    void interpretsArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, run);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const CommandLine::Outcome outcome = CommandLine::interpret(arguments);
        QCOMPARE(outcome.run, run);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.standardOutput, output);
        QCOMPARE(outcome.standardError, error);
    }

    void helpListsEveryOption()
    {
        const QString help = CommandLine::helpText();
        QVERIFY(help.startsWith(QStringLiteral("Gebruik: veltora [optie]\n")));
        for (const char *option : { "-h, --help", "-v, --version" })
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    // The real program, with no display to open and no session bus to reach: printing and
    // stopping must need neither.
    void programStopsBeforeAnyWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errorStart");
        QTest::newRow("--version")
            << QStringList { "--version" } << 0 << versionLine() << QString();
        QTest::newRow("--help") << QStringList { "--help" } << 0 << CommandLine::helpText()
                                << QString();
        QTest::newRow("unknown option") << QStringList { "--bogus" } << 2 << QString()
                                        << QStringLiteral("Onbekende optie: --bogus\n\nGebruik:");
    }

    void programStopsBeforeAnyWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errorStart);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt aborts when it cannot load the platform plugin it is told to use. A normal exit with
        // the right output thus shows that no GUI application was set up first.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
            QStringLiteral("unix:path=/nonexistent/bus"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELTORA_BINARY), arguments);
        // Also false when the program could not be started, so a wrong path to the binary fails
        // here and not at the exit code.
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), output);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        // Without an expected start, standard error must be empty, so a stray warning fails the
        // row. Otherwise the start is enough, since the help text follows it.
        QVERIFY2(errorStart.isEmpty() ? error.isEmpty() : error.startsWith(errorStart),
            qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
