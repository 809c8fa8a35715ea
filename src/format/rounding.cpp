/*
 * Leaves the rounding to std::llround, which ignores the current floating-point rounding mode.
 */
#include "format/rounding.h"

#include <cmath>

qint64 roundHalfAwayFromZero(double value)
{
    return std::llround(value);
}
