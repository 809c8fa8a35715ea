#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

// One owner's open test as the journal keeps it: what the service said of it, sealed, and how
// far the run has come.
struct JournalRecord
{
    QString owner;
    qint64 testId = 0;
    QString type;
    QString productName;
    qint64 questionCount = 0;
    qint64 timeLimitSeconds = 0;
    QByteArray sealedTest;
    qint64 openedAtMilliseconds = 0; // UTC
    qint64 ranMilliseconds = 0;
    int index = 0;
    // How many runs of the program ended abnormally while the test was shown.
    int abnormalEnds = 0;
    QHash<qint64, qint64> answers; // question id -> answer id
    QSet<qint64> marked; // ids of the questions marked for later
    QHash<qint64, qint64> spentMilliseconds; // question id -> time on screen
};

// The key a test's journal rows are signed under (a random key of the test's own, kept beside
// the key that seals it). A test kept before rows were signed has none: a fresh key then takes
// its rows as they stand, once, and signs them.
struct RowKey
{
    QByteArray bytes;
    bool signsUnsignedRows = false;
};
