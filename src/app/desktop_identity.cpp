#include "app/desktop_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace DesktopIdentity {

namespace {

// Every size of the brand icon, decoded.
QList<QImage> readIcon()
{
    QList<QImage> sizes;
    for (const QFileInfo &file :
        QDir(QStringLiteral(":/veltora/icons")).entryInfoList(QDir::Files)) {
        QImageReader reader(file.filePath());
        const QImage image = reader.read();
        if (!image.isNull())
            sizes.append(image);
    }
    return sizes;
}

} // namespace

QString appId()
{
    return QStringLiteral(VELTORA_APP_ID);
}

void apply()
{
    // Lets Wayland compositors and task bars match the window with the desktop entry.
    QGuiApplication::setDesktopFileName(appId());
}

std::future<QList<QImage>> readIconAside()
{
    return std::async(std::launch::async, &readIcon);
}

void applyIcon(const QList<QImage> &sizes)
{
    QIcon icon;
    for (const QImage &image : sizes)
        icon.addPixmap(QPixmap::fromImage(image));
    QGuiApplication::setWindowIcon(icon);
}

} // namespace DesktopIdentity
