/*
 * Keeps one open test per owner in SQLite, with its progress, choices, marks and times in further
 * tables tied to it by test id. A test enters _signed through open or through a find that is given
 * a key, and the later writes look it up there for the key and owner to sign with. Those small
 * writes run statements held ready in the members, while opening, reading and forgetting build
 * queries of their own. The progress row is also mirrored in memory, because changing one of its
 * fields means signing and writing the whole row again. A failed write or read ends in
 * _file.recover().
 */
#include "state/journal_database.h"

#include "state/journal_row_mac.h"

#include <QVariant>

using namespace Qt::Literals::StringLiterals;

const QString JournalDatabase::fileName = u"journal.sqlite"_s;

namespace {

// A null string binds as SQL NULL, which a NOT NULL column refuses: it is kept as "".
QVariant textValue(const QString &text)
{
    // Null and empty text both give zero UTF-8 bytes, so the MAC computed from a null type or
    // product name still matches the row read back with "" in it.
    return text.isNull() ? QVariant(u""_s) : QVariant(text);
}

} // namespace

JournalDatabase::JournalDatabase(QString folder)
    : _file(std::move(folder), fileName,
        { .version = schemaVersion,
            .create = [this] { return _createSchema(); },
            .upgrade = [this](int from) { return _upgrade(from); },
            .prepare = [this] { return _prepareStatements(); },
            .release =
                [this] {
                    // The statements belong to the connection they were made on, so they are
                    // dropped here and made anew by _prepareStatements.
                    _choose.reset();
                    _progress.reset();
                    _mark.reset();
                    _unmark.reset();
                    _spend.reset();
                } })
{
    // Opened in the body, once _file itself is constructed, because the hooks above reach through
    // `this` to the statements and to _file.
    _file.open();
}

JournalDatabase::~JournalDatabase()
{
    // The program ends normally: no test is shown any more.
    for (auto test = _signed.begin(); test != _signed.end(); ++test) {
        // The body runs before any member is destroyed, so the statements and the file are still
        // there to write with. Only tests this run has on show are rewritten. A run that dies
        // never gets here and leaves shown = 1 in its row, which is what _verified looks for.
        if (std::exchange(test->shown, false))
            _writeProgress(test.key(), *test);
    }
}

bool JournalDatabase::usable() const
{
    return _file.usable();
}

void JournalDatabase::open(const JournalRecord &record, const QByteArray &rowKey)
{
    if (!usable())
        return;
    // Both the owner's former test and any entry under this test id go, matching the rows
    // _openTest deletes. They go before the write, so that if it fails no key is left for a test
    // that was to be replaced.
    _signed.removeIf([&record](const auto &test) {
        return test.key() == record.testId || test.value().owner == record.owner;
    });
    // The progress starts with shown false and no abnormal ends, whatever the record says.
    // Answers, marks and times in the record are not written either: those rows come from the
    // later calls.
    const Signed test { .owner = record.owner,
        .key = rowKey,
        .index = record.index,
        .ranMilliseconds = record.ranMilliseconds };
    // The key is remembered only once both rows are committed, so after a failure the later writes
    // for this test find no entry and are dropped.
    if (_openTest(record, test))
        _signed.insert(record.testId, test);
    else
        _file.recover();
}

void JournalDatabase::choose(qint64 testId, qint64 questionId, qint64 answerId)
{
    // The values follow the placeholders of _choose: the three inserted columns first, then the
    // test id and owner for its WHERE. Choosing again for the same question replaces the answer
    // and its MAC together.
    if (const Signed *test = _signedTest(testId))
        _write(_choose,
            { questionId, answerId,
                JournalRowMac::ofChoice(test->key, test->owner, testId, questionId, answerId),
                testId, test->owner });
}

void JournalDatabase::moveTo(qint64 testId, int index)
{
    if (Signed *test = _signedTest(testId)) {
        // Memory changes first, since the row is written from it as a whole. With index 4 and
        // 90000 ms run, a move to 5 writes 5 and 90000 under one new MAC, leaving the shown mark
        // and the abnormal ends as they were.
        test->index = index;
        _writeProgress(testId, *test);
    }
}

void JournalDatabase::mark(qint64 testId, qint64 questionId, bool marked)
{
    if (const Signed *test = _signedTest(testId)) {
        // Marking twice only rewrites the same row, and unmarking a question without a mark
        // deletes nothing; neither is an error. Unmarking needs no MAC, as the row that would
        // carry it goes.
        if (marked)
            _write(_mark,
                { questionId, JournalRowMac::ofMark(test->key, test->owner, testId, questionId),
                    testId, test->owner });
        else
            _write(_unmark, { testId, questionId });
    }
}

void JournalDatabase::recordTimeSpent(qint64 testId, qint64 questionId, qint64 milliseconds)
{
    // The figure replaces the one kept before and is not added to it: 4000 and then 9000 leaves
    // 9000. The caller must therefore pass the running total and not the time since its last call.
    if (const Signed *test = _signedTest(testId))
        _write(_spend,
            { questionId, milliseconds,
                JournalRowMac::ofTimeSpent(
                    test->key, test->owner, testId, questionId, milliseconds),
                testId, test->owner });
}

void JournalDatabase::recordTimeRun(qint64 testId, qint64 milliseconds)
{
    if (Signed *test = _signedTest(testId)) {
        // Also a total that overwrites the last one. It shares its row with the index, so both
        // must be current in memory before the row is signed.
        test->ranMilliseconds = milliseconds;
        _writeProgress(testId, *test);
    }
}

void JournalDatabase::show(qint64 testId, bool shown)
{
    if (Signed *test = _signedTest(testId)) {
        // Written at once and not left for the end of the run: only a mark already on disk can
        // tell the next run that this one ended while the test was shown.
        test->shown = shown;
        _writeProgress(testId, *test);
    }
}

void JournalDatabase::forget(const QString &owner, std::optional<qint64> testId)
{
    if (!usable())
        return;
    // The entry goes before the rows, so nothing can be signed for a forgotten test. If the owner
    // has since opened test 8, forgetting test 7 matches neither the entry nor the row, and test 8
    // stays.
    _signed.removeIf([&owner, testId](const auto &test) {
        return test.value().owner == owner && (!testId || test.key() == *testId);
    });
    if (!_forget(owner, testId))
        _file.recover();
}

std::optional<JournalRecord> JournalDatabase::find(
    const QString &owner, const std::optional<RowKey> &rowKey)
{
    if (!usable())
        return std::nullopt;
    // Clears what an earlier call left behind, so that failed() below speaks of this find alone.
    _file.clearFailure();
    std::optional<JournalRecord> record;
    if (rowKey) {
        record = _verified(owner, *rowKey);
    } else {
        // Without a key nothing is checked, signed or written, and the test does not enter
        // _signed. abnormalEnds is then the stored count, without the one that _verified may add
        // for a shown mark left behind.
        _file.inTransaction([this, &owner, &record] {
            if (std::optional<Stored> stored = _read(owner))
                record = std::move(stored->record);
            return !_file.failed();
        });
    }
    // No test and a failed read both leave the record empty, so the file is asked which it was.
    // After a failure, even a record that was read is not handed out.
    if (_file.failed()) {
        _file.recover();
        return std::nullopt;
    }
    return record;
}

bool JournalDatabase::_prepareStatements()
{
    // Each query is made on the current connection before any is prepared, so this can run again
    // after the release hook has emptied the members.
    _choose.emplace(_file.database());
    _progress.emplace(_file.database());
    _mark.emplace(_file.database());
    _unmark.emplace(_file.database());
    _spend.emplace(_file.database());
    // The inserts take test_id from open_tests and not from a bound value: when the owner no
    // longer has that test, the SELECT yields no row and nothing is written, without an error. The
    // updates and the delete simply match no row then. The placeholders are positional, so a
    // change to one of these texts must be matched in the value list of the method that runs it.
    // The chain stops at the first statement that cannot be prepared.
    const bool prepared = _file.prepared(*_choose,
                              u"INSERT INTO choices (test_id, question_id, answer_id, mac) "
                              "SELECT test_id, ?, ?, ? FROM open_tests "
                              "WHERE test_id = ? AND owner = ? "
                              "ON CONFLICT (test_id, question_id) "
                              "DO UPDATE SET answer_id = excluded.answer_id, mac = excluded.mac"_s)
        && _file.prepared(*_progress,
            u"UPDATE progress SET question_index = ?, ran_ms = ?, shown = ?, abnormal_ends = ?, "
            "mac = ? WHERE test_id = ?"_s)
        && _file.prepared(*_mark,
            u"INSERT INTO marks (test_id, question_id, mac) "
            "SELECT test_id, ?, ? FROM open_tests WHERE test_id = ? AND owner = ? "
            "ON CONFLICT (test_id, question_id) DO UPDATE SET mac = excluded.mac"_s)
        && _file.prepared(*_unmark, u"DELETE FROM marks WHERE test_id = ? AND question_id = ?"_s)
        && _file.prepared(*_spend,
            u"INSERT INTO times_spent (test_id, question_id, spent_ms, mac) "
            "SELECT test_id, ?, ?, ? FROM open_tests WHERE test_id = ? AND owner = ? "
            "ON CONFLICT (test_id, question_id) "
            "DO UPDATE SET spent_ms = excluded.spent_ms, mac = excluded.mac"_s);
    return prepared;
}

bool JournalDatabase::_createSchema()
{
    // The primary key on owner limits each owner to one test. UNIQUE on test_id is needed as well,
    // since SQLite lets a foreign key refer only to a primary key or a unique column. The version
    // number is set last, and is not reached if any table could not be created.
    return _file.exec(u"CREATE TABLE open_tests ("
                      "owner TEXT PRIMARY KEY NOT NULL, "
                      "test_id INTEGER NOT NULL UNIQUE, "
                      "type TEXT NOT NULL, "
                      "product_name TEXT NOT NULL, "
                      "question_count INTEGER NOT NULL, "
                      "time_limit_seconds INTEGER NOT NULL, "
                      "opened_at_ms INTEGER NOT NULL, "
                      "sealed_test BLOB NOT NULL, "
                      "mac BLOB NOT NULL)"_s)
        // Apart from the test, so that a move rewrites a small row and not the sealed test.
        && _file.exec(u"CREATE TABLE progress ("
                      "test_id INTEGER PRIMARY KEY "
                      "REFERENCES open_tests (test_id) ON DELETE CASCADE, "
                      "question_index INTEGER NOT NULL, "
                      "ran_ms INTEGER NOT NULL, "
                      "shown INTEGER NOT NULL DEFAULT 0, "
                      "abnormal_ends INTEGER NOT NULL DEFAULT 0, "
                      "mac BLOB NOT NULL)"_s)
        && _file.exec(u"CREATE TABLE choices ("
                      "test_id INTEGER NOT NULL "
                      "REFERENCES open_tests (test_id) ON DELETE CASCADE, "
                      "question_id INTEGER NOT NULL, "
                      "answer_id INTEGER NOT NULL, "
                      "mac BLOB NOT NULL, "
                      "PRIMARY KEY (test_id, question_id)) WITHOUT ROWID"_s)
        && _createMarks() && _createTimesSpent()
        && _file.exec(u"PRAGMA user_version = %1"_s.arg(schemaVersion));
}

// Used for a fresh file and for an upgrade alike, so both get the same table. The primary key is
// also the conflict target that _spend names; without it that statement could not be prepared.
bool JournalDatabase::_createTimesSpent()
{
    return _file.exec(u"CREATE TABLE times_spent ("
                      "test_id INTEGER NOT NULL "
                      "REFERENCES open_tests (test_id) ON DELETE CASCADE, "
                      "question_id INTEGER NOT NULL, "
                      "spent_ms INTEGER NOT NULL, "
                      "mac BLOB NOT NULL, "
                      "PRIMARY KEY (test_id, question_id)) WITHOUT ROWID"_s);
}

// A row's presence is the mark, so there is no column for its value. As with the times, both a
// fresh file and an upgrade come through here.
bool JournalDatabase::_createMarks()
{
    return _file.exec(u"CREATE TABLE marks ("
                      "test_id INTEGER NOT NULL "
                      "REFERENCES open_tests (test_id) ON DELETE CASCADE, "
                      "question_id INTEGER NOT NULL, "
                      "mac BLOB NOT NULL, "
                      "PRIMARY KEY (test_id, question_id)) WITHOUT ROWID"_s);
}

// Rows from before version 3 have no MAC (an empty one, which matches nothing): only a key that
// signs unsigned rows takes them up. A test kept before version 4 has no marks, one kept before
// version 5 no time spent per question.
bool JournalDatabase::_upgrade(int version)
{
    // Each step is skipped when the file already has it: from version 1 all run, from version 3
    // only the two new tables are made. The order matters, as the UPDATE needs the columns added
    // just before it, which in a version 1 file are all 0 and so match nothing. Added NOT NULL
    // columns need a default, or SQLite refuses them. _createTimesSpent has no guard and would
    // fail on an existing table, so this must run only for versions below 5; a later schema
    // version must give it one.
    return (version >= 2
               || (_file.exec(u"ALTER TABLE progress ADD COLUMN shown INTEGER NOT NULL DEFAULT 0"_s)
                   && _file.exec(u"ALTER TABLE progress "
                                 "ADD COLUMN abnormal_ends INTEGER NOT NULL DEFAULT 0"_s)))
        && (version >= 3
            // The program before counted a mark still set at its start as an abnormal end.
            || (_file.exec(u"UPDATE progress SET abnormal_ends = abnormal_ends + 1, shown = 0 "
                           "WHERE shown = 1"_s)
                && _file.exec(u"ALTER TABLE open_tests ADD COLUMN mac BLOB NOT NULL DEFAULT x''"_s)
                && _file.exec(u"ALTER TABLE progress ADD COLUMN mac BLOB NOT NULL DEFAULT x''"_s)
                && _file.exec(u"ALTER TABLE choices ADD COLUMN mac BLOB NOT NULL DEFAULT x''"_s)))
        && (version >= 4 || _createMarks()) && _createTimesSpent()
        && _file.exec(u"PRAGMA user_version = %1"_s.arg(schemaVersion));
}

bool JournalDatabase::_openTest(const JournalRecord &record, const Signed &test)
{
    // Deletion and both inserts share one transaction, so a failure between them does not leave an
    // owner with a test but no progress row, which _read would take for no test.
    return _file.checkpoint() && _file.inTransaction([this, &record, &test] {
        QSqlQuery query(_file.database());
        // One DELETE covers two conflicts, the owner's former test and the same test under another
        // owner; either would break a key of the INSERT. The dependent rows go by ON DELETE
        // CASCADE, which SQLite honours only while foreign keys are switched on for the
        // connection.
        if (!_file.prepared(query, u"DELETE FROM open_tests WHERE owner = ? OR test_id = ?"_s))
            return false;
        query.addBindValue(record.owner);
        query.addBindValue(record.testId);
        if (!_file.exec(query)
            || !_file.prepared(query,
                u"INSERT INTO open_tests (owner, test_id, type, product_name, question_count, "
                "time_limit_seconds, opened_at_ms, sealed_test, mac) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s)
            || !_file.execWith(query,
                { record.owner, record.testId, textValue(record.type),
                    textValue(record.productName), record.questionCount, record.timeLimitSeconds,
                    record.openedAtMilliseconds, record.sealedTest,
                    JournalRowMac::ofTest(test.key, record) }))
            return false;
        // The columns are listed in the order of _progressValues, with test_id last, so that one
        // list serves this INSERT and the UPDATE in _progress.
        return _file.prepared(query,
                   u"INSERT INTO progress (question_index, ran_ms, shown, abnormal_ends, mac, "
                   "test_id) VALUES (?, ?, ?, ?, ?, ?)"_s)
            && _file.execWith(query, _progressValues(record.testId, test));
    });
}

bool JournalDatabase::_forget(const QString &owner, std::optional<qint64> testId)
{
    {
        // The inner block destroys the query before the checkpoint, so that no statement of this
        // method is still open on the connection by then. Rows in the other tables follow the test
        // by cascade.
        QSqlQuery query(_file.database());
        if (!_file.prepared(query,
                testId ? u"DELETE FROM open_tests WHERE owner = ? AND test_id = ?"_s
                       : u"DELETE FROM open_tests WHERE owner = ?"_s))
            return false;
        query.addBindValue(owner);
        if (testId)
            query.addBindValue(*testId);
        if (!_file.exec(query))
            return false;
    }
    return _file.checkpoint();
}

std::optional<JournalDatabase::Stored> JournalDatabase::_read(const QString &owner)
{
    QSqlQuery query(_file.database());
    query.setForwardOnly(true);
    // The join makes a test without a progress row count as no test at all. The columns are read
    // by position below, so a new one is best added at the end.
    if (!_file.prepared(query,
            u"SELECT o.test_id, o.type, o.product_name, o.question_count, "
            "o.time_limit_seconds, o.opened_at_ms, o.sealed_test, p.question_index, p.ran_ms, "
            "p.abnormal_ends, p.shown, o.mac, p.mac "
            "FROM open_tests o JOIN progress p ON p.test_id = o.test_id WHERE o.owner = ?"_s))
        return std::nullopt;
    query.addBindValue(owner);
    if (!_file.exec(query))
        return std::nullopt;
    // next() returns false both when there is no row and when the read fails; only lastError()
    // tells them apart. A missing test is a normal result and is not noted as a failure.
    if (!query.next()) {
        if (query.lastError().type() != QSqlError::NoError)
            _file.noteFailure(query);
        return std::nullopt;
    }
    // Designated initializers must follow the order in which the members are declared, not that of
    // the SELECT, which is why columns 6 and 5, and 8 and 7, appear swapped. Everything is copied
    // out here because the same query is prepared again for the per-question rows.
    Stored stored { .record { .owner = owner,
                        .testId = query.value(0).toLongLong(),
                        .type = query.value(1).toString(),
                        .productName = query.value(2).toString(),
                        .questionCount = query.value(3).toLongLong(),
                        .timeLimitSeconds = query.value(4).toLongLong(),
                        .sealedTest = query.value(6).toByteArray(),
                        .openedAtMilliseconds = query.value(5).toLongLong(),
                        .ranMilliseconds = query.value(8).toLongLong(),
                        .index = query.value(7).toInt(),
                        .abnormalEnds = query.value(9).toInt() },
        .shown = query.value(10).toLongLong() != 0,
        .testMac = query.value(11).toByteArray(),
        .progressMac = query.value(12).toByteArray() };
    const qint64 testId = stored.record.testId;
    // Three passes fill the record and, under the same question ids, the MACs that _authentic
    // compares. If one pass fails the whole test is given up, so a caller never sees a record with
    // part of its answers.
    const bool read
        = _readQuestionRows(query,
              u"SELECT question_id, answer_id, mac FROM choices WHERE test_id = ?"_s, testId,
              [&stored](qint64 questionId, const QSqlQuery &row) {
                  stored.record.answers.insert(questionId, row.value(1).toLongLong());
                  stored.choiceMacs.insert(questionId, row.value(2).toByteArray());
              })
        && _readQuestionRows(query, u"SELECT question_id, mac FROM marks WHERE test_id = ?"_s,
            testId,
            [&stored](qint64 questionId, const QSqlQuery &row) {
                stored.record.marked.insert(questionId);
                stored.markMacs.insert(questionId, row.value(1).toByteArray());
            })
        && _readQuestionRows(query,
            u"SELECT question_id, spent_ms, mac FROM times_spent WHERE test_id = ?"_s, testId,
            [&stored](qint64 questionId, const QSqlQuery &row) {
                stored.record.spentMilliseconds.insert(questionId, row.value(1).toLongLong());
                stored.spentMacs.insert(questionId, row.value(2).toByteArray());
            });
    if (!read)
        return std::nullopt;
    return stored;
}

bool JournalDatabase::_readQuestionRows(QSqlQuery &query, const QString &sql, qint64 testId,
    const std::function<void(qint64, const QSqlQuery &)> &take)
{
    if (!_file.prepared(query, sql))
        return false;
    query.addBindValue(testId);
    if (!_file.exec(query))
        return false;
    // `take` gets the query standing on the current row and must copy what it needs, since the
    // next step moves it on. A test without such rows gives true with no call made.
    while (query.next())
        take(query.value(0).toLongLong(), query);
    if (query.lastError().type() != QSqlError::NoError) {
        _file.noteFailure(query);
        return false;
    }
    return true;
}

std::optional<JournalRecord> JournalDatabase::_verified(const QString &owner, const RowKey &rowKey)
{
    std::optional<JournalRecord> verified;
    // Read and signed in one transaction, so that nothing written between is signed unread.
    _file.inTransaction([this, &owner, &rowKey, &verified] {
        // Returning true with `verified` still empty means no test or rows that do not match:
        // nothing has been written, and find reports no test without recovering the file. A key
        // that signs unsigned rows skips the comparison.
        std::optional<Stored> stored = _read(owner);
        if (!stored || (!rowKey.signsUnsignedRows && !_authentic(*stored, rowKey.bytes)))
            return !_file.failed();
        JournalRecord &record = stored->record;
        // The entry must be this owner's, as it may be left from another owner of the same test
        // id. What is needed of it is copied into shownHere before the insert below, which may
        // move or overwrite the entry.
        const Signed *before = _signedTest(record.testId);
        const bool shownHere = before && before->owner == owner && before->shown;
        // A mark this run did not set was left by a run that ended while the test was shown.
        const bool endedWhileShown = stored->shown && !shownHere;
        // Raised only after _authentic, whose MAC covers the stored count. With shown = 1 and 2
        // abnormal ends left by an earlier run, the record gets 3 and the row is written back with
        // shown = 0, so a second find in this run still gives 3. If this run set the mark itself,
        // the count stays.
        record.abnormalEnds += endedWhileShown ? 1 : 0;
        const Signed test { .owner = owner,
            .key = rowKey.bytes,
            .index = record.index,
            .ranMilliseconds = record.ranMilliseconds,
            .shown = shownHere,
            .abnormalEnds = record.abnormalEnds };
        // _signAll writes the progress row among the others. Under a key that has already signed,
        // the row needs writing only when the count has changed; otherwise it already holds these
        // values.
        if (rowKey.signsUnsignedRows ? !_signAll(record, test)
                                     : endedWhileShown
                    && !_file.execWith(*_progress, _progressValues(record.testId, test)))
            return false;
        _signed.insert(record.testId, test);
        verified = std::move(record);
        return true;
    });
    // Asked again after the transaction, because `verified` is filled inside it and a failure may
    // come later than that.
    return _file.failed() ? std::nullopt : verified;
}

bool JournalDatabase::_authentic(const Stored &stored, const QByteArray &key)
{
    // One row that does not match rejects the whole test. The shown mark comes from `stored`,
    // since the record has no field for it.
    const JournalRecord &record = stored.record;
    if (!JournalRowMac::matches(JournalRowMac::ofTest(key, record), stored.testMac)
        || !JournalRowMac::matches(
            JournalRowMac::ofProgress(key, record.owner, record.testId, record.index,
                record.ranMilliseconds, stored.shown, record.abnormalEnds),
            stored.progressMac))
        return false;
    // The MAC is recomputed from the values read, under the question's own id, so an answer copied
    // to another question's row fails. value() gives an empty array for an id without a MAC, which
    // matches() refuses.
    for (auto choice = record.answers.cbegin(); choice != record.answers.cend(); ++choice) {
        if (!JournalRowMac::matches(JournalRowMac::ofChoice(key, record.owner, record.testId,
                                        choice.key(), choice.value()),
                stored.choiceMacs.value(choice.key())))
            return false;
    }
    for (const qint64 questionId : record.marked) {
        if (!JournalRowMac::matches(
                JournalRowMac::ofMark(key, record.owner, record.testId, questionId),
                stored.markMacs.value(questionId)))
            return false;
    }
    const QHash<qint64, qint64> &spent = record.spentMilliseconds;
    for (auto time = spent.cbegin(); time != spent.cend(); ++time) {
        if (!JournalRowMac::matches(JournalRowMac::ofTimeSpent(
                                        key, record.owner, record.testId, time.key(), time.value()),
                stored.spentMacs.value(time.key())))
            return false;
    }
    return true;
}

bool JournalDatabase::_signAll(const JournalRecord &record, const Signed &test)
{
    // Runs inside the transaction of _verified, so a failure halfway does not leave some rows
    // signed and others not. The MACs come from the record just read, and only the mac columns
    // change, except in the progress row, which is written whole from `test`.
    QSqlQuery query(_file.database());
    if (!_file.prepared(query, u"UPDATE open_tests SET mac = ? WHERE test_id = ?"_s)
        || !_file.execWith(query, { JournalRowMac::ofTest(test.key, record), record.testId })
        || !_file.execWith(*_progress, _progressValues(record.testId, test))
        || !_file.prepared(
            query, u"UPDATE choices SET mac = ? WHERE test_id = ? AND question_id = ?"_s))
        return false;
    // The query prepared above is run once per answer with new values; each later table prepares
    // it afresh. A table without rows for the test just passes through its loop.
    for (auto choice = record.answers.cbegin(); choice != record.answers.cend(); ++choice) {
        if (!_file.execWith(query,
                { JournalRowMac::ofChoice(
                      test.key, record.owner, record.testId, choice.key(), choice.value()),
                    record.testId, choice.key() }))
            return false;
    }
    if (!_file.prepared(query, u"UPDATE marks SET mac = ? WHERE test_id = ? AND question_id = ?"_s))
        return false;
    for (const qint64 questionId : record.marked) {
        if (!_file.execWith(query,
                { JournalRowMac::ofMark(test.key, record.owner, record.testId, questionId),
                    record.testId, questionId }))
            return false;
    }
    if (!_file.prepared(
            query, u"UPDATE times_spent SET mac = ? WHERE test_id = ? AND question_id = ?"_s))
        return false;
    const QHash<qint64, qint64> &spent = record.spentMilliseconds;
    for (auto time = spent.cbegin(); time != spent.cend(); ++time) {
        if (!_file.execWith(query,
                { JournalRowMac::ofTimeSpent(
                      test.key, record.owner, record.testId, time.key(), time.value()),
                    record.testId, time.key() }))
            return false;
    }
    return true;
}

JournalDatabase::Signed *JournalDatabase::_signedTest(qint64 testId)
{
    // The pointer leads into the hash and holds only until _signed is next changed. Callers use it
    // at once and do not keep it; null means that this run holds no key for the test.
    const auto found = _signed.find(testId);
    return found == _signed.end() ? nullptr : &*found;
}

// In the order of the _progress statement.
QVariantList JournalDatabase::_progressValues(qint64 testId, const Signed &test) const
{
    // The MAC is made from the same fields that are bound beside it, so the row and its signature
    // cannot drift apart. A field added to the row must go into both.
    return { test.index, test.ranMilliseconds, test.shown ? 1 : 0, test.abnormalEnds,
        JournalRowMac::ofProgress(test.key, test.owner, testId, test.index, test.ranMilliseconds,
            test.shown, test.abnormalEnds),
        testId };
}

void JournalDatabase::_writeProgress(qint64 testId, const Signed &test)
{
    _write(_progress, _progressValues(testId, test));
}

void JournalDatabase::_write(std::optional<QSqlQuery> &statement, const QVariantList &values)
{
    // usable() comes first because the release hook may have emptied the statement, and
    // dereferencing an empty optional is undefined. The caller is not told of a failure.
    if (usable() && !_file.execWith(*statement, values))
        _file.recover();
}
