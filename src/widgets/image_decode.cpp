#include "widgets/image_decode.h"

#include "format/rounding.h"

#include <algorithm>

namespace {

constexpr qint64 heroMinimumSide = 320;
constexpr qint64 heroMaximumSide = 2000;
// Every new decode size reloads the image; while a window edge is dragged it changes only
// at these steps.
constexpr qint64 heroSideStep = 256;

} // namespace

int ImageDecode::width(qreal size, qreal devicePixelRatio) const
{
    return int(roundHalfAwayFromZero(size * devicePixelRatio));
}

int ImageDecode::heroSide(qreal length, qreal devicePixelRatio) const
{
    const qint64 devicePixels = roundHalfAwayFromZero(length * devicePixelRatio);
    // Rounded up, so that the image is never shown larger than it was decoded.
    const qint64 stepped = (devicePixels + heroSideStep - 1) / heroSideStep * heroSideStep;
    return int(std::clamp(stepped, heroMinimumSide, heroMaximumSide));
}
