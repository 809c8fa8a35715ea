#pragma once

#include "deck/deck_card.h"
#include "state/private_database.h"

#include <QString>

#include <optional>

// The SQLite file of the study deck (deck.sqlite beside the journal, a PrivateDatabase), used
// from the one thread that made it: per owner the cards' question and product ids, the results
// that hold them, their schedule and answers, and the results read. No question, answer or
// explanation text.
class DeckDatabase
{
public:
    static constexpr int schemaVersion = 1;
    static const QString fileName;

    explicit DeckDatabase(QString folder);

    bool usable() const;
    // None when the file cannot be read.
    std::optional<DeckContents> load(const QString &owner);
    void apply(const QString &owner, const DeckChange &change);

private:
    bool _createSchema();
    bool _readCards(const QString &owner, DeckContents &contents);
    bool _readHolders(const QString &owner, DeckContents &contents);
    bool _readHistory(const QString &owner, DeckContents &contents);
    bool _readResults(const QString &owner, DeckContents &contents);
    bool _save(const QString &owner, const DeckCard &card);
    bool _remove(const QString &owner, qint64 questionId);
    bool _forget(const QString &owner, qint64 resultId);
    bool _execEach(const QString &statement, const QVariantList &first, const QList<qint64> &ids);

    PrivateDatabase _file;
};
