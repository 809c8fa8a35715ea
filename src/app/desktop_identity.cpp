#include "app/desktop_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace DesktopIdentity {

QString appId()
{
    return QStringLiteral(VELTORA_APP_ID);
}

void apply()
{
    // Lets Wayland compositors and task bars match the window with the desktop entry.
    QGuiApplication::setDesktopFileName(appId());
    QIcon icon;
    for (const QFileInfo &file : QDir(QStringLiteral(":/veltora/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    QGuiApplication::setWindowIcon(icon);
}

} // namespace DesktopIdentity
