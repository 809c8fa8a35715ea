#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVariantMap>

class QWindow;

// Keeps the main window's size and position between runs, and nothing else, in a small INI
// file under the user's configuration directory.
class WindowGeometry : public QObject
{
    Q_OBJECT

public:
    explicit WindowGeometry(QString filePath = defaultFilePath(), QObject *parent = nullptr);

    // $XDG_CONFIG_HOME/veltora/window.ini
    static QString defaultFilePath();

    // The size of a first run, as the window's own default in Main.qml.
    static constexpr QSize firstRunSize { 1100, 760 };

    // The saved size (the first run's without one) no larger than the available area of the
    // screen it opens on, and, while the saved centre still lies on a screen, the saved
    // position, as initial properties of the window.
    QVariantMap initialProperties() const;
    // Records the window's geometry while it is neither maximised, full screen nor minimised,
    // and saves the last such geometry when the window is hidden.
    void follow(QWindow *window);

private:
    void _record();
    void _save() const;
    QRect _saved() const;

    QString _filePath;
    QPointer<QWindow> _window;
    QRect _normalGeometry;
};
