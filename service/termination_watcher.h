#pragma once

#include <QObject>

class QSocketNotifier;

// Quits the event loop on SIGINT or SIGTERM. The two signals are blocked and read from a
// signalfd, so the quit happens on the event loop and not inside a signal handler.
class TerminationWatcher : public QObject
{
public:
    // Must run before any thread starts, so that every thread inherits the blocked signals.
    static void blockSignals();

    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

private:
    int _descriptor;
    QSocketNotifier *_notifier;
};
