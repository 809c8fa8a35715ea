#include "widgets/breakpoints.h"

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
