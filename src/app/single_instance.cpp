#include "single_instance.h"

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
    , m_serviceName(std::move(serviceName))
{
}

std::optional<int> SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    bus.registerObject(objectPath(), this, QDBusConnection::ExportScriptableSlots);
    const auto registered = bus.interface()->registerService(m_serviceName,
        QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (registered.isValid() && registered.value() == QDBusConnectionInterface::ServiceRegistered)
        return std::nullopt;
    bus.unregisterObject(objectPath());
    return askRunningInstance() ? 0 : 1;
}

void SingleInstance::raiseOnRequest(QWindow *window)
{
    m_window = window;
}

void SingleInstance::Activate(const QVariantMap &platformData)
{
    const QString token = platformData.value(activationTokenKey).toString();
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    if (!m_window)
        return;
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->setVisible(true);
    m_window->raise();
    m_window->requestActivate();
}

QString SingleInstance::objectPath() const
{
    QString path = QLatin1Char('/') + m_serviceName;
    return path.replace(QLatin1Char('.'), QLatin1Char('/'))
        .replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool SingleInstance::askRunningInstance() const
{
    QVariantMap platformData;
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty())
        platformData.insert(activationTokenKey, token);
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_serviceName, objectPath(), applicationInterface, QStringLiteral("Activate"));
    call << platformData;
    const QDBusMessage answer
        = QDBusConnection::sessionBus().call(call, QDBus::Block, answerTimeoutMs);
    return answer.type() == QDBusMessage::ReplyMessage;
}
