/*
 * Joins user id and site code: user 42 on site "abc" owns "42@abc".
 */
#include "state/store_owner.h"

#include "brand/brand.h"
#include "state/session.h"

QString storeOwnerOf(const Session &session)
{
    if (session.isDemo() || !session.user())
        return {};
    return QStringLiteral("%1@%2").arg(session.user()->userId).arg(Brand::current().siteCode);
}
