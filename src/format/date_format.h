#pragma once

#include <QDateTime>
#include <QString>

// "{day} {month} {year}" with a Dutch month abbreviation, e.g. "3 mrt 2025". The calendar
// fields are read in the date's own time zone, without conversion; an invalid date gives "".
QString formatDate(const QDateTime &date);
