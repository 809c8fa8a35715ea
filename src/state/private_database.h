#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

// One SQLite file of the program's own state, used from the one thread that opened it: WAL,
// every commit synced, its schema versioned. Only a folder and files of the user's own are used
// (0700, 0600, opened without following links): a link, or anything else in a file's place, is
// set aside. A file it cannot read (damaged, or of a newer schema) is set aside with its WAL
// (`<file>.damaged-<time>`) and a fresh one begun; once the disk refuses, it is unusable.
class PrivateDatabase
{
public:
    // What the file's user does at the file's turning points. `create` makes the schema in a
    // fresh file, `upgrade` brings it from an older version (both within a transaction, and set
    // the version); `prepare` readies the user's statements once the file is open, `release`
    // lets go of them before it closes.
    struct Tables
    {
        int version = 0;
        std::function<bool()> create;
        std::function<bool(int from)> upgrade;
        std::function<bool()> prepare;
        std::function<void()> release;
    };

    PrivateDatabase(QString folder, const QString &fileName, Tables tables);
    ~PrivateDatabase();
    PrivateDatabase(const PrivateDatabase &) = delete;
    PrivateDatabase &operator=(const PrivateDatabase &) = delete;

    // Opens the file, or sets it aside and begins afresh; for the user's constructor, once its
    // statements can be prepared.
    void open();
    bool usable() const;
    QSqlDatabase database() const;

    // Each notes a failure for failed() and is false.
    bool prepared(QSqlQuery &query, const QString &statement);
    bool execWith(QSqlQuery &query, const QVariantList &values);
    bool exec(QSqlQuery &query);
    bool exec(QSqlQuery &query, const QString &statement);
    bool exec(const QString &statement);
    bool noteFailure(const QSqlQuery &query);
    // The work in one IMMEDIATE transaction, committed when it is true, else rolled back.
    bool inTransaction(const std::function<bool()> &work);
    bool checkpoint();
    bool failed() const;
    void clearFailure();
    // After a failed call: a damaged file is set aside and a fresh one begun; anything else
    // leaves it unusable.
    void recover();

private:
    enum class State { Ready, Damaged, Refused };

    State _start();
    State _connect();
    State _prepare();
    // Asks for WAL again while another connection, turning the file at the same moment, has it.
    bool _turnToWal(QSqlQuery &query);
    // Within a transaction, to the current version, from whatever version the file has then.
    bool _bringSchemaUp();
    State _failure() const;
    // Takes the outcome of a start or a failed call: damaged is set aside and begun afresh
    // once; whatever is not ready then is refused.
    void _applyOutcome(State outcome);
    bool _setAside();
    void _close();

    QString _folder;
    QString _path;
    QString _connection;
    Tables _tables;
    State _state = State::Refused;
    QSqlError _error;
};
