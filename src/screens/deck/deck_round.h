#pragma once

#include "screens/confirmation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class Deck;
class QuizScreenState;

// A round of the study deck as the quiz takes it: each answer goes to the deck with the
// seconds it took since its question showed, and the end says how it went and when questions
// of the product fall due next. Lives as long as its quiz.
class DeckRound : public QObject
{
    Q_OBJECT

public:
    DeckRound(QuizScreenState &quiz, Deck &deck, qint64 productId, qint64 avgSecondsPerQuestion);

    Confirmation ending(int right, int total) const;

private:
    void _answered(qint64 questionId, bool right);

    QPointer<Deck> _deck;
    const qint64 _productId;
    const qint64 _avgSecondsPerQuestion;
    QElapsedTimer _shown;
};
