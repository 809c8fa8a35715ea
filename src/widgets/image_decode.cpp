#include "widgets/image_decode.h"

#include "format/rounding.h"

#include <algorithm>

namespace {

constexpr qint64 heroMinimumWidth = 320;
constexpr qint64 heroMaximumWidth = 2000;

} // namespace

int ImageDecode::width(qreal size, qreal devicePixelRatio) const
{
    return int(roundHalfAwayFromZero(size * devicePixelRatio));
}

int ImageDecode::heroWidth(qreal windowWidth, qreal devicePixelRatio) const
{
    return int(std::clamp(
        roundHalfAwayFromZero(windowWidth * devicePixelRatio), heroMinimumWidth, heroMaximumWidth));
}
