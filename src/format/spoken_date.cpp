/*
 * Builds a date with the full Dutch month name from its own table, whatever the system locale.
 */
#include "format/spoken_date.h"

#include <array>

namespace {

const std::array<const char *, 12> monthNames { "januari", "februari", "maart", "april", "mei",
    "juni", "juli", "augustus", "september", "oktober", "november", "december" };

} // namespace

QString spokenDate(const QDateTime &date)
{
    // An invalid date has month 0, which would index before the table's start.
    if (!date.isValid())
        return {};
    const QDate day = date.date();
    return QStringLiteral("%1 %2 %3")
        .arg(day.day())
        .arg(QLatin1String(monthNames[day.month() - 1]))
        .arg(day.year());
}
