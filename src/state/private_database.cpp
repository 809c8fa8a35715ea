#include "state/private_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int sqliteBusy = 5;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// The database file is written only at checkpoints its user asks for (the journal's when a test
// begins or ends, and at the start), so between them only the WAL grows, and a copy of the files
// taken at any moment reads back as an earlier state. This bounds the WAL in between.
constexpr int walPageLimit = 10000;

// Turning a fresh file to WAL while another connection turns it too: SQLite answers busy at once
// instead of waiting. Asked again this often, a little apart, before the file is refused.
constexpr int walAttempts = 50;
constexpr std::chrono::milliseconds walRetryPause(10);

// What stands at one of the file's paths.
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

QString connectionName()
{
    static std::atomic<int> made = 0;
    return u"veltora-state-"_s + QString::number(++made);
}

} // namespace

PrivateDatabase::PrivateDatabase(QString folder, const QString &fileName, Tables tables)
    : _folder(std::move(folder))
    , _path(QDir(_folder).filePath(fileName))
    , _connection(connectionName())
    , _tables(std::move(tables))
{
}

PrivateDatabase::~PrivateDatabase()
{
    _close();
}

void PrivateDatabase::open()
{
    _applyOutcome(_start());
}

bool PrivateDatabase::usable() const
{
    return _state == State::Ready;
}

bool PrivateDatabase::failed() const
{
    return _error.isValid();
}

void PrivateDatabase::clearFailure()
{
    _error = QSqlError();
}

PrivateDatabase::State PrivateDatabase::_start()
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

PrivateDatabase::State PrivateDatabase::_connect()
{
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, _connection);
    database.setDatabaseName(_path);
    if (database.open())
        return State::Ready;
    _error = database.lastError();
    return _failure();
}

PrivateDatabase::State PrivateDatabase::_prepare()
{
    QSqlQuery query(database());
    // Asking for WAL is the first read of the file, where a file that is no database shows.
    if (!_turnToWal(query))
        return _failure();
    if (!query.next() || query.value(0).toString() != u"wal"_s)
        return State::Refused;
    // FULL syncs the WAL at every commit: a choice once committed outlives a power cut.
    if (!exec(u"PRAGMA synchronous = FULL"_s) || !exec(u"PRAGMA foreign_keys = ON"_s)
        || !exec(u"PRAGMA wal_autocheckpoint = %1"_s.arg(walPageLimit))
        || !exec(query, u"PRAGMA user_version"_s) || !query.next())
        return _failure();
    const int version = query.value(0).toInt();
    // A newer program's file is set aside rather than misread.
    if (version > _tables.version)
        return State::Damaged;
    if (!exec(query, u"PRAGMA quick_check"_s))
        return _failure();
    if (!query.next() || query.value(0).toString() != u"ok"_s)
        return State::Damaged;
    query.finish();
    if ((version < _tables.version && !_bringSchemaUp()) || !checkpoint())
        return _failure();
    return _tables.prepare() ? State::Ready : _failure();
}

// The version is read again under the write lock: another connection on the file (another
// run, such as a build against a loopback service, started at the same moment) may have made or
// upgraded the schema since it was first read.
bool PrivateDatabase::_bringSchemaUp()
{
    return inTransaction([this] {
        QSqlQuery query(database());
        if (!exec(query, u"PRAGMA user_version"_s) || !query.next())
            return false;
        const int version = query.value(0).toInt();
        query.finish();
        return version == 0 ? _tables.create()
                            : version >= _tables.version || _tables.upgrade(version);
    });
}

bool PrivateDatabase::_turnToWal(QSqlQuery &query)
{
    for (int attempt = 1;; ++attempt) {
        if (exec(query, u"PRAGMA journal_mode = WAL"_s))
            return true;
        if ((_error.nativeErrorCode().toInt() & 0xff) != sqliteBusy || attempt == walAttempts)
            return false;
        // Lets go of the read lock, which is what the other connection waits for.
        query.finish();
        std::this_thread::sleep_for(walRetryPause);
    }
}

bool PrivateDatabase::checkpoint()
{
    return exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
}

bool PrivateDatabase::execWith(QSqlQuery &query, const QVariantList &values)
{
    for (int at = 0; at < values.size(); ++at)
        query.bindValue(at, values[at]);
    return exec(query);
}

bool PrivateDatabase::prepared(QSqlQuery &query, const QString &statement)
{
    return query.prepare(statement) || noteFailure(query);
}

bool PrivateDatabase::exec(QSqlQuery &query)
{
    return query.exec() || noteFailure(query);
}

bool PrivateDatabase::exec(QSqlQuery &query, const QString &statement)
{
    return query.exec(statement) || noteFailure(query);
}

bool PrivateDatabase::exec(const QString &statement)
{
    QSqlQuery query(database());
    return exec(query, statement);
}

bool PrivateDatabase::noteFailure(const QSqlQuery &query)
{
    _error = query.lastError();
    return false;
}

bool PrivateDatabase::inTransaction(const std::function<bool()> &work)
{
    // IMMEDIATE takes the write lock at once, where a second connection waits its turn.
    if (!exec(u"BEGIN IMMEDIATE"_s))
        return false;
    if (work() && exec(u"COMMIT"_s))
        return true;
    QSqlQuery rollback(database());
    rollback.exec(u"ROLLBACK"_s);
    return false;
}

PrivateDatabase::State PrivateDatabase::_failure() const
{
    const int code = _error.nativeErrorCode().toInt() & 0xff;
    return code == sqliteCorrupt || code == sqliteNotADatabase ? State::Damaged : State::Refused;
}

void PrivateDatabase::recover()
{
    _applyOutcome(_failure());
}

void PrivateDatabase::_applyOutcome(State outcome)
{
    _state = outcome == State::Damaged && _setAside() ? _start() : outcome;
    if (_state != State::Ready) {
        _close();
        _state = State::Refused;
    }
}

// Renames the file with its WAL and shared memory, so that nothing of them is lost and the
// WAL is never read against a fresh file.
bool PrivateDatabase::_setAside()
{
    _close();
    const QString aside = _path + u".damaged-"_s
        + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmsszzz"_s);
    return moveAside(_path, aside) && moveAside(_path + u"-wal"_s, aside + u"-wal"_s)
        && moveAside(_path + u"-shm"_s, aside + u"-shm"_s);
}

void PrivateDatabase::_close()
{
    if (_tables.release)
        _tables.release();
    if (!QSqlDatabase::contains(_connection))
        return;
    database().close();
    QSqlDatabase::removeDatabase(_connection);
}

QSqlDatabase PrivateDatabase::database() const
{
    return QSqlDatabase::database(_connection, false);
}
