#pragma once

#include "api/practice_records.h"
#include "deck/deck_card.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class DeckStore;

// What of a product's deck is due.
struct DueCounts
{
    int now = 0; // due by now
    int laterToday = 0; // falling due after now, before midnight
    // The first moment after now that a card falls due, and how many fall due on that day.
    std::optional<QDateTime> next;
    int onNextDay = 0;

    friend bool operator==(const DueCounts &, const DueCounts &) = default;
};

// The deck in numbers.
struct DeckNumbers
{
    int cards = 0;
    int mastered = 0; // "beheerst": stability above 21 days

    friend bool operator==(const DeckNumbers &, const DeckNumbers &) = default;
};

// The study deck of the signed-in owner: every question answered wrong in a result, scheduled
// by FSRS until it is known. Held in memory (a round and an answer never wait for the disk),
// every change written through its store. Days are the local calendar's.
class Deck : public QObject
{
    Q_OBJECT

public:
    static constexpr int roundSize = 20;
    static constexpr int forecastDays = 14;

    // Without a store nothing is kept beyond the run.
    explicit Deck(std::unique_ptr<DeckStore> store, QObject *parent = nullptr);
    ~Deck() override;

    // Loads `owner`'s deck in place of the one held ("" for none: signed out, the demo).
    QCoro::Task<> open(QString owner);
    QString owner() const;
    // The owner's deck is loaded: until then it is empty and takes no change.
    bool loaded() const;

    // The products with a card, and what of each is due.
    QList<qint64> products() const;
    DueCounts dueOf(qint64 productId, const QDateTime &now) const;
    // At most roundSize cards of the product due by now, the most overdue first.
    QList<DeckCard> chooseRound(qint64 productId, const QDateTime &now) const;
    // An answer in a round: wrong is Again, right is Good, right within a third of the product's
    // average seconds per question is Easy.
    static Rating ratingOf(bool right, qint64 seconds, qint64 avgSecondsPerQuestion);
    void recordAnswer(qint64 questionId, bool right, qint64 seconds, qint64 avgSecondsPerQuestion,
        const QDateTime &now);
    // A card whose results are gone.
    void drop(qint64 questionId);
    DeckNumbers numbers() const;
    // How many cards fall due on each of the coming days, today (with what is overdue) first.
    QList<int> forecast(const QDateTime &now) const;
    const DeckCard *card(qint64 questionId) const;

    bool hasRead(qint64 resultId) const;
    // The review of a result of `productId` handed in at `answeredAt`: a question answered
    // wrong or not at all becomes a card, due now; one that is a card already counts as an
    // answer to it (right is Good, else Again) unless the result is older than what it knew.
    void takeReview(qint64 resultId, qint64 productId, const QDateTime &answeredAt,
        const QList<Question> &questions, const QDateTime &now);
    // The owner's results as listed in full: a result read before and listed no more was
    // deleted; its cards stay when another result holds the question, otherwise they go.
    void keepListed(const QList<qint64> &listed);

    // Waits until every change so far is on disk (for tests and benchmarks).
    QCoro::Task<> written();

Q_SIGNALS:
    // The cards or what is due changed: whoever shows the deck looks again.
    void changed();

private:
    void _write(DeckChange change);

    std::unique_ptr<DeckStore> _store;
    QString _owner;
    bool _loaded = false;
    quint64 _opening = 0;
    DeckContents _contents;
};
