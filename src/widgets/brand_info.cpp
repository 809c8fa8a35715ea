/*
 * Answers each property from Brand::current() and keeps nothing itself; the logo and mark are
 * asset paths there, which kitAssetUrl() turns into qrc: URLs for QML.
 */
#include "widgets/brand_info.h"

#include "brand/brand.h"
#include "widgets/kit_assets.h"

QString BrandInfo::appTitle() const
{
    return Brand::current().appTitle;
}

QString BrandInfo::headline() const
{
    return Brand::current().headline;
}

QString BrandInfo::intro() const
{
    return Brand::current().intro;
}

QUrl BrandInfo::logoSource() const
{
    return kitAssetUrl(Brand::current().logoAsset());
}

QUrl BrandInfo::markSource() const
{
    return kitAssetUrl(Brand::current().markAsset());
}

QString BrandInfo::orderUrl() const
{
    return Brand::current().orderUrl();
}
