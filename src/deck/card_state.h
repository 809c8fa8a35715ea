#pragma once

#include <QtGlobal>

#include <optional>

// A card's place in the schedule. Moments are milliseconds since the epoch, UTC. A card never
// reviewed has stability and difficulty 0 and is due from the moment it was made.
struct CardState
{
    // Above this stability in days a card counts as known ("beheerst").
    static constexpr double masteredStability = 21;

    double stability = 0;
    double difficulty = 0;
    qint64 dueMs = 0;
    int reps = 0;
    int lapses = 0;
    std::optional<qint64> lastReviewMs;

    bool isNew() const { return !lastReviewMs; }
    bool mastered() const { return stability > masteredStability; }

    friend bool operator==(const CardState &, const CardState &) = default;
};
