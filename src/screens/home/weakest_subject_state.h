#pragma once

#include "api/result_records.h"
#include "screens/home/weakest_subject.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <optional>

class ScreenState;

// The card of the student's weakest subject on the scores tab. It is picked from the details of
// the newest results, which are fetched in the background one at a time and kept with the
// session; the card opens the setup of an exercise with just that subject ticked. A detail that
// cannot be fetched is left out without a word and asked for again after the next load.
class WeakestSubjectState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weakest subject comes with ScoresTabState.")
    Q_PROPERTY(bool shown READ shown NOTIFY subjectChanged)
    // "{subject} ({main subject}): {c} van de {t} goed in je laatste toetsen"
    Q_PROPERTY(QString text READ text NOTIFY subjectChanged)
    // The practise button's accessible name, which names the subject.
    Q_PROPERTY(QString practiseName READ practiseName NOTIFY subjectChanged)

public:
    // The screen that owns it, through which it reaches the session and the navigator.
    explicit WeakestSubjectState(ScreenState &screen);

    bool shown() const;
    QString text() const;
    QString practiseName() const;

    // The results of a load that has just shown, newest first. The card follows once the
    // details of the newest of them are at hand, or could not be fetched.
    void follow(const QList<ResultSummary> &results);
    // "Oefen dit onderwerp": the setup of an exercise in the subject.
    Q_INVOKABLE void practise();

Q_SIGNALS:
    void subjectChanged();

private:
    std::optional<qint64> _nextToFetch() const;
    QCoro::Task<> _fetchMissing();
    void _pickAgain();

    ScreenState &_screen;
    // The newest results of the last load, newest first.
    QList<qint64> _recent;
    // Fetched, or tried, since the last load showed: a failed one waits for the next load.
    QSet<qint64> _asked;
    // One chain of fetches at a time; a load that shows meanwhile hands it its results.
    bool _fetching = false;
    std::optional<WeakestSubject> _subject;
};
