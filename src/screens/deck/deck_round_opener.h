#pragma once

#include "api/practice_records.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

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

// The way into a round of the deck (Herhaling): a quiz scored here whose answers go to `deck`.
QuizScreenState *newDeckRoundState(Deck &deck, const RoundStart &round);
QCoro::Task<> openDeckRound(Navigator &navigator, Deck &deck, const RoundStart &round);
