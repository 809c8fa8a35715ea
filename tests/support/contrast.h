#pragma once

#include <QColor>

#include <cmath>

// Contrast by the Web Content Accessibility Guidelines (2.x): relative luminance of sRGB
// colours, and the ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker.
inline double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

inline double contrastRatio(const QColor &one, const QColor &other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// `front` at its own alpha times `opacity`, laid over the opaque `ground`.
inline QColor over(const QColor &front, const QColor &ground, double opacity = 1)
{
    const double alpha = front.alphaF() * opacity;
    const auto mix
        = [alpha](double top, double bottom) { return top * alpha + bottom * (1 - alpha); };
    return QColor::fromRgbF(float(mix(front.redF(), ground.redF())),
        float(mix(front.greenF(), ground.greenF())), float(mix(front.blueF(), ground.blueF())));
}
