/*
 * Sends notifications to the session bus's notification service and keeps the ids it hands back in
 * `_shown`. show() only sends; the id arrives later, in the watcher's reply. From then on the list
 * decides which bus signals count: a click on a listed id is passed on as activated(), a close
 * takes the id off, and closeAll() empties the list and asks the service to close what was on it.
 */
#include "screens/quiz/desktop_notice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString notificationService = u"org.freedesktop.Notifications"_s;
const QString notificationPath = u"/org/freedesktop/Notifications"_s;
const QString defaultAction = u"default"_s;

QDBusMessage notificationCall(const QString &method)
{
    return QDBusMessage::createMethodCall(
        notificationService, notificationPath, notificationService, method);
}

} // namespace

DesktopNotice::DesktopNotice(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // These signals may concern other programs' notifications too, so the slots go by the ids in
    // `_shown`. SLOT() is matched as text at run time: renaming a slot or changing its parameters
    // breaks the connection without a compile error.
    bus.connect(notificationService, notificationPath, notificationService, u"ActionInvoked"_s,
        this, SLOT(_actionInvoked(uint, QString)));
    bus.connect(notificationService, notificationPath, notificationService, u"NotificationClosed"_s,
        this, SLOT(_closed(uint, uint)));
}

void DesktopNotice::show(const QString &summary, const QString &body)
{
    QDBusMessage notify = notificationCall(u"Notify"_s);
    const QVariantMap hints {
        { u"desktop-entry"_s, QGuiApplication::desktopFileName() },
        { u"urgency"_s, QVariant::fromValue(uchar(1)) },
    };
    // The default action is the click on the notification itself; its label is not shown.
    notify << QGuiApplication::applicationDisplayName() << uint(0) << QString() << summary << body
           << QStringList { defaultAction, summary } << hints << int(-1);
    auto *watcher
        = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        // A failed call, as when no service is on the bus, leaves no id to keep.
        if (!reply.isError())
            _shown.append(reply.value());
    });
}

void DesktopNotice::closeAll()
{
    // The list is emptied before the loop, so a close signal that comes back for one of these ids
    // finds nothing to remove.
    for (const uint id : std::exchange(_shown, {})) {
        QDBusMessage close = notificationCall(u"CloseNotification"_s);
        close << id;
        QDBusConnection::sessionBus().call(close, QDBus::NoBlock);
    }
}

void DesktopNotice::_actionInvoked(uint id, const QString &action)
{
    if (action == defaultAction && _shown.contains(id))
        Q_EMIT activated();
}

void DesktopNotice::_closed(uint id, uint)
{
    _shown.removeOne(id);
}
