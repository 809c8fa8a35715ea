/*
 * Maps each owner's cards, holders, answers and read results between four SQLite tables and the
 * deck's own structures. Loading fills one DeckContents by four queries in a single transaction;
 * applying writes a whole DeckChange in another, so one failed step fails the batch. Rows of
 * card_results and reviews hang on their cards row by cascading foreign keys, on which saving and
 * removing both rely. The helpers report failure as false, which ends the chain or loop they stand
 * in and makes the public methods call recover().
 */
#include "deck/deck_database.h"

#include <QVariant>

using namespace Qt::Literals::StringLiterals;

const QString DeckDatabase::fileName = u"deck.sqlite"_s;

namespace {

// An empty value becomes a null that still carries the integer type, so it is bound as SQL NULL.
// Only last_review_ms needs this, being the one column without NOT NULL.
QVariant optionalValue(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<qint64>());
}

} // namespace

DeckDatabase::DeckDatabase(QString folder)
    : _file(std::move(folder), fileName,
        { .version = schemaVersion,
            .create = [this] { return _createSchema(); },
            .upgrade = [](int) { return false; },
            .prepare = [] { return true; },
            .release = [] {} })
{
    // Opened in the body, not in the initializer, because the create callback runs _createSchema,
    // which itself uses _file.
    _file.open();
}

bool DeckDatabase::usable() const
{
    return _file.usable();
}

std::optional<DeckContents> DeckDatabase::load(const QString &owner)
{
    if (!usable())
        return std::nullopt;
    _file.clearFailure();
    DeckContents contents;
    // In one transaction, so that cards, holders and answers are of the same moment.
    const bool read = _file.inTransaction([&] {
        // The cards must come first: holders and answers are attached to cards already in
        // `contents`, and rows that find none are skipped. The chain stops at the first failure.
        return _readCards(owner, contents) && _readHolders(owner, contents)
            && _readHistory(owner, contents) && _readResults(owner, contents);
    });
    if (read)
        return contents;
    // What was read before the failure stays in the local `contents` and is dropped, so a caller
    // gets the whole deck or none.
    _file.recover();
    return std::nullopt;
}

// The order decides what happens to an id named twice. A card both saved and removed ends up
// removed; a result both forgotten and read ends up in read_results. Forgetting after saving also
// takes the result out of the cards just written. The caller is not told of a failure.
void DeckDatabase::apply(const QString &owner, const DeckChange &change)
{
    if (!usable() || change.isEmpty())
        return;
    _file.clearFailure();
    const bool written = _file.inTransaction([&] {
        for (const DeckCard &card : change.saved) {
            if (!_save(owner, card))
                return false;
        }
        for (const qint64 questionId : change.removed) {
            if (!_remove(owner, questionId))
                return false;
        }
        for (const qint64 resultId : change.forgotten) {
            if (!_forget(owner, resultId))
                return false;
        }
        // OR IGNORE lets a result already marked as read be marked again without failing the
        // transaction on the primary key.
        return _execEach(u"INSERT OR IGNORE INTO read_results (owner, result_id) VALUES (?, ?)"_s,
            { owner }, change.read);
    });
    if (!written)
        _file.recover();
}

bool DeckDatabase::_createSchema()
{
    // cards is made before the two tables that refer to it, and the version is written last, once
    // the tables exist. SQLite obeys ON DELETE CASCADE only while foreign_keys is on for the
    // connection. read_results has no foreign key, so a result stays read even when no card holds
    // it.
    return _file.exec(u"CREATE TABLE cards ("
                      "owner TEXT NOT NULL, "
                      "question_id INTEGER NOT NULL, "
                      "product_id INTEGER NOT NULL, "
                      "stability REAL NOT NULL, "
                      "difficulty REAL NOT NULL, "
                      "due_ms INTEGER NOT NULL, "
                      "reps INTEGER NOT NULL, "
                      "lapses INTEGER NOT NULL, "
                      "last_review_ms INTEGER, "
                      "seen_ms INTEGER NOT NULL, "
                      "PRIMARY KEY (owner, question_id)) WITHOUT ROWID"_s)
        && _file.exec(u"CREATE TABLE card_results ("
                      "owner TEXT NOT NULL, "
                      "question_id INTEGER NOT NULL, "
                      "result_id INTEGER NOT NULL, "
                      "PRIMARY KEY (owner, question_id, result_id), "
                      "FOREIGN KEY (owner, question_id) REFERENCES cards (owner, question_id) "
                      "ON DELETE CASCADE) WITHOUT ROWID"_s)
        && _file.exec(u"CREATE TABLE reviews ("
                      "owner TEXT NOT NULL, "
                      "question_id INTEGER NOT NULL, "
                      "position INTEGER NOT NULL, "
                      "at_ms INTEGER NOT NULL, "
                      "rating INTEGER NOT NULL, "
                      "PRIMARY KEY (owner, question_id, position), "
                      "FOREIGN KEY (owner, question_id) REFERENCES cards (owner, question_id) "
                      "ON DELETE CASCADE) WITHOUT ROWID"_s)
        && _file.exec(u"CREATE TABLE read_results ("
                      "owner TEXT NOT NULL, "
                      "result_id INTEGER NOT NULL, "
                      "PRIMARY KEY (owner, result_id)) WITHOUT ROWID"_s)
        && _file.exec(u"PRAGMA user_version = %1"_s.arg(schemaVersion));
}

bool DeckDatabase::_readCards(const QString &owner, DeckContents &contents)
{
    QSqlQuery query(_file.database());
    // The rows are walked once from first to last, so the driver need not keep those already
    // passed.
    query.setForwardOnly(true);
    if (!_file.prepared(query,
            u"SELECT question_id, product_id, stability, difficulty, due_ms, reps, lapses, "
            "last_review_ms, seen_ms FROM cards WHERE owner = ?"_s)
        || !_file.execWith(query, { owner }))
        return false;
    while (query.next()) {
        // The indexes follow the column order of the SELECT: 7 is last_review_ms and 8 is seen_ms.
        // A change to one needs the same change to the other.
        DeckCard card { .questionId = query.value(0).toLongLong(),
            .productId = query.value(1).toLongLong(),
            .state { .stability = query.value(2).toDouble(),
                .difficulty = query.value(3).toDouble(),
                .dueMs = query.value(4).toLongLong(),
                .reps = query.value(5).toInt(),
                .lapses = query.value(6).toInt() },
            .seenMs = query.value(8).toLongLong() };
        // A NULL must leave lastReviewMs empty; toLongLong() would turn it into 0, a review at the
        // start of 1970.
        if (!query.value(7).isNull())
            card.state.lastReviewMs = query.value(7).toLongLong();
        contents.cards.insert(card.questionId, card);
    }
    // next() returns false both after the last row and on an error, so the error is checked to
    // tell a complete read from one cut short.
    return query.lastError().type() == QSqlError::NoError || _file.noteFailure(query);
}

bool DeckDatabase::_readHolders(const QString &owner, DeckContents &contents)
{
    QSqlQuery query(_file.database());
    query.setForwardOnly(true);
    if (!_file.prepared(query, u"SELECT question_id, result_id FROM card_results WHERE owner = ?"_s)
        || !_file.execWith(query, { owner }))
        return false;
    while (query.next()) {
        // Looked up with find, so that a row without a card is passed over and does not create an
        // empty card.
        const auto card = contents.cards.find(query.value(0).toLongLong());
        if (card != contents.cards.end())
            card->resultIds.insert(query.value(1).toLongLong());
    }
    return query.lastError().type() == QSqlError::NoError || _file.noteFailure(query);
}

bool DeckDatabase::_readHistory(const QString &owner, DeckContents &contents)
{
    QSqlQuery query(_file.database());
    query.setForwardOnly(true);
    // The position is used only for sorting and is not kept in the card: the order of the history
    // list stands for it.
    if (!_file.prepared(query,
            u"SELECT question_id, at_ms, rating FROM reviews WHERE owner = ? "
            "ORDER BY question_id, position"_s)
        || !_file.execWith(query, { owner }))
        return false;
    while (query.next()) {
        const auto card = contents.cards.find(query.value(0).toLongLong());
        const int rating = query.value(2).toInt();
        // The range is checked before the cast to Rating; a value that is no number reads as 0 and
        // is skipped too. With positions 0, 1, 2 and a rating of 7 at 1, two answers are loaded,
        // and the next save numbers them 0 and 1.
        if (card != contents.cards.end() && rating >= 1 && rating <= 4)
            card->history.append({ query.value(1).toLongLong(), Rating(rating) });
    }
    return query.lastError().type() == QSqlError::NoError || _file.noteFailure(query);
}

bool DeckDatabase::_readResults(const QString &owner, DeckContents &contents)
{
    QSqlQuery query(_file.database());
    query.setForwardOnly(true);
    if (!_file.prepared(query, u"SELECT result_id FROM read_results WHERE owner = ?"_s)
        || !_file.execWith(query, { owner }))
        return false;
    while (query.next())
        contents.readResults.insert(query.value(0).toLongLong());
    return query.lastError().type() == QSqlError::NoError || _file.noteFailure(query);
}

// The whole card again: its row, its holders and its answers.
bool DeckDatabase::_save(const QString &owner, const DeckCard &card)
{
    QSqlQuery query(_file.database());
    const CardState &state = card.state;
    // Its holders and answers go with the row they belong to (cascading), and are written anew.
    if (!_remove(owner, card.questionId)
        || !_file.prepared(query,
            u"INSERT INTO cards (owner, question_id, product_id, stability, "
            "difficulty, due_ms, reps, lapses, last_review_ms, seen_ms) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s)
        || !_file.execWith(query,
            { owner, card.questionId, card.productId, state.stability, state.difficulty,
                state.dueMs, state.reps, state.lapses, optionalValue(state.lastReviewMs),
                card.seenMs }))
        return false;
    // Holders and answers can be inserted only now, since their foreign keys need the new cards
    // row.
    if (!_execEach(u"INSERT INTO card_results (owner, question_id, result_id) VALUES (?, ?, ?)"_s,
            { owner, card.questionId },
            QList<qint64>(card.resultIds.cbegin(), card.resultIds.cend()))
        || !_file.prepared(query,
            u"INSERT INTO reviews (owner, question_id, position, at_ms, rating) "
            "VALUES (?, ?, ?, ?, ?)"_s))
        return false;
    // Positions are counted from 0 by place in the list, which is the order _readHistory restores.
    // The statement is prepared once and run for each answer.
    for (qsizetype position = 0; position < card.history.size(); ++position) {
        const DeckReview &review = card.history[position];
        if (!_file.execWith(query,
                { owner, card.questionId, position, review.atMs, static_cast<int>(review.rating) }))
            return false;
    }
    return true;
}

bool DeckDatabase::_remove(const QString &owner, qint64 questionId)
{
    // Deleting a card that is not there succeeds, which lets _save call this for new cards as
    // well.
    QSqlQuery query(_file.database());
    return _file.prepared(query, u"DELETE FROM cards WHERE owner = ? AND question_id = ?"_s)
        && _file.execWith(query, { owner, questionId });
}

bool DeckDatabase::_forget(const QString &owner, qint64 resultId)
{
    // Drops the result both from those read and as a holder. The cards stay, even one left with no
    // holder.
    QSqlQuery query(_file.database());
    return _file.prepared(query, u"DELETE FROM read_results WHERE owner = ? AND result_id = ?"_s)
        && _file.execWith(query, { owner, resultId })
        && _file.prepared(query, u"DELETE FROM card_results WHERE owner = ? AND result_id = ?"_s)
        && _file.execWith(query, { owner, resultId });
}

// The statement once for each id, bound after the values of `first`.
bool DeckDatabase::_execEach(
    const QString &statement, const QVariantList &first, const QList<qint64> &ids)
{
    // Without ids nothing is prepared, and doing nothing counts as success.
    if (ids.isEmpty())
        return true;
    QSqlQuery query(_file.database());
    if (!_file.prepared(query, statement))
        return false;
    for (const qint64 id : ids) {
        // Each run starts from a fresh copy of `first`. With { owner, 7 } and ids 31 and 32 it
        // binds (owner, 7, 31), then (owner, 7, 32).
        QVariantList values = first;
        values.append(id);
        if (!_file.execWith(query, values))
            return false;
    }
    return true;
}
