#include "widgets/image_decode.h"

#include "format/rounding.h"

#include <algorithm>

namespace {

constexpr qint64 heroMinimumWidth = 320;
constexpr qint64 heroMaximumWidth = 2000;
// Every new decode width reloads the image; while a window edge is dragged it changes only
// at these steps.
constexpr qint64 heroWidthStep = 256;

} // namespace

int ImageDecode::width(qreal size, qreal devicePixelRatio) const
{
    return int(roundHalfAwayFromZero(size * devicePixelRatio));
}

int ImageDecode::heroWidth(qreal windowWidth, qreal devicePixelRatio) const
{
    const qint64 devicePixels = roundHalfAwayFromZero(windowWidth * devicePixelRatio);
    // Rounded up, so that the image is never shown wider than it was decoded.
    const qint64 stepped = (devicePixels + heroWidthStep - 1) / heroWidthStep * heroWidthStep;
    return int(std::clamp(stepped, heroMinimumWidth, heroMaximumWidth));
}
