#pragma once

#include "api/result_records.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class Deck;
class Session;

// Fills the signed-in student's deck from their results, in the background: after sign-in it
// lists the results itself, and it takes every full list the scores tab loads. Of each list it
// reads the reviews of the results not read before, newest first, one request at a time, at
// most `readsPerStart` in a run of the program; it tells the deck which results are gone. Its
// failures are its own: a result that cannot be read is tried again another time. Nothing in
// the demo.
class DeckHarvest : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultReadsPerStart = 5;

    // The deck's owner is the session's student on `origin`, so that builds against different
    // services keep apart.
    DeckHarvest(Session &session, Deck &deck, QString origin,
        int readsPerStart = defaultReadsPerStart, QObject *parent = nullptr);

    // The student's results, as just listed in full.
    void follow(QList<ResultSummary> results);
    // Reading, or about to.
    bool busy() const;

Q_SIGNALS:
    // Done with every list it was given.
    void idle();

private:
    QString _ownerNow() const;
    void _followSession();
    QCoro::Task<> _open(QString owner, quint64 turn);
    QCoro::Task<std::optional<QList<ResultSummary>>> _listResults(quint64 turn);
    QCoro::Task<> _readAll();
    bool _current(quint64 turn) const;

    Session &_session;
    Deck &_deck;
    const QString _origin;
    const int _readsPerStart;
    int _readsDone = 0;
    // Bumped whenever the student changes: what was under way for another stops.
    quint64 _turn = 0;
    bool _opening = false;
    bool _reading = false;
    std::optional<QList<ResultSummary>> _pending;
};
