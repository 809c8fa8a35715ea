/*
 * Runs the service as a child process and learns its address from the first line it prints.
 * Construction and restart() share one start routine, which throws unless that line has the
 * expected form. The options and the data folder belong to the object, so they carry over from one
 * run to the next.
 */
#include "service_process.h"

#include <QRegularExpression>

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace {

constexpr int startTimeoutMs = 15000;
constexpr int stopTimeoutMs = 5000;

} // namespace

ServiceProcess::ServiceProcess(QStringList arguments)
    : _arguments(std::move(arguments))
{
    // A test program that ends abruptly, as a failed set-up ends it, takes its service along.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    _start(QStringLiteral("0"));
}

void ServiceProcess::restart()
{
    if (_process.state() != QProcess::NotRunning)
        stop();
    _start(_origin.section(u':', -1));
}

void ServiceProcess::_start(const QString &port)
{
    _process.setProgram(QStringLiteral(VELTORA_SERVICE_PATH));
    _process.setArguments(
        QStringList { "--port", port, "--data-dir", _dataFolder.path() } + _arguments);
    _process.setReadChannel(QProcess::StandardOutput);
    _process.start();
    if (!_process.waitForStarted(startTimeoutMs))
        throw std::runtime_error(
            "the service did not start: " + _process.errorString().toStdString());
    // A started process may not be listening yet, so this waits for a full line. It also ends when
    // the process exits, and the match below then fails on what was left.
    while (!_process.canReadLine() && _process.state() == QProcess::Running)
        _process.waitForReadyRead(startTimeoutMs);
    const QString line = QString::fromUtf8(_process.readLine()).trimmed();
    static const QRegularExpression listening("^listening on (http://127\\.0\\.0\\.1:\\d+)$");
    const QRegularExpressionMatch match = listening.match(line);
    if (!match.hasMatch()) {
        const QByteArray errors = _process.readAllStandardError();
        // When this throws out of the constructor the destructor does not run, so the process is
        // ended here.
        _process.kill();
        _process.waitForFinished(stopTimeoutMs);
        throw std::runtime_error(
            "the service did not listen: " + line.toStdString() + " " + errors.toStdString());
    }
    _origin = match.captured(1);
}

ServiceProcess::~ServiceProcess()
{
    // A service that does not end cleanly (a checker's report in the sanitized build, say)
    // fails the test program that ran it, with what the service said.
    if (_process.state() != QProcess::NotRunning && !stop())
        qFatal("the service did not end cleanly: %s", _process.readAllStandardError().constData());
}

// Collects until it has two lines, the service ends or nothing arrives in time, so the list can be
// shorter. Lines taken here are not returned again.
QStringList ServiceProcess::greeting()
{
    QStringList lines;
    while (_process.canReadLine() || _process.waitForReadyRead(startTimeoutMs)) {
        while (_process.canReadLine())
            lines.append(QString::fromUtf8(_process.readLine()).trimmed());
        if (lines.size() >= 2)
            break;
    }
    return lines;
}

void ServiceProcess::kill()
{
    _process.kill();
    _process.waitForFinished(stopTimeoutMs);
}

// Call it only while the process runs: on an ended one the wait fails and the result is false. A
// service killed by the signal instead of exiting with 0 also gives false.
bool ServiceProcess::stop()
{
    _process.terminate();
    if (!_process.waitForFinished(stopTimeoutMs)) {
        _process.kill();
        _process.waitForFinished(stopTimeoutMs);
        return false;
    }
    return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
}
