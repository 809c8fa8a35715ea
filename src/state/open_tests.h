#pragma once

#include "api/practice_records.h"
#include "state/test_journal.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <veltora/build_settings.h>

#include <qcoro/qcorotask.h>

#include <optional>

class CredentialStore;

// An open test as it was kept: what a quiz needs to take it up again.
struct KeptTest
{
    StartedTest test; // with its questions, readable again
    QString productName;
    QHash<qint64, qint64> answers; // question id -> answer id
    QSet<qint64> marked; // ids of the questions marked for later
    QHash<qint64, qint64> spentMilliseconds; // question id -> time on screen
    int index = 0; // the current question
    QDateTime openedAt; // wall clock, UTC, when the run opened
    qint64 ranMilliseconds = 0; // the time it had run at the last save
    // Runs of the program that ended abnormally while it was shown: past one, it is not taken
    // up again, lest it end the program each time.
    int abnormalEnds = 0;
};

// The time a kept run has run by `now`: by the wall clock since it opened, never less than it
// had at its last save (a wall clock set back tells less).
qint64 timeRunBy(const KeptTest &kept, const QDateTime &now);

// Keeps the open test of each owner (an account on a site) on disk while it is taken, so that
// a crash, a killed process or a closed window loses no answer. Without a usable journal or
// keyring it keeps nothing; that it keeps nothing of a test taken, it says once a run. Tests of
// one service origin only: a build against a loopback service keeps its owners apart in the
// journal (its keyring entries are apart already), so that it neither finds nor drops what a
// build against the real service keeps there, which keeps the owner names of before.
class OpenTests : public QObject
{
    Q_OBJECT

public:
    OpenTests(CredentialStore &store, QString folder,
        const QString &origin = QString::fromUtf8(veltora::build::serviceOrigin),
        QObject *parent = nullptr);

    bool available() const;
    // Keeps `test` as `owner`'s open test from now on (replacing one kept before).
    QCoro::Task<> begin(QString owner, StartedTest test, QString productName, QDateTime openedAt);
    void choose(qint64 testId, qint64 questionId, qint64 answerId);
    void moveTo(qint64 testId, int index);
    void mark(qint64 testId, qint64 questionId, bool marked);
    void recordTimeSpent(qint64 testId, qint64 questionId, qint64 milliseconds);
    void recordTimeRun(qint64 testId, qint64 milliseconds);
    // Forgets the owner's open test: its rows and its keyring entry.
    QCoro::Task<> end(QString owner);
    // The owner's open test, if one is kept and can be read, its markup cleaned again for this
    // origin (a journal of before kept it as the service sent it); none otherwise. A test whose
    // rows are not as this program wrote them is dropped, as one that cannot be opened.
    QCoro::Task<std::optional<KeptTest>> find(QString owner);
    // A quiz holds the test it is taking: the test is then its alone, shown and handed in by no
    // one else, until the quiz lets it go. The journal notes that it is shown, so that a run
    // that ends while it is counts.
    void hold(qint64 testId);
    void release(qint64 testId);
    bool held(qint64 testId) const;
    // The service refused the test's hand-in, as one it does not know: for the rest of the run
    // it is kept to look at and throw away, not to hand in again.
    void noteRefused(qint64 testId);
    bool refused(qint64 testId) const;
    // Waits until everything asked so far is on disk (for shutdown, tests and the benchmark).
    QCoro::Task<> written();

    // The number of the last call handed to the journal; `callDone` tells when each is on disk.
    quint64 callsQueued() const;

Q_SIGNALS:
    // A test was kept, forgotten, held or let go, so whoever shows one looks again.
    void changed();
    // Emitted on the journal's own thread (connect directly) once call number `call` is on disk.
    void callDone(quint64 call);
    // Once a run: a test is taken, and the journal cannot keep it.
    void notKeeping();

private:
    static QString _entryKey(const QString &owner);
    QString _keptAs(const QString &owner) const;
    QCoro::Task<> _forget(QString owner, std::optional<qint64> testId);
    void _tellNotKeeping();

    CredentialStore &_store;
    const QUrl _origin;
    // Appended to each owner in the journal.
    const QString _ownerScope;
    TestJournal _journal;
    QSet<qint64> _held;
    QSet<qint64> _refused;
    bool _toldNotKeeping = false;
    // Owners whose test is being kept, with the number of begins under way: its rows may be
    // there before its keyring entry.
    QHash<QString, int> _beginning;
};
