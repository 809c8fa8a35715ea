#pragma once

#include <QHash>
#include <QtGlobal>

// The rounds of choices that journal_writer makes and the power-cut test checks. Each round
// answers one question of kim's test and of noor's, sends a stray choice for a test nobody has
// open, then moves kim on (round and round the questions) and notes her clock. Questions come
// round again, so later choices replace earlier ones.
namespace JournalBurst {

constexpr qint64 kimsTest = 101;
constexpr qint64 noorsTest = 202;
constexpr qint64 strayTest = 999;
constexpr int questions = 40;
// The writer says how far it is on disk after every this many rounds.
constexpr int roundsPerAck = 8;

inline qint64 question(int round)
{
    return 5000 + round % questions;
}

inline qint64 answer(qint64 testId, int round)
{
    return testId * 100000 + round;
}

// The answers of a test after its first `rounds` choices.
inline QHash<qint64, qint64> answersAfter(qint64 testId, int rounds)
{
    QHash<qint64, qint64> answers;
    for (int round = 0; round < rounds; ++round)
        answers.insert(question(round), answer(testId, round));
    return answers;
}

} // namespace JournalBurst
