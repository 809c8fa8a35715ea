#pragma once

#include "state/journal_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The HMAC-SHA256 that signs each row of the journal under its test's row key: over every field
// of the row, with the owner and the test it belongs to, so that a row edited by hand, or moved
// to another test or owner, no longer matches.
class JournalRowMac
{
public:
    JournalRowMac() = delete;

    // A row of open_tests: what the service said of the test, sealed.
    static QByteArray ofTest(const QByteArray &key, const JournalRecord &record);
    // A row of progress.
    static QByteArray ofProgress(const QByteArray &key, const QString &owner, qint64 testId,
        int index, qint64 ranMilliseconds, bool shown, int abnormalEnds);
    // A row of choices.
    static QByteArray ofChoice(const QByteArray &key, const QString &owner, qint64 testId,
        qint64 questionId, qint64 answerId);
    // A row of marks: the question is marked.
    static QByteArray ofMark(
        const QByteArray &key, const QString &owner, qint64 testId, qint64 questionId);
    // A row of times spent: the question's time on screen.
    static QByteArray ofTimeSpent(const QByteArray &key, const QString &owner, qint64 testId,
        qint64 questionId, qint64 milliseconds);
    // In constant time.
    static bool matches(QByteArrayView expected, QByteArrayView stored);
};
