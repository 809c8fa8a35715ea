/*
 * Scales the layout thresholds by the text size, so that 700 becomes 1400 at a scale of 2, and
 * works out page insets.
 */
#include "widgets/breakpoints.h"

#include <QtMath>

#include <algorithm>

namespace {

constexpr qreal wideWidth = 700;
constexpr qreal largeWidth = 1000;

} // namespace

bool Breakpoints::isWide(qreal windowWidth, qreal textScale) const
{
    return windowWidth >= wideWidth * textScale;
}

bool Breakpoints::isLarge(qreal windowWidth, qreal textScale) const
{
    return windowWidth >= largeWidth * textScale;
}

int Breakpoints::pagePadding(qreal windowWidth, qreal textScale) const
{
    return isWide(windowWidth, textScale) ? 24 : 16;
}

qreal Breakpoints::pageSideGap(qreal width, qreal maxWidth) const
{
    // A width of 1001 around 800 gives 100, not 100.5; one narrower than the content gives 0.
    return std::max<qreal>(0, qFloor((width - maxWidth) / 2));
}
