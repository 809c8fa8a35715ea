/*
 * Builds a short Dutch date from a table of month abbreviations, independent of the system locale.
 */
#include "format/date_format.h"

#include <array>

namespace {

const std::array<const char *, 12> monthAbbreviations { "jan", "feb", "mrt", "apr", "mei", "jun",
    "jul", "aug", "sep", "okt", "nov", "dec" };

} // namespace

QString formatDate(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    const QDate day = date.date();
    // month() counts from 1, so March (3) reads index 2, "mrt".
    return QStringLiteral("%1 %2 %3")
        .arg(day.day())
        .arg(QLatin1String(monthAbbreviations[day.month() - 1]))
        .arg(day.year());
}
