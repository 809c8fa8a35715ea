#include "widgets/fonts.h"

#include "widgets/kit_assets.h"

#include <QFontDatabase>
#include <QString>

#include <array>

namespace {

const std::array<const char *, 7> fontFiles {
    "Inter-Regular.ttf",
    "Inter-Medium.ttf",
    "Inter-SemiBold.ttf",
    "Inter-Bold.ttf",
    "BricolageGrotesque-SemiBold.ttf",
    "BricolageGrotesque-Bold.ttf",
    "MaterialIcons-Regular.ttf",
};

} // namespace

void registerFonts()
{
    for (const char *file : fontFiles)
        QFontDatabase::addApplicationFont(
            kitAssetPath(QStringLiteral("assets/fonts/") + QLatin1String(file)));
}
