/*
 * Holds fetched result details in memory for one owner and empties them when the owner changes.
 */
#include "state/result_details.h"

std::optional<qint64> ResultDetails::owner() const
{
    return _owner;
}

void ResultDetails::keepFor(std::optional<qint64> owner)
{
    if (owner == _owner)
        return;
    _owner = owner;
    _details.clear();
}

const ResultDetail *ResultDetails::find(qint64 userTestId) const
{
    const auto found = _details.constFind(userTestId);
    // The pointer is good only until the hash next changes.
    return found == _details.cend() ? nullptr : &*found;
}

void ResultDetails::keep(std::optional<qint64> owner, const ResultDetail &detail)
{
    // Two missing owners compare equal, hence the separate test for one.
    if (owner && owner == _owner)
        _details.insert(detail.userTestId, detail);
}
