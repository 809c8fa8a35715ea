/*
 * Turns a count of right answers into two whole-number weights and the green part's share of their
 * sum. With no questions the weights are 0 and 1000.
 */
#include "widgets/score_bar_split.h"

#include "format/rounding.h"
#include "widgets/palette.h"

namespace {

double fraction(int correct, int total)
{
    return total == 0 ? 0.0 : double(correct) / double(total);
}

} // namespace

int ScoreBarSplit::greenWeight(int correct, int total) const
{
    const double f = fraction(correct, total);
    return f > 0 ? int(roundHalfAwayFromZero(f * 1000)) : 0;
}

int ScoreBarSplit::remainderWeight(int correct, int total) const
{
    const double f = fraction(correct, total);
    // Each weight is rounded by itself: 1 of 16 gives 63 and 938, together 1001, which is why
    // greenShare divides by the sum.
    return f < 1 ? int(roundHalfAwayFromZero((1 - f) * 1000)) : 0;
}

double ScoreBarSplit::greenShare(int correct, int total) const
{
    // One of the two weights is always at least 1, so the sum is never 0.
    const int green = greenWeight(correct, total);
    return double(green) / double(green + remainderWeight(correct, total));
}

QColor ScoreBarSplit::remainderColor(int total) const
{
    return QColor(total == 0 ? palette::faintLine : palette::lightErrorRed);
}
