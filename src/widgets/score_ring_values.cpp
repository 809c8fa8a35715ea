/*
 * Clamps a percent for the ring and derives the swept share from it, so 120 gives 1.0; the label
 * rounds its value without clamping.
 */
#include "widgets/score_ring_values.h"

#include "format/rounding.h"
#include "widgets/palette.h"

#include <algorithm>

double ScoreRingValues::target(double percent) const
{
    return std::clamp(percent, 0.0, 100.0);
}

double ScoreRingValues::progress(double value) const
{
    return target(value) / 100.0;
}

QString ScoreRingValues::label(double value) const
{
    return QString::number(roundHalfAwayFromZero(value)) + QLatin1Char('%');
}

QColor ScoreRingValues::color(bool passed) const
{
    return QColor(passed ? palette::green : palette::errorRed);
}
