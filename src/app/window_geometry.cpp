#include "window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>

#include <algorithm>

namespace {

const QString xKey = QStringLiteral("window/x");
const QString yKey = QStringLiteral("window/y");
const QString widthKey = QStringLiteral("window/width");
const QString heightKey = QStringLiteral("window/height");

bool liesOnAScreen(const QPoint &point)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
        [&](const QScreen *screen) { return screen->availableGeometry().contains(point); });
}

} // namespace

WindowGeometry::WindowGeometry(QString filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
{
}

QString WindowGeometry::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/veltora/window.ini");
}

QVariantMap WindowGeometry::initialProperties() const
{
    const QRect geometry = saved();
    if (!geometry.isValid())
        return {};
    QVariantMap properties { { QStringLiteral("width"), geometry.width() },
        { QStringLiteral("height"), geometry.height() } };
    // A screen that was unplugged since would otherwise leave the window out of sight.
    if (liesOnAScreen(geometry.center())) {
        properties.insert(QStringLiteral("x"), geometry.x());
        properties.insert(QStringLiteral("y"), geometry.y());
    }
    return properties;
}

void WindowGeometry::follow(QWindow *window)
{
    m_window = window;
    record();
    for (auto signal :
        { &QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged })
        connect(window, signal, this, &WindowGeometry::record);
    connect(window, &QWindow::windowStateChanged, this, &WindowGeometry::record);
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            save();
    });
}

void WindowGeometry::record()
{
    if (m_window && m_window->isVisible() && m_window->windowStates() == Qt::WindowNoState)
        m_normalGeometry = m_window->geometry();
}

void WindowGeometry::save() const
{
    if (!m_normalGeometry.isValid())
        return;
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setValue(xKey, m_normalGeometry.x());
    settings.setValue(yKey, m_normalGeometry.y());
    settings.setValue(widthKey, m_normalGeometry.width());
    settings.setValue(heightKey, m_normalGeometry.height());
}

QRect WindowGeometry::saved() const
{
    const QSettings settings(m_filePath, QSettings::IniFormat);
    bool allRead = true;
    const auto read = [&](const QString &key) {
        bool ok = false;
        const int value = settings.value(key).toInt(&ok);
        allRead = allRead && ok;
        return value;
    };
    const QRect geometry(read(xKey), read(yKey), read(widthKey), read(heightKey));
    return allRead ? geometry : QRect();
}
