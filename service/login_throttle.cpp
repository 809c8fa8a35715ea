/*
 * Keeps the times of recent failures per address and blocks on their number.
 */
#include "login_throttle.h"

namespace {

constexpr qsizetype allowedFailures = 10;
constexpr auto window = std::chrono::minutes(1);

// Trimming and lowercasing make different spellings of one address share a count.
QString key(const QString &email)
{
    return email.trimmed().toLower();
}

} // namespace

bool LoginThrottle::blocked(const QString &email)
{
    // Old failures go first, for all addresses, so the count covers just the last minute.
    _forgetOld(Clock::now());
    return _failures.value(key(email)).size() >= allowedFailures;
}

void LoginThrottle::recordFailure(const QString &email)
{
    _failures[key(email)].append(Clock::now());
}

void LoginThrottle::_forgetOld(Clock::time_point now)
{
    for (auto entry = _failures.begin(); entry != _failures.end();) {
        entry->removeIf([now](Clock::time_point failure) { return now - failure >= window; });
        entry = entry->isEmpty() ? _failures.erase(entry) : std::next(entry);
    }
}
