#include "widgets/fonts.h"

#include "widgets/kit_assets.h"

#include <QFontDatabase>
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

void registerFiles(bool firstFrameOnly)
{
    for (FontFile &file : fontFiles) {
        if (file.registered || (firstFrameOnly && !file.firstFrame))
            continue;
        QFontDatabase::addApplicationFont(
            kitAssetPath(QStringLiteral("assets/fonts/") + QLatin1String(file.name)));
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
