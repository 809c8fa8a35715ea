#pragma once

#include "api/result_records.h"
#include "screens/load_state.h"
#include "screens/result/subject_result_list_model.h"
#include "screens/screen_state.h"

#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

// The outcome of one handed-in test: given by the quiz as `detail`, or loaded by `resultId`
// (with a retry after a failure). Everything the page shows is derived here, with the score
// per main subject weakest first, the biggest gain, and the redo of the wrong questions.
class ResultScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // Exactly one of the two is handed in; undefined resets either to none.
    Q_PROPERTY(ResultDetail detail READ detail NOTIFY resultChanged)
    Q_PROPERTY(qint64 resultId READ resultId NOTIFY resultIdChanged)
    // Ready once the result is there, handed in or loaded.
    Q_PROPERTY(LoadState loadState READ loadState NOTIFY loadChanged)
    Q_PROPERTY(QString title READ title NOTIFY resultChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY resultChanged)
    Q_PROPERTY(bool passed READ passed NOTIFY resultChanged)
    Q_PROPERTY(double percentage READ percentage NOTIFY resultChanged)
    Q_PROPERTY(QString pillLabel READ pillLabel NOTIFY resultChanged)
    Q_PROPERTY(QString ringName READ ringName NOTIFY resultChanged)
    // What a screen reader says as the result appears.
    Q_PROPERTY(QString arrivalSpoken READ arrivalSpoken NOTIFY resultChanged)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY resultChanged)
    Q_PROPERTY(QString verdictLine READ verdictLine NOTIFY resultChanged)
    Q_PROPERTY(QString correctValue READ correctValue NOTIFY resultChanged)
    // Wrong answers; those not answered among them but where the count of those is known.
    Q_PROPERTY(QString wrongValue READ wrongValue NOTIFY resultChanged)
    // The questions not answered, as their own count where it is known and there are any.
    Q_PROPERTY(bool unansweredShown READ unansweredShown NOTIFY resultChanged)
    Q_PROPERTY(QString unansweredValue READ unansweredValue NOTIFY resultChanged)
    Q_PROPERTY(QString durationValue READ durationValue NOTIFY resultChanged)
    Q_PROPERTY(QString timeLabel READ timeLabel NOTIFY resultChanged)
    Q_PROPERTY(bool redoShown READ redoShown NOTIFY resultChanged)
    Q_PROPERTY(bool hasMainSubjects READ hasMainSubjects NOTIFY resultChanged)
    Q_PROPERTY(SubjectResultListModel *mainSubjects READ mainSubjects CONSTANT)
    Q_PROPERTY(bool gainShown READ gainShown NOTIFY resultChanged)
    // Rich text with the main subject's name, escaped, in bold.
    Q_PROPERTY(QString gainMarkup READ gainMarkup NOTIFY resultChanged)
    Q_PROPERTY(bool redoing READ redoing NOTIFY redoingChanged)
    // How the test was handed in, when the student did not do it: "" otherwise.
    Q_PROPERTY(QString handInNote READ handInNote NOTIFY handInNoteChanged)

public:
    using ScreenState::ScreenState;

    ResultDetail detail() const;
    void setDetail(const ResultDetail &detail);
    qint64 resultId() const;
    void setResultId(qint64 resultId);
    // Handed in by the one who knows what was answered (the quiz, the card of a kept test):
    // how many went unanswered. Unknown for a result loaded by its id.
    void setUnansweredCount(qint64 unanswered);
    // Its exam's clock handed it in, the time being up.
    void setHandedInByTheClock(bool byTheClock);

    LoadState loadState() const;
    QString title() const;
    QString subtitle() const;
    bool passed() const;
    double percentage() const;
    QString pillLabel() const;
    QString ringName() const;
    QString arrivalSpoken() const;
    QString scoreLine() const;
    QString verdictLine() const;
    QString correctValue() const;
    QString wrongValue() const;
    bool unansweredShown() const;
    QString unansweredValue() const;
    QString durationValue() const;
    QString timeLabel() const;
    bool redoShown() const;
    bool hasMainSubjects() const;
    SubjectResultListModel *mainSubjects();
    bool gainShown() const;
    QString gainMarkup() const;
    bool redoing() const;
    QString handInNote() const;

    // The main subjects weakest first; equal percentages keep the service's order.
    static QList<SubjectResult> weakestFirst(QList<SubjectResult> mainSubjects);
    // The first of them with a wrong answer; none when every one is right or empty.
    static std::optional<SubjectResult> biggestGain(const QList<SubjectResult> &weakestFirst);

    Q_INVOKABLE void retry();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void review();

Q_SIGNALS:
    void resultChanged();
    void resultIdChanged();
    void loadChanged();
    void redoingChanged();
    void handInNoteChanged();

protected:
    void attach(Session &session) override;

private:
    const ResultDetail &_shown() const;
    bool _allRight() const;
    qint64 _wrong() const;
    qint64 _unanswered() const;
    qint64 _durationSeconds() const;
    void _setResult(std::optional<ResultDetail> result);
    void _setLoading(bool loading);
    void _setRedoing(bool redoing);
    QCoro::Task<> _load(qint64 resultId);
    QCoro::Task<> _redo(ResultDetail result);

    std::optional<ResultDetail> _result;
    std::optional<qint64> _resultId;
    std::optional<qint64> _unansweredCount;
    // The questions of a redo from here that ended all right; 0 for none.
    qint64 _redoneAllRight = 0;
    std::optional<SubjectResult> _gain;
    SubjectResultListModel _mainSubjects;
    bool _attached = false;
    LoadState _loadState;
    bool _redoing = false;
    bool _handedInByTheClock = false;
};
