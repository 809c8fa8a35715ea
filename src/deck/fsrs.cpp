/*
 * Computes a card's next schedule from its state, the rating and the time, without keeping any
 * state of its own. next() counts the days since the last review, works out the memory for all
 * four ratings, and takes the one given. All four are needed because their intervals are pushed
 * apart from one another.
 */
#include "deck/fsrs.h"

#include <algorithm>
#include <cmath>

namespace Fsrs {

namespace {

constexpr qint64 dayMs = 24 * 60 * 60 * 1000;
constexpr double minimumStability = 0.001;
constexpr double maximumStability = 36500;

const auto &w = parameters;

// ts-fsrs rounds its two constants to eight decimals; so do we, so that an interval that falls
// on a half day rounds the same way.
double roundedTo8(double value)
{
    return std::round(value * 1e8) / 1e8;
}

double decay()
{
    return -w[20];
}

double factor()
{
    // Chosen so that recall is 0.9 when the days passed equal the stability: here about 0.9803,
    // and 1.9803 to the power -0.1542 gives 0.9.
    return roundedTo8(std::pow(0.9, 1 / decay()) - 1);
}

double intervalModifier()
{
    // About 1 at a desired retention of 0.9, so an interval is roughly the stability in days.
    return roundedTo8((std::pow(desiredRetention, 1 / decay()) - 1) / factor());
}

double grade(Rating rating)
{
    return static_cast<int>(rating);
}

// Unclamped: the mean reversion aims at the easy start even when it lies below 1.
double initialDifficulty(Rating rating)
{
    return w[4] - std::exp((grade(rating) - 1) * w[5]) + 1;
}

double initialStability(Rating rating)
{
    return std::max(w[static_cast<int>(rating) - 1], 0.1);
}

double nextDifficulty(double difficulty, Rating rating)
{
    // Good changes nothing here, Again and Hard raise the difficulty, Easy lowers it. The rise
    // shrinks towards 10: from 5, Again gives a change of 6.04, damped to 3.35, and ends near 8.34
    // after the slight pull to the easy start.
    const double change = -w[6] * (grade(rating) - 3);
    const double damped = difficulty + change * (10 - difficulty) / 9;
    return std::clamp(w[7] * initialDifficulty(Rating::Easy) + (1 - w[7]) * damped, 1.0, 10.0);
}

double recallStability(double difficulty, double stability, double recall, Rating rating)
{
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1;
    // The lower the recall, the greater the growth. On the same day recall is 1, the growth is 0
    // and the stability stays.
    const double growth = std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9])
        * (std::exp((1 - recall) * w[10]) - 1) * hardPenalty * easyBonus;
    return std::clamp(stability * (1 + growth), minimumStability, maximumStability);
}

double forgetStability(double difficulty, double stability, double recall)
{
    const double after = w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1, w[13]) - 1)
        * std::exp((1 - recall) * w[14]);
    // Forgetting must not leave a card more stable than before, hence the old stability as upper
    // bound.
    return std::min(std::max(stability, minimumStability),
        std::clamp(after, minimumStability, maximumStability));
}

int intervalDays(double stability)
{
    // Rounds halves up, then keeps at least one day: 2.3065 gives 2, and 0.212 gives 0, raised to
    // 1.
    const double days = std::floor(stability * intervalModifier() + 0.5);
    return static_cast<int>(std::min(std::max(1.0, days), double(maximumIntervalDays)));
}

// The whole days between two moments, by their UTC dates.
qint64 calendarDaysBetween(qint64 fromMs, qint64 toMs)
{
    // Division truncates towards zero, so negative times are shifted to round down: -1 ms falls on
    // day -1, not 0. From 23:59 to 00:01 UTC counts as one day.
    const auto day = [](qint64 ms) { return ms >= 0 ? ms / dayMs : (ms - dayMs + 1) / dayMs; };
    return day(toMs) - day(fromMs);
}

struct Memory
{
    double stability;
    double difficulty;
};

// The memory after each of the four ratings: their intervals are kept in order, each at least
// a day beyond the one before.
std::array<Memory, 4> memoriesAfter(const CardState &card, double elapsedDays)
{
    std::array<Memory, 4> after {};
    for (const Rating rating : { Rating::Again, Rating::Hard, Rating::Good, Rating::Easy }) {
        Memory &memory = after[static_cast<int>(rating) - 1];
        // A new card has no stability to divide by, so it takes the starting values and skips the
        // recall formula.
        if (card.isNew()) {
            memory = { initialStability(rating), std::clamp(initialDifficulty(rating), 1.0, 10.0) };
            continue;
        }
        const double recall = retrievability(card.stability, elapsedDays);
        memory.difficulty = nextDifficulty(card.difficulty, rating);
        memory.stability = rating == Rating::Again
            ? forgetStability(card.difficulty, card.stability, recall)
            : recallStability(card.difficulty, card.stability, recall, rating);
    }
    return after;
}

int orderedInterval(const std::array<Memory, 4> &after, Rating rating)
{
    // For a new card the intervals alone are 1, 1, 2 and 8 days; pushed apart they become 1, 2, 3
    // and 8.
    const int hardAlone = intervalDays(after[1].stability);
    const int again = std::min(intervalDays(after[0].stability), hardAlone);
    const int hard = std::max(hardAlone, again + 1);
    const int good = std::max(intervalDays(after[2].stability), hard + 1);
    const int easy = std::max(intervalDays(after[3].stability), good + 1);
    return std::array { again, hard, good, easy }[static_cast<int>(rating) - 1];
}

} // namespace

CardState newCard(qint64 madeMs)
{
    return CardState { .dueMs = madeMs };
}

CardState next(const CardState &card, Rating rating, qint64 reviewedMs)
{
    // A first review, or a clock set back, counts as 0 days.
    const double elapsedDays = card.lastReviewMs
        ? double(std::max<qint64>(0, calendarDaysBetween(*card.lastReviewMs, reviewedMs)))
        : 0;
    const std::array<Memory, 4> after = memoriesAfter(card, elapsedDays);
    const Memory &memory = after[static_cast<int>(rating) - 1];
    // Failing a new card is no lapse, as nothing had been learnt yet.
    const bool lapse = rating == Rating::Again && !card.isNew();
    return CardState { .stability = memory.stability,
        .difficulty = memory.difficulty,
        .dueMs = reviewedMs + orderedInterval(after, rating) * dayMs,
        .reps = card.reps + 1,
        .lapses = card.lapses + (lapse ? 1 : 0),
        .lastReviewMs = reviewedMs };
}

double retrievability(double stability, double days)
{
    return std::pow(1 + factor() * days / stability, decay());
}

} // namespace Fsrs
