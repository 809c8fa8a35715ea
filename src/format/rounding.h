#pragma once

#include <QtGlobal>

// Rounds to the nearest whole number, halves away from zero (49.5 → 50, −0.5 → −1), as every
// percentage on screen is shown.
qint64 roundHalfAwayFromZero(double value);
