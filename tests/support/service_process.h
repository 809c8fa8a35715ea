#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The built stand-in service, run as a real process on a free port for one test. The
// constructor returns once the service listens; the destructor stops it.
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
    // Sends SIGTERM and waits; true when the service ended by itself with exit code 0.
    bool stop();
    // Starts a stopped service again on the same port, with the same options. It is a new
    // service: tokens it issued before are no longer accepted.
    void restart();

private:
    void _start(const QString &port);

    QStringList _arguments;
    QProcess _process;
    QString _origin;
};
