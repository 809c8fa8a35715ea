/*
 * Matches request paths segment by segment against the added patterns; the first usable entry
 * wins.
 */
#include "fault_plan.h"

#include <algorithm>

void FaultPlan::add(const QString &pattern, Fault fault)
{
    _entries.append({ pattern.split('/'), fault });
}

// Reaches only the entries added so far, so it belongs after the last add.
void FaultPlan::limitTo(int times)
{
    for (Entry &entry : _entries)
        entry.left = times;
}

std::optional<FaultPlan::Fault> FaultPlan::match(const QString &path)
{
    const QStringList segments = path.split('/');
    for (Entry &entry : _entries) {
        const bool matches = entry.segments.size() == segments.size()
            && std::equal(entry.segments.begin(), entry.segments.end(), segments.begin(),
                [](const QString &wanted, const QString &segment) {
                    return wanted == "*" || wanted == segment;
                });
        // A used-up entry is passed over, so a later pattern can still match.
        if (!matches || entry.left == 0)
            continue;
        if (entry.left)
            --*entry.left;
        return entry.fault;
    }
    return std::nullopt;
}
