#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The built stand-in service, run as a real process on a free port for one test, with a data
// folder of its own that lasts as long as this object. The constructor returns once the
// service listens; the destructor stops it.
class ServiceProcess
{
public:
    // Extra command-line options, e.g. {"--token-lifetime", "2"}. Throws std::runtime_error
    // when the service does not come up.
    explicit ServiceProcess(QStringList arguments = {});
    ~ServiceProcess();

    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    // "http://127.0.0.1:PORT"
    const QString &origin() const { return _origin; }
    // The lines the service printed after the one that says where it listens.
    QStringList greeting();
    // Sends SIGTERM and waits; true when the service ended by itself with exit code 0.
    bool stop();
    // Ends the service at once (SIGKILL), as a crash or a power cut would.
    void kill();
    // Starts a stopped service again on the same port, with the same options and data folder.
    // It is a new service: tokens it issued before are no longer accepted, while the tests it
    // started and the results it took are still there.
    void restart();

private:
    void _start(const QString &port);

    QStringList _arguments;
    QTemporaryDir _dataFolder;
    QProcess _process;
    QString _origin;
};
