#pragma once

#include <QObject>
#include <QPointer>

class QQuickWindow;
class Session;

// For the start-up measurement only (bench/startup): when VELTORA_MEASURE_STARTUP is set,
// prints the wall-clock time in microseconds at which the first frame of the splash page and
// the first frame of the login screen were shown. Silent otherwise.
class StartupProbe : public QObject
{
    Q_OBJECT

public:
    static bool requested();

    StartupProbe(QQuickWindow *window, Session *session);

private:
    // Both run on the render thread; the first while the GUI thread waits for it, so the
    // session can be read there.
    void _noteSynchronizedPage();
    void _reportShownPage();

    QPointer<Session> _session;
    bool _splashSynchronized = false;
    bool _loginSynchronized = false;
    bool _splashReported = false;
    bool _loginReported = false;
};
