#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <optional>

class QWindow;

// One running instance per user, as desktop programs do it: the first start owns a name on the
// session bus; a later start asks the owner, through org.freedesktop.Application, to raise its
// window, and stops before it opens a window or reads the keyring.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit SingleInstance(QString serviceName, QObject *parent = nullptr);

    // Empty when this process is to run (it owns the name, or there is no session bus to
    // share); otherwise the exit code: 0 once the running instance has been asked.
    std::optional<int> claim();
    // The window that a later start raises.
    void raiseOnRequest(QWindow *window);

public Q_SLOTS:
    // `platformData` may carry the desktop's "activation-token", which lets the raised window
    // take the focus under Wayland.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

private:
    QString _objectPath() const;
    bool _askRunningInstance() const;

    QString _serviceName;
    QPointer<QWindow> _window;
};
