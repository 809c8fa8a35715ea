/*
 * Turns SIGINT and SIGTERM into an ordinary quit of the event loop. blockSignals() has to come
 * first, because a signalfd receives only signals that are blocked from their normal delivery.
 */
#include "termination_watcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// Blocking and reading share this one set, so the two cannot drift apart.
sigset_t terminationSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

void TerminationWatcher::blockSignals()
{
    const sigset_t set = terminationSignals();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0)
        std::abort();
}

TerminationWatcher::TerminationWatcher(QObject *parent)
    : QObject(parent)
{
    const sigset_t set = terminationSignals();
    _descriptor = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (_descriptor < 0)
        std::abort();
    _notifier = new QSocketNotifier(_descriptor, QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, [this] {
        signalfd_siginfo info;
        // Empties the descriptor until the non-blocking read fails; unread signals would make the
        // notifier fire again.
        while (::read(_descriptor, &info, sizeof info) == sizeof info) { }
        QCoreApplication::quit();
    });
}

TerminationWatcher::~TerminationWatcher()
{
    // The notifier must stop watching the descriptor before it is closed.
    delete _notifier;
    ::close(_descriptor);
}
