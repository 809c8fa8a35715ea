/*
 * Keeps started tests and results in one SQLite file through Qt's SQL classes. The constructor
 * prepares the folder, file, connection and tables; after that the object holds only the
 * connection's name, and its methods look the connection up by it. The helpers at the top flatten
 * lists and moments into text and integers for a row and rebuild them on reading. Writes go
 * through _exec(), which throws StoreError when the database refuses.
 */
#include "service_store.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const QString fileName = QStringLiteral("service.sqlite");
// Written into the file's user_version by samplesAdded(). A higher number here makes
// needsSamples() true again for files marked with a lower one.
constexpr int samplesVersion = 1;

// Ids 3, 7 and 12 become "3,7,12", and splitIds() gives them back in the same order.
QString joinedIds(const QList<qint64> &ids)
{
    QStringList parts;
    for (const qint64 id : ids)
        parts.append(QString::number(id));
    return parts.join(u',');
}

QList<qint64> splitIds(const QString &text)
{
    QList<qint64> ids;
    // Without SkipEmptyParts an empty text would give one empty part, and so an id 0.
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts))
        ids.append(part.toLongLong());
    return ids;
}

// Each answer as [questionId, answerId or null].
QString answersText(const QList<GivenAnswer> &answers)
{
    QJsonArray array;
    for (const GivenAnswer &answer : answers)
        array.append(QJsonArray {
            answer.questionId, answer.answerId ? QJsonValue(*answer.answerId) : QJsonValue() });
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Reverse of answersText(): "[[12,5],[13,null]]" gives answer 5 to question 12 and leaves question
// 13 unanswered. Text that is not a JSON array gives an empty list.
QList<GivenAnswer> readAnswers(const QString &text)
{
    QList<GivenAnswer> answers;
    for (const QJsonValue value : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QJsonArray pair = value.toArray();
        answers.append({ pair.at(0).toInteger(),
            pair.at(1).isNull() ? std::nullopt : std::optional(pair.at(1).toInteger()) });
    }
    return answers;
}

qint64 milliseconds(const QDateTime &moment)
{
    return moment.toMSecsSinceEpoch();
}

// Comes back in UTC whatever zone the moment had when it was kept; the instant is the same.
QDateTime moment(const QVariant &milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::UTC);
}

} // namespace

StoreError::StoreError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString ServiceStore::defaultFolder()
{
    // A variable that is set but empty counts as unset, since both read as an empty text.
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base
        = stateHome.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/state") : stateHome;
    return base + QStringLiteral("/veltora-service");
}

// Each step needs the one before: the folder, then the file with its permissions, then the
// connection, then the tables. The connection's name is fixed, so a second ServiceStore alive in
// the same process would replace the first one's connection.
ServiceStore::ServiceStore(const QString &folder)
    : _connection(QStringLiteral("service-store"))
{
    if (!QDir().mkpath(folder))
        throw StoreError("cannot make the data folder " + folder);
    // Also applies to a folder that was there already, so one named with --data-dir is narrowed to
    // its owner too.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = QDir(folder).filePath(fileName);
    // Made before SQLite opens it, so that it never exists with a wider mode; its WAL takes
    // the same.
    QFile file(path);
    // ReadWrite makes a missing file and leaves the content of an existing one alone.
    if (!file.open(QIODevice::ReadWrite))
        throw StoreError("cannot open " + path);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.close();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _connection);
    database.setDatabaseName(path);
    if (!database.open())
        throw StoreError("cannot open " + path + ": " + database.lastError().text());
    _exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // Does nothing when the table is there, so a column added here does not reach existing files.
    // keep() inserts by position: the number and order of these columns must match its values.
    _exec(QStringLiteral("CREATE TABLE IF NOT EXISTS started_tests (test_id INTEGER PRIMARY "
                         "KEY, user_id INTEGER NOT NULL, product_id INTEGER NOT NULL, type TEXT "
                         "NOT NULL, attempt_token TEXT NOT NULL, question_ids TEXT NOT NULL, "
                         "started_at INTEGER NOT NULL, max_time_seconds INTEGER NOT NULL, "
                         "handed_in INTEGER NOT NULL)"));
    // There is no column for `listed`: ResultBook hands over only listed results, and results()
    // sets it to true on reading.
    _exec(QStringLiteral("CREATE TABLE IF NOT EXISTS results (user_test_id INTEGER PRIMARY KEY, "
                         "user_id INTEGER NOT NULL, product_id INTEGER NOT NULL, site_id INTEGER "
                         "NOT NULL, type TEXT NOT NULL, date INTEGER NOT NULL, duration_seconds "
                         "INTEGER NOT NULL, answers TEXT NOT NULL)"));
}

ServiceStore::~ServiceStore()
{
    // The false stops the lookup from opening the connection again. The handle is a temporary,
    // gone before removeDatabase(), which wants no handle still in use.
    QSqlDatabase::database(_connection, false).close();
    QSqlDatabase::removeDatabase(_connection);
}

bool ServiceStore::needsSamples() const
{
    QSqlQuery query(QSqlDatabase::database(_connection));
    query.exec(QStringLiteral("PRAGMA user_version"));
    // A new SQLite file has user_version 0, below 1, so it wants the samples; after samplesAdded()
    // it holds 1 and does not.
    return !query.next() || query.value(0).toInt() < samplesVersion;
}

void ServiceStore::samplesAdded()
{
    _exec(QStringLiteral("PRAGMA user_version=%1").arg(samplesVersion));
}

QList<StartedTestRecord> ServiceStore::startedTests() const
{
    QSqlQuery query(QSqlDatabase::database(_connection));
    query.exec(QStringLiteral("SELECT test_id, user_id, product_id, type, attempt_token, "
                              "question_ids, started_at, max_time_seconds, handed_in FROM "
                              "started_tests"));
    QList<StartedTestRecord> tests;
    // Filled by position: the order of the selected columns has to follow the fields of
    // StartedTestRecord.
    while (query.next())
        tests.append({ query.value(0).toLongLong(), query.value(1).toLongLong(),
            query.value(2).toLongLong(), query.value(3).toString(), query.value(4).toString(),
            splitIds(query.value(5).toString()), moment(query.value(6)),
            query.value(7).toLongLong(), query.value(8).toBool() });
    return tests;
}

void ServiceStore::keep(const StartedTestRecord &test)
{
    // REPLACE overwrites the row with the same test_id, so keeping a changed test again updates
    // it.
    _exec(QStringLiteral("INSERT OR REPLACE INTO started_tests VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { test.testId, test.userId, test.productId, test.type, test.attemptToken,
            joinedIds(test.questionIds), milliseconds(test.startedAt), test.maxTimeSeconds,
            test.handedIn });
}

QList<StoredResult> ServiceStore::results() const
{
    QSqlQuery query(QSqlDatabase::database(_connection));
    query.exec(QStringLiteral("SELECT user_test_id, user_id, product_id, site_id, type, date, "
                              "duration_seconds, answers FROM results"));
    QList<StoredResult> results;
    while (query.next())
        results.append(
            { query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                query.value(3).toLongLong(), query.value(4).toString(), moment(query.value(5)),
                query.value(6).toLongLong(), readAnswers(query.value(7).toString()), true });
    return results;
}

void ServiceStore::keep(const StoredResult &result)
{
    _exec(QStringLiteral("INSERT OR REPLACE INTO results VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        { result.userTestId, result.userId, result.productId, result.siteId, result.type,
            milliseconds(result.date), result.durationSeconds, answersText(result.answers) });
}

void ServiceStore::forgetResult(qint64 userTestId)
{
    // An id without a row deletes nothing and is no error.
    _exec(QStringLiteral("DELETE FROM results WHERE user_test_id = ?"), { userTestId });
}

// Binds the values to the question marks in list order, so their number must match. A StoreError
// thrown while a request is handled becomes a 500 in StandInService::_reply().
void ServiceStore::_exec(const QString &statement, const QVariantList &values) const
{
    QSqlQuery query(QSqlDatabase::database(_connection));
    if (!query.prepare(statement))
        throw StoreError(query.lastError().text());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw StoreError(query.lastError().text());
}
