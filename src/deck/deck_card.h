#pragma once

#include "deck/card_state.h"
#include "deck/rating.h"

#include <QHash>
#include <QList>
#include <QSet>

// One answer counted for a card.
struct DeckReview
{
    qint64 atMs = 0;
    Rating rating = Rating::Good;

    friend bool operator==(const DeckReview &, const DeckReview &) = default;
};

// A question of the study deck: no text of it, only where it comes from and its schedule.
struct DeckCard
{
    qint64 questionId = 0;
    qint64 productId = 0;
    // The results that hold the question, from which a round can fetch it.
    QSet<qint64> resultIds;
    CardState state;
    QList<DeckReview> history;
    // The latest moment an answer to it was counted: an older result tells nothing new.
    qint64 seenMs = 0;

    friend bool operator==(const DeckCard &, const DeckCard &) = default;
};

// What an owner's deck holds on disk.
struct DeckContents
{
    QHash<qint64, DeckCard> cards; // by question id
    QSet<qint64> readResults;
};

// What changed in an owner's deck, to be written in one transaction.
struct DeckChange
{
    QList<DeckCard> saved;
    QList<qint64> removed; // question ids
    QList<qint64> read; // result ids
    QList<qint64> forgotten; // result ids

    bool isEmpty() const
    {
        return saved.isEmpty() && removed.isEmpty() && read.isEmpty() && forgotten.isEmpty();
    }
};
