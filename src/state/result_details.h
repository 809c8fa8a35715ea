#pragma once

#include "api/result_records.h"

#include <QHash>

#include <optional>

// The details of handed-in tests fetched while one user is signed in. A handed-in test never
// changes, so each detail is asked for once; it is kept for its user only and dropped when
// another user, or nobody, signs in.
class ResultDetails
{
public:
    // The user whose details are kept; none when signed out or in the demo.
    std::optional<qint64> owner() const;
    // Forgets everything unless `owner` is the one kept for already.
    void keepFor(std::optional<qint64> owner);

    const ResultDetail *find(qint64 userTestId) const;
    // Keeps a detail fetched for `owner`; one fetched for an earlier owner is dropped.
    void keep(std::optional<qint64> owner, const ResultDetail &detail);

private:
    std::optional<qint64> _owner;
    QHash<qint64, ResultDetail> _details;
};
