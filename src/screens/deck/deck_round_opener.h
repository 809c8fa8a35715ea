#pragma once

#include "api/practice_records.h"
#include "state/open_tests.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

class ApiClient;
class Deck;
class Navigator;
class QuizScreenState;

// What a round of the study deck is taken with.
struct RoundStart
{
    qint64 productId = 0;
    QString productName;
    qint64 avgSecondsPerQuestion = 0;
    QList<Question> questions;
};

// The test a round is taken and kept as: made here, of QuizKind::roundType, its id the
// product's negated, which no test of the service has.
StartedTest roundTest(qint64 productId, const QList<Question> &questions);
// The product of a round's test; none for any other test.
std::optional<qint64> roundProduct(const StartedTest &test);

// The ways into a round of the deck (Herhaling): a quiz scored here whose answers go to `deck`.
QuizScreenState *newDeckRoundState(Deck &deck, const RoundStart &round);
QCoro::Task<> openDeckRound(Navigator &navigator, Deck &deck, const RoundStart &round);
// A kept round taken up again where it was left; its product's limits are asked again (without
// them no answer is rated Easy).
QCoro::Task<> resumeDeckRound(Navigator &navigator, Deck &deck, ApiClient &api, KeptTest kept);
