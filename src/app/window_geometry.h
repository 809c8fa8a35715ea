#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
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

    // The saved size and, while its centre still lies on a screen, the saved position, as
    // initial properties of the window; empty when nothing usable was saved.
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
