/*
 * Finds a brand key in a fixed table and builds a Brand with strings of its own from the matching
 * row, translating the headline and the shared intro at that moment. Asset paths are made from the
 * key and web addresses from the site code, so these two fields decide where a brand's images and
 * pages are looked for.
 */
#include "brand/brand.h"

#include <veltora/build_settings.h>

#include <QCoreApplication>

#include <array>

namespace {

// The hero texts are marked here and translated when a brand is made, not when the program
// starts.
constexpr const char *introText = QT_TRANSLATE_NOOP("Brand",
    "Oefen per onderwerp, doe proefexamens en zie precies waar je nog punten laat liggen.");

struct BrandRow
{
    const char *key;
    const char *siteCode;
    const char *appTitle;
    const char *headline;
};

constexpr std::array<BrandRow, 4> brandTable { {
    { "calmira", "ToviCalmira", "ToviCalmira",
        QT_TRANSLATE_NOOP("Brand", "Slaag voor je calmira-examen") },
    { "brisko", "ToviBrisko", "ToviBrisko",
        QT_TRANSLATE_NOOP("Brand", "Slaag voor je briskoexamen") },
    { "dorvane", "ToviDorvaniek", "ToviDorvaniek",
        QT_TRANSLATE_NOOP("Brand", "Slaag voor je examen dorvaniek") },
    { "elmoret", "ToviElmoret", "ToviElmoret",
        QT_TRANSLATE_NOOP("Brand", "Slaag voor je elmoret-examen") },
} };

Brand brandOf(const BrandRow &row)
{
    // The context "Brand" must equal the one in the QT_TRANSLATE_NOOP marks; otherwise no
    // translation is found and the Dutch source text is shown.
    return { QString::fromLatin1(row.key), QString::fromLatin1(row.siteCode),
        QString::fromLatin1(row.appTitle), QCoreApplication::translate("Brand", row.headline),
        QCoreApplication::translate("Brand", introText) };
}

} // namespace

Brand Brand::forKey(const QString &key)
{
    for (const BrandRow &row : brandTable) {
        // The match is exact, upper and lower case included.
        if (key == QLatin1StringView(row.key))
            return brandOf(row);
    }
    // The fallback is whichever row stands first, so reordering the table changes it.
    return brandOf(brandTable.front());
}

Brand Brand::current()
{
    return forKey(QString::fromLatin1(veltora::build::brandKey));
}

QString Brand::logoAsset() const
{
    return QStringLiteral("assets/brands/") + key + QStringLiteral("_logo.png");
}

QString Brand::markAsset() const
{
    return QStringLiteral("assets/brands/") + key + QStringLiteral("_mark.png");
}

QString Brand::websiteUrl() const
{
    return QString::fromLatin1(veltora::build::serviceOrigin) + QLatin1Char('/') + siteCode;
}

QString Brand::orderUrl() const
{
    return websiteUrl() + QStringLiteral("/home/products?languageCode=NL");
}
