/*
 * Takes and gives back an inhibition, known by a cookie that the screen saver sends in a later
 * reply. The reply is kept as `_cookie` only if the hold that asked for it is still on; otherwise
 * it is let go at once. release() gives back a kept cookie, or, with the reply still under way,
 * clears `_held` and leaves the rest to the reply.
 */
#include "screens/quiz/idle_inhibit.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString screenSaverService = u"org.freedesktop.ScreenSaver"_s;
const QString screenSaverPath = u"/org/freedesktop/ScreenSaver"_s;

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(
        screenSaverService, screenSaverPath, screenSaverService, method);
}

} // namespace

IdleInhibit::~IdleInhibit()
{
    release();
}

void IdleInhibit::hold(const QString &reason)
{
    if (std::exchange(_held, true))
        return;
    const int hold = ++_hold;
    QDBusMessage inhibit = screenSaverCall(u"Inhibit"_s);
    inhibit << QGuiApplication::applicationDisplayName() << reason;
    // The answer is awaited by the application, so that a hold whose holder went meanwhile is
    // still let go.
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(inhibit), QCoreApplication::instance());
    // Becomes null when the holder is destroyed, which the watcher can outlive.
    const QPointer<IdleInhibit> self(this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [self, hold, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        // No screen saver, or one that refused: nothing to let go.
        if (reply.isError())
            return;
        // After hold, release, hold with no reply yet, `_hold` is 2 and `_held` is true: the reply
        // to hold 1 is let go and that to hold 2 is kept. `_held` alone could not tell them apart.
        if (self && hold == self->_hold && self->_held)
            self->_cookie = reply.value();
        else
            _unInhibit(reply.value());
    });
}

void IdleInhibit::release()
{
    if (!std::exchange(_held, false))
        return;
    if (const std::optional<uint> cookie = std::exchange(_cookie, std::nullopt))
        _unInhibit(*cookie);
}

void IdleInhibit::_unInhibit(uint cookie)
{
    QDBusMessage unInhibit = screenSaverCall(u"UnInhibit"_s);
    unInhibit << cookie;
    // Does not wait for an answer, so the destructor is not held up by a slow screen saver.
    QDBusConnection::sessionBus().call(unInhibit, QDBus::NoBlock);
}
