#include "fault_plan.h"

#include <algorithm>

void FaultPlan::add(const QString &pattern, Fault fault)
{
    _entries.append({ pattern.split('/'), fault });
}

std::optional<FaultPlan::Fault> FaultPlan::match(const QString &path) const
{
    const QStringList segments = path.split('/');
    for (const Entry &entry : _entries) {
        if (entry.segments.size() == segments.size()
            && std::equal(entry.segments.begin(), entry.segments.end(), segments.begin(),
                [](const QString &wanted, const QString &segment) {
                    return wanted == "*" || wanted == segment;
                }))
            return entry.fault;
    }
    return std::nullopt;
}
