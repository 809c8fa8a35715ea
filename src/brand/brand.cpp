/*
 * Looks up the brand of this build in a fixed table and derives its asset paths and web addresses.
 * current() passes the build's key to forKey(); the path and address methods then work from the
 * fields of the row they are called on.
 */
#include "brand/brand.h"

#include <veltora/build_settings.h>

#include <array>

namespace {

const QString introText = QStringLiteral(
    "Oefen per onderwerp, doe proefexamens en zie precies waar je nog punten laat liggen.");

const std::array<Brand, 4> &brandTable()
{
    // Built on the first call and kept for the rest of the run.
    static const std::array<Brand, 4> table { {
        { QStringLiteral("calmira"), QStringLiteral("ToviCalmira"), QStringLiteral("ToviCalmira"),
            QStringLiteral("Slaag voor je calmira-examen"), introText },
        { QStringLiteral("brisko"), QStringLiteral("ToviBrisko"), QStringLiteral("ToviBrisko"),
            QStringLiteral("Slaag voor je briskoexamen"), introText },
        { QStringLiteral("dorvane"), QStringLiteral("ToviDorvaniek"),
            QStringLiteral("ToviDorvaniek"), QStringLiteral("Slaag voor je examen dorvaniek"),
            introText },
        { QStringLiteral("elmoret"), QStringLiteral("ToviElmoret"), QStringLiteral("ToviElmoret"),
            QStringLiteral("Slaag voor je elmoret-examen"), introText },
    } };
    return table;
}

} // namespace

Brand Brand::forKey(const QString &key)
{
    // The match is exact and case-sensitive: "Brisko" does not find "brisko" and falls through to
    // the first row.
    for (const Brand &brand : brandTable()) {
        if (brand.key == key)
            return brand;
    }
    // The order of the table matters here: whichever row stands first is the fallback.
    return brandTable().front();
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
    // Uses siteCode rather than key, as the two differ in spelling: "dorvane" goes with
    // "ToviDorvaniek".
    return QString::fromLatin1(veltora::build::serviceOrigin) + QLatin1Char('/') + siteCode;
}

QString Brand::orderUrl() const
{
    return websiteUrl() + QStringLiteral("/home/products?languageCode=NL");
}
