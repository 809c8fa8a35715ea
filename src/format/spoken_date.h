#pragma once

#include <QDateTime>
#include <QString>

// The date as a screen reader should say it, with the month written out: "12 februari 2026".
// Read in the date's own time zone, as formatDate does; an invalid date gives "".
QString spokenDate(const QDateTime &date);
