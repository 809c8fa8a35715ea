#include "widgets/fonts.h"

#include "widgets/kit_assets.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

#include <array>

namespace {

struct FontFile
{
    const char *name;
    bool firstFrame;
    bool registered = false;
};

std::array<FontFile, 7> fontFiles {
    FontFile { "BricolageGrotesque-Bold.ttf", true },
    FontFile { "Inter-Regular.ttf", false },
    FontFile { "Inter-Medium.ttf", false },
    FontFile { "Inter-SemiBold.ttf", false },
    FontFile { "Inter-Bold.ttf", false },
    FontFile { "BricolageGrotesque-SemiBold.ttf", false },
    FontFile { "MaterialIcons-Regular.ttf", false },
};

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

void registerFiles(bool firstFrameOnly)
{
    for (FontFile &file : fontFiles) {
        if (file.registered || (firstFrameOnly && !file.firstFrame))
            continue;
        QFontDatabase::addApplicationFontFromData(fontData(file.name));
        file.registered = true;
    }
}

} // namespace

void registerFirstFrameFonts()
{
    registerFiles(true);
}

void registerFonts()
{
    registerFiles(false);
}
