/*
 * Takes a name on the session bus or, when that fails, calls Activate on the process that owns it
 * and waits for the reply. claim() comes first and decides whether this process goes on;
 * raiseOnRequest() then supplies the window that Activate() acts on. Both processes derive the
 * object path from the same service name.
 */
#include "app/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QWindow>

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
const QString activationTokenKey = QStringLiteral("activation-token");
constexpr int answerTimeoutMs = 5000;

} // namespace

SingleInstance::SingleInstance(QString serviceName, QObject *parent)
    : QObject(parent)
    , _serviceName(std::move(serviceName))
{
}

std::optional<int> SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    // Exported before the name is requested, so that a caller who finds the name owned also finds
    // the object.
    bus.registerObject(_objectPath(), this, QDBusConnection::ExportScriptableSlots);
    // Without DontQueueService a taken name would put this process in line for it instead of
    // failing at once.
    const auto registered = bus.interface()->registerService(_serviceName,
        QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (registered.isValid() && registered.value() == QDBusConnectionInterface::ServiceRegistered)
        return std::nullopt;
    bus.unregisterObject(_objectPath());
    return _askRunningInstance() ? 0 : 1;
}

void SingleInstance::raiseOnRequest(QWindow *window)
{
    _window = window;
}

void SingleInstance::Activate(const QVariantMap &platformData)
{
    const QString token = platformData.value(activationTokenKey).toString();
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    // A request may come before raiseOnRequest() or after the window is destroyed.
    if (!_window)
        return;
    // Clears the minimized bit alone, so a maximized window comes back maximized.
    _window->setWindowStates(_window->windowStates() & ~Qt::WindowMinimized);
    _window->setVisible(true);
    _window->raise();
    _window->requestActivate();
}

QString SingleInstance::_objectPath() const
{
    // An object path allows no dots or hyphens: "org.example.my-app" gives "/org/example/my_app".
    QString path = QLatin1Char('/') + _serviceName;
    return path.replace(QLatin1Char('.'), QLatin1Char('/'))
        .replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool SingleInstance::_askRunningInstance() const
{
    QVariantMap platformData;
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty())
        platformData.insert(activationTokenKey, token);
    QDBusMessage call = QDBusMessage::createMethodCall(
        _serviceName, _objectPath(), applicationInterface, QStringLiteral("Activate"));
    call << platformData;
    const QDBusMessage answer
        = QDBusConnection::sessionBus().call(call, QDBus::Block, answerTimeoutMs);
    // An error or a timeout gives false, which claim() turns into exit code 1.
    return answer.type() == QDBusMessage::ReplyMessage;
}
