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
    , m_session(session)
{
    connect(window, &QQuickWindow::afterSynchronizing, this,
            &StartupProbe::noteSynchronizedPage, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &StartupProbe::reportShownPage,
            Qt::DirectConnection);
}

void StartupProbe::noteSynchronizedPage()
{
    if (!m_session)
        return;
    if (m_session->restoring())
        m_splashSynchronized = true;
    else if (!m_session->signedIn())
        m_loginSynchronized = true;
}

void StartupProbe::reportShownPage()
{
    if (m_splashSynchronized && !m_splashReported) {
        m_splashReported = true;
        reportStartupMoment("splash-frame");
    }
    if (m_loginSynchronized && !m_loginReported) {
        m_loginReported = true;
        reportStartupMoment("login-frame");
    }
}
