/*
 * Remembers the window's normal geometry between runs in an INI file. initialProperties() reads it
 * back and fits it to the screens present now, before the window is made. follow() then records
 * changes while the window is in its normal state and writes the last record when the window is
 * hidden.
 */
#include "app/window_geometry.h"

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

// The screen whose available area holds `point`; null when none does.
const QScreen *screenHolding(const QPoint &point)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(),
        [&](const QScreen *screen) { return screen->availableGeometry().contains(point); });
    return found == screens.end() ? nullptr : *found;
}

} // namespace

WindowGeometry::WindowGeometry(QString filePath, QObject *parent)
    : QObject(parent)
    , _filePath(std::move(filePath))
{
}

QString WindowGeometry::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/veltora/window.ini");
}

QVariantMap WindowGeometry::initialProperties() const
{
    const QRect saved = _saved();
    // A screen that was unplugged since would otherwise leave the window out of sight.
    const QScreen *savedScreen = saved.isValid() ? screenHolding(saved.center()) : nullptr;
    // The primary screen bounds the size when the saved one is gone. It can be null when there is
    // no screen at all, and then the size stays as it is.
    const QScreen *screen = savedScreen ? savedScreen : QGuiApplication::primaryScreen();
    QSize size = saved.isValid() ? saved.size() : firstRunSize;
    // At a larger scale, or on a smaller screen than before, the window would reach past it.
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size());
    QVariantMap properties { { QStringLiteral("width"), size.width() },
        { QStringLiteral("height"), size.height() } };
    // The position is passed on only when its screen was found; otherwise just the size carries
    // over.
    if (savedScreen) {
        properties.insert(QStringLiteral("x"), saved.x());
        properties.insert(QStringLiteral("y"), saved.y());
    }
    return properties;
}

void WindowGeometry::follow(QWindow *window)
{
    _window = window;
    // Covers a window that is already visible, which may send no change signal before it is
    // hidden.
    _record();
    for (auto signal :
        { &QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged })
        connect(window, signal, this, &WindowGeometry::_record);
    connect(window, &QWindow::windowStateChanged, this, &WindowGeometry::_record);
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            _save();
    });
}

void WindowGeometry::_record()
{
    // Maximised, minimised, full-screen and hidden windows leave the last normal geometry alone,
    // so closing while maximised saves the size to return to.
    if (_window && _window->isVisible() && _window->windowStates() == Qt::WindowNoState)
        _normalGeometry = _window->geometry();
}

void WindowGeometry::_save() const
{
    // A window never recorded in its normal state leaves the file as it was.
    if (!_normalGeometry.isValid())
        return;
    QSettings settings(_filePath, QSettings::IniFormat);
    settings.setValue(xKey, _normalGeometry.x());
    settings.setValue(yKey, _normalGeometry.y());
    settings.setValue(widthKey, _normalGeometry.width());
    settings.setValue(heightKey, _normalGeometry.height());
}

QRect WindowGeometry::_saved() const
{
    const QSettings settings(_filePath, QSettings::IniFormat);
    bool allRead = true;
    const auto read = [&](const QString &key) {
        bool ok = false;
        const int value = settings.value(key).toInt(&ok);
        // One missing or non-numeric key discards all four values: the null QRect returned then is
        // invalid, so initialProperties() falls back to firstRunSize.
        allRead = allRead && ok;
        return value;
    };
    const QRect geometry(read(xKey), read(yKey), read(widthKey), read(heightKey));
    return allRead ? geometry : QRect();
}
