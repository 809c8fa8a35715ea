#include "widgets/fonts.h"

#include "widgets/kit_assets.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

#include <array>
#include <mutex>

namespace {

constexpr std::array fontFiles {
    "Inter-Regular.ttf",
    "Inter-Medium.ttf",
    "Inter-SemiBold.ttf",
    "Inter-Bold.ttf",
    "BricolageGrotesque-SemiBold.ttf",
    "BricolageGrotesque-Bold.ttf",
    "MaterialIcons-Regular.ttf",
};

std::once_flag registered;

// The font's bytes where the resource keeps them, without a copy when they are stored as
// they are. Registered by its resource path instead, a face is read into memory twice over:
// once on registration and once more when text first uses it.
QByteArray fontData(const char *name)
{
    const QResource resource(kitAssetPath(QStringLiteral("assets/fonts/") + QLatin1String(name)));
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(
        reinterpret_cast<const char *>(resource.data()), resource.size());
}

} // namespace

void registerFonts()
{
    std::call_once(registered, [] {
        for (const char *name : fontFiles)
            QFontDatabase::addApplicationFontFromData(fontData(name));
    });
}

std::future<void> registerFontsAside()
{
    return std::async(std::launch::async, &registerFonts);
}
