/*
 * Looks up a tint stop by index and shifts its opacity by the overlay strength.
 */
#include "widgets/hero_tint.h"

#include "widgets/palette.h"

#include <algorithm>
#include <array>

namespace {

struct TintStop
{
    QRgb color;
    double offset;
};

const std::array<TintStop, 3> stops { {
    { palette::brightRed, -0.30 },
    { palette::brightRed, -0.10 },
    { palette::darkRed, 0.04 },
} };

} // namespace

double HeroTint::opacity(double overlayStrength, int stop)
{
    // At strength 0.2 the stops give 0 (held up from -0.10), 0.10 and 0.24; at() throws for an
    // index outside 0..2.
    return std::clamp(overlayStrength + stops.at(stop).offset, 0.0, 1.0);
}

QColor HeroTint::color(double overlayStrength, int stop) const
{
    QColor tint(stops.at(stop).color);
    tint.setAlphaF(float(opacity(overlayStrength, stop)));
    return tint;
}
