// The schedule vectors of tst_fsrs, made by ts-fsrs (see make_fsrs_vectors.sh). The setting is
// the deck's: default parameters, desired retention 0.9, no fuzz, and no short-term learning
// steps, so that every answer schedules the card a whole number of days ahead.
import { fsrs, createEmptyCard, forgetting_curve, default_w, Rating, FSRSVersion } from 'ts-fsrs';
import { readFileSync } from 'node:fs';

const installed = JSON.parse(readFileSync('node_modules/ts-fsrs/package.json', 'utf8')).version;
if (installed !== process.argv[2])
    throw new Error(`ts-fsrs ${installed} instead of ${process.argv[2]}`);

const scheduler = fsrs({ request_retention: 0.9, enable_fuzz: false, enable_short_term: false });
const dayMs = 24 * 60 * 60 * 1000;
const start = Date.UTC(2026, 0, 5, 9, 30, 0);

// A fixed sequence, so that the output depends on this script alone.
let seed = 20260105;
function next(limit) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return Math.floor((seed / 2147483648) * limit);
}

function stateOf(card) {
    return {
        stability: card.stability,
        difficulty: card.difficulty,
        due: card.due.toISOString(),
        scheduledDays: card.scheduled_days,
        reps: card.reps,
        lapses: card.lapses,
        lastReview: card.last_review ? card.last_review.toISOString() : null,
    };
}

// Replays the steps from a new card made at `start`; each step is a moment and a rating.
function replay(steps) {
    let card = createEmptyCard(new Date(start));
    return steps.map(({ at, rating }) => {
        card = scheduler.next(card, new Date(at), rating).card;
        return { at: new Date(at).toISOString(), rating, after: stateOf(card) };
    });
}

const newCard = [Rating.Again, Rating.Hard, Rating.Good, Rating.Easy].map((rating) => ({
    rating,
    after: stateOf(scheduler.next(createEmptyCard(new Date(start)), new Date(start), rating).card),
}));

// Mixed ratings, each answered early, on time or late against the card's own due moment, at
// varying times of day (elapsed days are counted in UTC calendar days).
const histories = [];
for (let history = 0; history < 12; ++history) {
    let card = createEmptyCard(new Date(start));
    let at = start;
    const steps = [];
    for (let step = 0; step < 10; ++step) {
        const rating = 1 + next(4);
        steps.push({ at, rating });
        card = scheduler.next(card, new Date(at), rating).card;
        const days = card.scheduled_days;
        const shift = [0, 0, -1, 1, 3, -Math.floor(days / 2), days][next(7)];
        at = card.due.getTime() + shift * dayMs + (next(20) - 10) * 60 * 60 * 1000;
        at = Math.max(at, steps[steps.length - 1].at);
    }
    histories.push(replay(steps));
}

// A card known well, then not seen for two years and forgotten, then learnt again.
const lapseSteps = [];
let at = start;
for (const rating of [Rating.Good, Rating.Good, Rating.Easy, Rating.Good, Rating.Good]) {
    lapseSteps.push({ at, rating });
    at += 20 * dayMs;
}
at += 730 * dayMs;
for (const rating of [Rating.Again, Rating.Good, Rating.Good]) {
    lapseSteps.push({ at, rating });
    at += 3 * dayMs;
}
const longLapse = replay(lapseSteps);

const retrievability = [];
for (const stability of [0.212, 1, 2.3065, 8.2956, 21, 100, 365.25, 36500])
    for (const days of [0, 1, 2, 7, 21, 30, 100, 365, 3650])
        retrievability.push({ stability, days, value: forgetting_curve(default_w, days, stability) });

console.log(JSON.stringify({
    generator: `ts-fsrs ${installed} (${FSRSVersion}) on node ${process.version}`,
    setting: { requestRetention: 0.9, enableFuzz: false, enableShortTerm: false },
    parameters: default_w,
    start: new Date(start).toISOString(),
    newCard,
    histories,
    longLapse,
    retrievability,
}, null, 1));
