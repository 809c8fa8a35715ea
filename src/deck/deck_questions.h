#pragma once

#include "api/practice_records.h"
#include "deck/deck_card.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <optional>

class Session;

// The questions of a round's cards: the deck keeps no text, so each is fetched from the review
// of a result that holds it (decrypted and cleaned as every review is) and kept in memory while
// the same student is signed in, never on disk.
class DeckQuestions : public QObject
{
    Q_OBJECT

public:
    struct Fetched
    {
        // In the order of the cards asked for, each as not yet answered.
        QList<Question> questions;
        // The cards whose results are all gone.
        QList<qint64> gone;
    };

    explicit DeckQuestions(Session &session, QObject *parent = nullptr);

    // Fails as the service does, except that a result it no longer has is passed over; nothing
    // when the student changed meanwhile.
    QCoro::Task<Fetched> fetch(QList<DeckCard> cards);

private:
    // The result's review, none when the service has the result no more.
    QCoro::Task<std::optional<QList<Question>>> _review(qint64 resultId);
    void _forget();

    Session &_session;
    QHash<qint64, QList<Question>> _reviews;
    QSet<qint64> _goneResults;
    quint64 _turn = 0;
};
