#include "state/journal_database.h"

#include "state/journal_row_mac.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

const QString JournalDatabase::fileName = u"journal.sqlite"_s;

namespace {

constexpr int sqliteBusy = 5;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// The database file is written only between tests (a checkpoint when a test begins or ends, and
// at the start), so while a test runs only the WAL grows, and a copy of the files taken at any
// moment reads back as an earlier state. This bounds the WAL of a test that never ends.
constexpr int walPageLimit = 10000;

// Turning a fresh file to WAL while another connection turns it too: SQLite answers busy at once
// instead of waiting. Asked again this often, a little apart, before the journal is refused.
constexpr int walAttempts = 50;
constexpr std::chrono::milliseconds walRetryPause(10);

// What stands at one of the journal's paths.
enum class Found { Fine, Absent, Foreign, Refused };

// Opens without following a link and takes away what group and others may do (never gives
// anything, so a folder made read-only stays so). Only a directory or a regular file of our
// own, with no other name, is ours: anything else may be another program's, and is never
// changed.
Found checkPrivate(const QString &path, int flags, mode_t allowed)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(),
        flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    if (descriptor < 0) {
        switch (errno) {
        case ENOENT:
            return Found::Absent;
        case ELOOP:
        case EISDIR:
        case ENOTDIR:
        case ENXIO:
        case EWOULDBLOCK:
            return Found::Foreign;
        default:
            return Found::Refused;
        }
    }
    struct stat status
    {
    };
    Found found = Found::Refused;
    if (::fstat(descriptor, &status) == 0) {
        const bool directory = (flags & O_DIRECTORY) != 0;
        const bool kind
            = directory ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode) && status.st_nlink == 1;
        const mode_t mode = status.st_mode & 07777;
        if (!kind || status.st_uid != ::geteuid())
            found = Found::Foreign;
        else if ((mode & ~allowed) == 0 || ::fchmod(descriptor, mode & allowed) == 0)
            found = Found::Fine;
    }
    ::close(descriptor);
    return found;
}

bool present(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Renames the entry itself: a link is moved, never what it points to.
bool moveAside(const QString &from, const QString &to)
{
    return !present(from)
        || ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A null string binds as SQL NULL, which a NOT NULL column refuses: it is kept as "".
QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(u""_s) : QVariant(text);
}

QString connectionName()
{
    static std::atomic<int> made = 0;
    return u"veltora-journal-"_s + QString::number(++made);
}

} // namespace

JournalDatabase::JournalDatabase(QString folder)
    : _folder(std::move(folder))
    , _path(QDir(_folder).filePath(fileName))
    , _connection(connectionName())
{
    _applyOutcome(_start());
}

JournalDatabase::~JournalDatabase()
{
    // The program ends normally: no test is shown any more.
    for (auto test = _signed.begin(); test != _signed.end(); ++test) {
        if (std::exchange(test->shown, false))
            _writeProgress(test.key(), *test);
    }
    _close();
}

bool JournalDatabase::usable() const
{
    return _state == State::Ready;
}

void JournalDatabase::open(const JournalRecord &record, const QByteArray &rowKey)
{
    if (!usable())
        return;
    _signed.removeIf([&record](const auto &test) {
        return test.key() == record.testId || test.value().owner == record.owner;
    });
    const Signed test { .owner = record.owner,
        .key = rowKey,
        .index = record.index,
        .ranMilliseconds = record.ranMilliseconds };
    if (_openTest(record, test))
        _signed.insert(record.testId, test);
    else
        _recover();
}

void JournalDatabase::choose(qint64 testId, qint64 questionId, qint64 answerId)
{
    if (const Signed *test = _signedTest(testId))
        _write(_choose,
            { questionId, answerId,
                JournalRowMac::ofChoice(test->key, test->owner, testId, questionId, answerId),
                testId, test->owner });
}

void JournalDatabase::moveTo(qint64 testId, int index)
{
    if (Signed *test = _signedTest(testId)) {
        test->index = index;
        _writeProgress(testId, *test);
    }
}

void JournalDatabase::mark(qint64 testId, qint64 questionId, bool marked)
{
    if (const Signed *test = _signedTest(testId)) {
        if (marked)
            _write(_mark,
                { questionId, JournalRowMac::ofMark(test->key, test->owner, testId, questionId),
                    testId, test->owner });
        else
            _write(_unmark, { testId, questionId });
    }
}

void JournalDatabase::recordTimeRun(qint64 testId, qint64 milliseconds)
{
    if (Signed *test = _signedTest(testId)) {
        test->ranMilliseconds = milliseconds;
        _writeProgress(testId, *test);
    }
}

void JournalDatabase::show(qint64 testId, bool shown)
{
    if (Signed *test = _signedTest(testId)) {
        test->shown = shown;
        _writeProgress(testId, *test);
    }
}

void JournalDatabase::forget(const QString &owner, std::optional<qint64> testId)
{
    if (!usable())
        return;
    _signed.removeIf([&owner, testId](const auto &test) {
        return test.value().owner == owner && (!testId || test.key() == *testId);
    });
    if (!_forget(owner, testId))
        _recover();
}

std::optional<JournalRecord> JournalDatabase::find(
    const QString &owner, const std::optional<RowKey> &rowKey)
{
    if (!usable())
        return std::nullopt;
    _error = QSqlError();
    std::optional<JournalRecord> record;
    if (rowKey) {
        record = _verified(owner, *rowKey);
    } else {
        _inTransaction([this, &owner, &record] {
            if (std::optional<Stored> stored = _read(owner))
                record = std::move(stored->record);
            return !_error.isValid();
        });
    }
    if (_error.isValid()) {
        _recover();
        return std::nullopt;
    }
    return record;
}

JournalDatabase::State JournalDatabase::_start()
{
    _error = QSqlError();
    // A folder that is not our own (left by a run as another user) is refused, not moved.
    if (!QDir().mkpath(_folder)
        || checkPrivate(_folder, O_RDONLY | O_DIRECTORY, 0700) != Found::Fine)
        return State::Refused;
    // Made before SQLite opens it, so that it never exists with a wider mode; SQLite gives its
    // -wal and -shm files the same mode.
    for (const QString &path : { _path, _path + u"-wal"_s, _path + u"-shm"_s }) {
        switch (checkPrivate(path, path == _path ? O_RDWR | O_CREAT : O_RDWR, 0600)) {
        case Found::Fine:
        case Found::Absent:
            break;
        case Found::Foreign:
            return State::Damaged;
        case Found::Refused:
            return State::Refused;
        }
    }
    const State connected = _connect();
    return connected == State::Ready ? _prepare() : connected;
}

JournalDatabase::State JournalDatabase::_connect()
{
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, _connection);
    database.setDatabaseName(_path);
    if (database.open())
        return State::Ready;
    _error = database.lastError();
    return _failure();
}

JournalDatabase::State JournalDatabase::_prepare()
{
    QSqlQuery query(_database());
    // Asking for WAL is the first read of the file, where a file that is no database shows.
    if (!_turnToWal(query))
        return _failure();
    if (!query.next() || query.value(0).toString() != u"wal"_s)
        return State::Refused;
    // FULL syncs the WAL at every commit: a choice once committed outlives a power cut.
    if (!_exec(u"PRAGMA synchronous = FULL"_s) || !_exec(u"PRAGMA foreign_keys = ON"_s)
        || !_exec(u"PRAGMA wal_autocheckpoint = %1"_s.arg(walPageLimit))
        || !_exec(query, u"PRAGMA user_version"_s) || !query.next())
        return _failure();
    const int version = query.value(0).toInt();
    // A newer program's journal is set aside rather than misread.
    if (version > schemaVersion)
        return State::Damaged;
    if (!_exec(query, u"PRAGMA quick_check"_s))
        return _failure();
    if (!query.next() || query.value(0).toString() != u"ok"_s)
        return State::Damaged;
    query.finish();
    if ((version < schemaVersion && !_bringSchemaUp()) || !_checkpoint())
        return _failure();
    _choose.emplace(_database());
    _progress.emplace(_database());
    _mark.emplace(_database());
    _unmark.emplace(_database());
    const bool prepared = _prepared(*_choose,
                              u"INSERT INTO choices (test_id, question_id, answer_id, mac) "
                              "SELECT test_id, ?, ?, ? FROM open_tests "
                              "WHERE test_id = ? AND owner = ? "
                              "ON CONFLICT (test_id, question_id) "
                              "DO UPDATE SET answer_id = excluded.answer_id, mac = excluded.mac"_s)
        && _prepared(*_progress,
            u"UPDATE progress SET question_index = ?, ran_ms = ?, shown = ?, abnormal_ends = ?, "
            "mac = ? WHERE test_id = ?"_s)
        && _prepared(*_mark,
            u"INSERT INTO marks (test_id, question_id, mac) "
            "SELECT test_id, ?, ? FROM open_tests WHERE test_id = ? AND owner = ? "
            "ON CONFLICT (test_id, question_id) DO UPDATE SET mac = excluded.mac"_s)
        && _prepared(*_unmark, u"DELETE FROM marks WHERE test_id = ? AND question_id = ?"_s);
    return prepared ? State::Ready : _failure();
}

// The version is read again under the write lock: another connection on the file (another
// run, such as a build against a loopback service, started at the same moment) may have made or
// upgraded the schema since it was first read.
bool JournalDatabase::_bringSchemaUp()
{
    return _inTransaction([this] {
        QSqlQuery query(_database());
        if (!_exec(query, u"PRAGMA user_version"_s) || !query.next())
            return false;
        const int version = query.value(0).toInt();
        query.finish();
        return version == 0 ? _createSchema() : version >= schemaVersion || _upgrade(version);
    });
}

bool JournalDatabase::_turnToWal(QSqlQuery &query)
{
    for (int attempt = 1;; ++attempt) {
        if (_exec(query, u"PRAGMA journal_mode = WAL"_s))
            return true;
        if ((_error.nativeErrorCode().toInt() & 0xff) != sqliteBusy || attempt == walAttempts)
            return false;
        // Lets go of the read lock, which is what the other connection waits for.
        query.finish();
        std::this_thread::sleep_for(walRetryPause);
    }
}

bool JournalDatabase::_createSchema()
{
    return _exec(u"CREATE TABLE open_tests ("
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
        && _exec(u"CREATE TABLE progress ("
                 "test_id INTEGER PRIMARY KEY "
                 "REFERENCES open_tests (test_id) ON DELETE CASCADE, "
                 "question_index INTEGER NOT NULL, "
                 "ran_ms INTEGER NOT NULL, "
                 "shown INTEGER NOT NULL DEFAULT 0, "
                 "abnormal_ends INTEGER NOT NULL DEFAULT 0, "
                 "mac BLOB NOT NULL)"_s)
        && _exec(u"CREATE TABLE choices ("
                 "test_id INTEGER NOT NULL "
                 "REFERENCES open_tests (test_id) ON DELETE CASCADE, "
                 "question_id INTEGER NOT NULL, "
                 "answer_id INTEGER NOT NULL, "
                 "mac BLOB NOT NULL, "
                 "PRIMARY KEY (test_id, question_id)) WITHOUT ROWID"_s)
        && _createMarks() && _exec(u"PRAGMA user_version = %1"_s.arg(schemaVersion));
}

bool JournalDatabase::_createMarks()
{
    return _exec(u"CREATE TABLE marks ("
                 "test_id INTEGER NOT NULL "
                 "REFERENCES open_tests (test_id) ON DELETE CASCADE, "
                 "question_id INTEGER NOT NULL, "
                 "mac BLOB NOT NULL, "
                 "PRIMARY KEY (test_id, question_id)) WITHOUT ROWID"_s);
}

// Rows from before version 3 have no MAC (an empty one, which matches nothing): only a key that
// signs unsigned rows takes them up. A test kept before version 4 has no marks.
bool JournalDatabase::_upgrade(int version)
{
    return (version >= 2
               || (_exec(u"ALTER TABLE progress ADD COLUMN shown INTEGER NOT NULL DEFAULT 0"_s)
                   && _exec(u"ALTER TABLE progress "
                            "ADD COLUMN abnormal_ends INTEGER NOT NULL DEFAULT 0"_s)))
        && (version >= 3
            // The program before counted a mark still set at its start as an abnormal end.
            || (_exec(u"UPDATE progress SET abnormal_ends = abnormal_ends + 1, shown = 0 "
                      "WHERE shown = 1"_s)
                && _exec(u"ALTER TABLE open_tests ADD COLUMN mac BLOB NOT NULL DEFAULT x''"_s)
                && _exec(u"ALTER TABLE progress ADD COLUMN mac BLOB NOT NULL DEFAULT x''"_s)
                && _exec(u"ALTER TABLE choices ADD COLUMN mac BLOB NOT NULL DEFAULT x''"_s)))
        && _createMarks() && _exec(u"PRAGMA user_version = %1"_s.arg(schemaVersion));
}

bool JournalDatabase::_checkpoint()
{
    return _exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
}

bool JournalDatabase::_openTest(const JournalRecord &record, const Signed &test)
{
    return _checkpoint() && _inTransaction([this, &record, &test] {
        QSqlQuery query(_database());
        if (!_prepared(query, u"DELETE FROM open_tests WHERE owner = ? OR test_id = ?"_s))
            return false;
        query.addBindValue(record.owner);
        query.addBindValue(record.testId);
        if (!_exec(query)
            || !_prepared(query,
                u"INSERT INTO open_tests (owner, test_id, type, product_name, question_count, "
                "time_limit_seconds, opened_at_ms, sealed_test, mac) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s)
            || !_execWith(query,
                { record.owner, record.testId, textValue(record.type),
                    textValue(record.productName), record.questionCount, record.timeLimitSeconds,
                    record.openedAtMilliseconds, record.sealedTest,
                    JournalRowMac::ofTest(test.key, record) }))
            return false;
        return _prepared(query,
                   u"INSERT INTO progress (question_index, ran_ms, shown, abnormal_ends, mac, "
                   "test_id) VALUES (?, ?, ?, ?, ?, ?)"_s)
            && _execWith(query, _progressValues(record.testId, test));
    });
}

bool JournalDatabase::_forget(const QString &owner, std::optional<qint64> testId)
{
    {
        QSqlQuery query(_database());
        if (!_prepared(query,
                testId ? u"DELETE FROM open_tests WHERE owner = ? AND test_id = ?"_s
                       : u"DELETE FROM open_tests WHERE owner = ?"_s))
            return false;
        query.addBindValue(owner);
        if (testId)
            query.addBindValue(*testId);
        if (!_exec(query))
            return false;
    }
    return _checkpoint();
}

std::optional<JournalDatabase::Stored> JournalDatabase::_read(const QString &owner)
{
    QSqlQuery query(_database());
    query.setForwardOnly(true);
    if (!_prepared(query,
            u"SELECT o.test_id, o.type, o.product_name, o.question_count, "
            "o.time_limit_seconds, o.opened_at_ms, o.sealed_test, p.question_index, p.ran_ms, "
            "p.abnormal_ends, p.shown, o.mac, p.mac "
            "FROM open_tests o JOIN progress p ON p.test_id = o.test_id WHERE o.owner = ?"_s))
        return std::nullopt;
    query.addBindValue(owner);
    if (!_exec(query))
        return std::nullopt;
    if (!query.next()) {
        if (query.lastError().type() != QSqlError::NoError)
            _failed(query);
        return std::nullopt;
    }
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
    if (!_prepared(query, u"SELECT question_id, answer_id, mac FROM choices WHERE test_id = ?"_s))
        return std::nullopt;
    query.addBindValue(stored.record.testId);
    if (!_exec(query))
        return std::nullopt;
    while (query.next()) {
        const qint64 questionId = query.value(0).toLongLong();
        stored.record.answers.insert(questionId, query.value(1).toLongLong());
        stored.choiceMacs.insert(questionId, query.value(2).toByteArray());
    }
    if (query.lastError().type() != QSqlError::NoError) {
        _failed(query);
        return std::nullopt;
    }
    if (!_prepared(query, u"SELECT question_id, mac FROM marks WHERE test_id = ?"_s))
        return std::nullopt;
    query.addBindValue(stored.record.testId);
    if (!_exec(query))
        return std::nullopt;
    while (query.next()) {
        const qint64 questionId = query.value(0).toLongLong();
        stored.record.marked.insert(questionId);
        stored.markMacs.insert(questionId, query.value(1).toByteArray());
    }
    if (query.lastError().type() != QSqlError::NoError) {
        _failed(query);
        return std::nullopt;
    }
    return stored;
}

std::optional<JournalRecord> JournalDatabase::_verified(const QString &owner, const RowKey &rowKey)
{
    std::optional<JournalRecord> verified;
    // Read and signed in one transaction, so that nothing written between is signed unread.
    _inTransaction([this, &owner, &rowKey, &verified] {
        std::optional<Stored> stored = _read(owner);
        if (!stored || (!rowKey.signsUnsignedRows && !_authentic(*stored, rowKey.bytes)))
            return !_error.isValid();
        JournalRecord &record = stored->record;
        const Signed *before = _signedTest(record.testId);
        const bool shownHere = before && before->owner == owner && before->shown;
        // A mark this run did not set was left by a run that ended while the test was shown.
        const bool endedWhileShown = stored->shown && !shownHere;
        record.abnormalEnds += endedWhileShown ? 1 : 0;
        const Signed test { .owner = owner,
            .key = rowKey.bytes,
            .index = record.index,
            .ranMilliseconds = record.ranMilliseconds,
            .shown = shownHere,
            .abnormalEnds = record.abnormalEnds };
        if (rowKey.signsUnsignedRows
                ? !_signAll(record, test)
                : endedWhileShown && !_execWith(*_progress, _progressValues(record.testId, test)))
            return false;
        _signed.insert(record.testId, test);
        verified = std::move(record);
        return true;
    });
    return _error.isValid() ? std::nullopt : verified;
}

bool JournalDatabase::_authentic(const Stored &stored, const QByteArray &key)
{
    const JournalRecord &record = stored.record;
    if (!JournalRowMac::matches(JournalRowMac::ofTest(key, record), stored.testMac)
        || !JournalRowMac::matches(
            JournalRowMac::ofProgress(key, record.owner, record.testId, record.index,
                record.ranMilliseconds, stored.shown, record.abnormalEnds),
            stored.progressMac))
        return false;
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
    return true;
}

bool JournalDatabase::_signAll(const JournalRecord &record, const Signed &test)
{
    QSqlQuery query(_database());
    if (!_prepared(query, u"UPDATE open_tests SET mac = ? WHERE test_id = ?"_s)
        || !_execWith(query, { JournalRowMac::ofTest(test.key, record), record.testId })
        || !_execWith(*_progress, _progressValues(record.testId, test))
        || !_prepared(query, u"UPDATE choices SET mac = ? WHERE test_id = ? AND question_id = ?"_s))
        return false;
    for (auto choice = record.answers.cbegin(); choice != record.answers.cend(); ++choice) {
        if (!_execWith(query,
                { JournalRowMac::ofChoice(
                      test.key, record.owner, record.testId, choice.key(), choice.value()),
                    record.testId, choice.key() }))
            return false;
    }
    if (!_prepared(query, u"UPDATE marks SET mac = ? WHERE test_id = ? AND question_id = ?"_s))
        return false;
    for (const qint64 questionId : record.marked) {
        if (!_execWith(query,
                { JournalRowMac::ofMark(test.key, record.owner, record.testId, questionId),
                    record.testId, questionId }))
            return false;
    }
    return true;
}

JournalDatabase::Signed *JournalDatabase::_signedTest(qint64 testId)
{
    const auto found = _signed.find(testId);
    return found == _signed.end() ? nullptr : &*found;
}

// In the order of the _progress statement.
QVariantList JournalDatabase::_progressValues(qint64 testId, const Signed &test) const
{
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
    if (usable() && !_execWith(*statement, values))
        _recover();
}

bool JournalDatabase::_execWith(QSqlQuery &query, const QVariantList &values)
{
    for (int at = 0; at < values.size(); ++at)
        query.bindValue(at, values[at]);
    return _exec(query);
}

bool JournalDatabase::_prepared(QSqlQuery &query, const QString &statement)
{
    return query.prepare(statement) || _failed(query);
}

bool JournalDatabase::_exec(QSqlQuery &query)
{
    return query.exec() || _failed(query);
}

bool JournalDatabase::_exec(QSqlQuery &query, const QString &statement)
{
    return query.exec(statement) || _failed(query);
}

bool JournalDatabase::_exec(const QString &statement)
{
    QSqlQuery query(_database());
    return _exec(query, statement);
}

bool JournalDatabase::_failed(const QSqlQuery &query)
{
    _error = query.lastError();
    return false;
}

bool JournalDatabase::_inTransaction(const std::function<bool()> &work)
{
    // IMMEDIATE takes the write lock at once, where a second connection waits its turn.
    if (!_exec(u"BEGIN IMMEDIATE"_s))
        return false;
    if (work() && _exec(u"COMMIT"_s))
        return true;
    QSqlQuery rollback(_database());
    rollback.exec(u"ROLLBACK"_s);
    return false;
}

JournalDatabase::State JournalDatabase::_failure() const
{
    const int code = _error.nativeErrorCode().toInt() & 0xff;
    return code == sqliteCorrupt || code == sqliteNotADatabase ? State::Damaged : State::Refused;
}

void JournalDatabase::_recover()
{
    _applyOutcome(_failure());
}

void JournalDatabase::_applyOutcome(State outcome)
{
    _state = outcome == State::Damaged && _setAside() ? _start() : outcome;
    if (_state != State::Ready) {
        _close();
        _state = State::Refused;
    }
}

// Renames the file with its WAL and shared memory, so that nothing of them is lost and the
// WAL is never read against a fresh file.
bool JournalDatabase::_setAside()
{
    _close();
    const QString aside = _path + u".damaged-"_s
        + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmsszzz"_s);
    return moveAside(_path, aside) && moveAside(_path + u"-wal"_s, aside + u"-wal"_s)
        && moveAside(_path + u"-shm"_s, aside + u"-shm"_s);
}

void JournalDatabase::_close()
{
    _choose.reset();
    _progress.reset();
    _mark.reset();
    _unmark.reset();
    if (!QSqlDatabase::contains(_connection))
        return;
    _database().close();
    QSqlDatabase::removeDatabase(_connection);
}

QSqlDatabase JournalDatabase::_database() const
{
    return QSqlDatabase::database(_connection, false);
}
