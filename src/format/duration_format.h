#pragma once

#include <QString>
#include <QtGlobal>

// "{minutes}:{seconds}" with two-digit seconds and no hours field: 65 → "1:05",
// 3725 → "62:05". A negative duration keeps its sign in front: −65 → "-1:05".
QString formatDuration(qint64 seconds);
