/*
 * Compares window widths with two fixed thresholds and works out page insets from them and from a
 * content's maximum width.
 */
#include "widgets/breakpoints.h"

#include <QtMath>

#include <algorithm>

namespace {

constexpr qreal wideWidth = 700;
constexpr qreal largeWidth = 1000;

} // namespace

bool Breakpoints::isWide(qreal windowWidth) const
{
    return windowWidth >= wideWidth;
}

bool Breakpoints::isLarge(qreal windowWidth) const
{
    return windowWidth >= largeWidth;
}

int Breakpoints::pagePadding(qreal windowWidth) const
{
    return isWide(windowWidth) ? 24 : 16;
}

qreal Breakpoints::pageSideGap(qreal width, qreal maxWidth) const
{
    // 1001 wide with content of 800 leaves 100.5, floored to 100; a width below the maximum would
    // give a negative gap, held at 0.
    return std::max<qreal>(0, qFloor((width - maxWidth) / 2));
}
