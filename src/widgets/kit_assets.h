#pragma once

#include <QString>
#include <QUrl>

// Where the packaged assets (fonts, brand images) live inside the QML module's resources;
// `relativePath` is the asset's path in the source tree, e.g. "assets/brands/brisko_logo.png".
QString kitAssetPath(const QString &relativePath);
QUrl kitAssetUrl(const QString &relativePath);
