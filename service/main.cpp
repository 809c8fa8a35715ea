/*
 * Starts the service on the loopback address, prints where it listens and how to sign in, and runs
 * the event loop. Listening comes before the service is built, because its origin contains the
 * actual port.
 */
#include "data_file.h"
#include "service_options.h"
#include "service_store.h"
#include "stand_in_service.h"
#include "termination_watcher.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpServer>

#include <cstdio>

int main(int argc, char *argv[])
{
    TerminationWatcher::blockSignals();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("veltora-service");
    const ServiceOptions options = ServiceOptions::parse(app.arguments());

    QHttpServer server;
    // With port 0 the system picks a free one, and the returned value is the port really in use; a
    // return of 0 means that listening failed.
    const quint16 port = server.listen(QHostAddress::LocalHost, options.port);
    if (port == 0) {
        std::fprintf(
            stderr, "veltora-service: cannot listen on 127.0.0.1:%u\n", unsigned(options.port));
        return 1;
    }
    const QString origin = "http://127.0.0.1:" + QString::number(port);
    try {
        StandInService service(options, origin);
        service.install(server);
        TerminationWatcher watcher;
        // A newcomer reads in the terminal how to sign in.
        std::printf("listening on %s\nSample accounts: %s\nPassword of each: %s\n",
            qPrintable(origin), qPrintable(service.accounts().emails().join(", ")),
            AccountBook::samplePassword);
        // Output to a pipe is buffered in full, so without this a reader could wait for the
        // address while the event loop runs.
        std::fflush(stdout);
        return app.exec();
    } catch (const DataError &error) {
        std::fprintf(stderr, "veltora-service: broken sample data: %s\n", error.what());
        return 1;
    } catch (const StoreError &error) {
        std::fprintf(stderr, "veltora-service: %s\n", error.what());
        return 1;
    }
}
