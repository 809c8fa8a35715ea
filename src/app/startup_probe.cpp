/*
 * Notes in a flag which page a frame was synchronized with, and reports that page when a frame is
 * swapped. A second flag for each page limits it to one line.
 */
#include "startup_probe.h"

#include "startup_moment.h"
#include "state/session.h"

#include <QQuickWindow>

bool StartupProbe::requested()
{
    return qEnvironmentVariableIsSet("VELTORA_MEASURE_STARTUP");
}

StartupProbe::StartupProbe(QQuickWindow *window, Session *session)
    : QObject(window)
    , _session(session)
{
    // Direct, so that the slot runs inside the synchronization; a queued call would read the
    // session later, when its state may have moved on.
    connect(window, &QQuickWindow::afterSynchronizing, this, &StartupProbe::_noteSynchronizedPage,
        Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &StartupProbe::_reportShownPage,
        Qt::DirectConnection);
}

void StartupProbe::_noteSynchronizedPage()
{
    if (!_session)
        return;
    if (_session->restoring())
        _splashSynchronized = true;
    else if (!_session->signedIn())
        _loginSynchronized = true;
}

void StartupProbe::_reportShownPage()
{
    if (_splashSynchronized && !_splashReported) {
        _splashReported = true;
        reportStartupMoment("splash-frame");
    }
    if (_loginSynchronized && !_loginReported) {
        _loginReported = true;
        reportStartupMoment("login-frame");
    }
}
