#pragma once

#include <QObject>
#include <QString>

#include <optional>

// Asks the session's screen saver (org.freedesktop.ScreenSaver on the session bus) not to
// blank the screen or suspend the machine while held, and lets go on release and when
// destroyed. Without a screen saver on the bus it does nothing. A process that ends abnormally
// lets go by itself: the screen saver drops the inhibitions of a caller that left the bus.
class IdleInhibit : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IdleInhibit() override;

    // Once until released: a second hold while held is ignored.
    void hold(const QString &reason);
    void release();

private:
    static void _unInhibit(uint cookie);

    bool _held = false;
    // Set once the screen saver answered a hold that is still on.
    std::optional<uint> _cookie;
    // Counts holds, so that an answer to an earlier hold is let go at once.
    int _hold = 0;
};
