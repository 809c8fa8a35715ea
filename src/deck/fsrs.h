#pragma once

#include "deck/card_state.h"
#include "deck/rating.h"

#include <array>

// The Free Spaced Repetition Scheduler, FSRS-6, with its published default parameters, a
// desired retention of 0.9, no fuzz and no short-term steps: every answer schedules a card a
// whole number of days ahead. Days between reviews are counted in UTC calendar days.
namespace Fsrs {

inline constexpr std::array<double, 21> parameters { 0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334,
    3.0194, 0.001, 1.8722, 0.1666, 0.796, 1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425,
    0.0912, 0.0658, 0.1542 };
inline constexpr double desiredRetention = 0.9;
inline constexpr int maximumIntervalDays = 36500;

// A card made at `madeMs`, due at once.
CardState newCard(qint64 madeMs);
// The card after an answer rated `rating` at `reviewedMs`.
CardState next(const CardState &card, Rating rating, qint64 reviewedMs);
// The chance of recall `days` after a review that left the card at `stability`.
double retrievability(double stability, double days);

} // namespace Fsrs
