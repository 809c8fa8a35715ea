#include "widgets/kit_assets.h"

namespace {

// The QML module's resource prefix (URI "Veltora" under the root prefix of Qt 6.4).
const QString moduleRoot = QStringLiteral("/Veltora/");

} // namespace

QString kitAssetPath(const QString &relativePath)
{
    return QLatin1Char(':') + moduleRoot + relativePath;
}

QUrl kitAssetUrl(const QString &relativePath)
{
    return QUrl(QStringLiteral("qrc:") + moduleRoot + relativePath);
}
