#pragma once

#include "api/practice_records.h"
#include "screens/confirmation_prompt.h"
#include "screens/quiz/answer_option_model.h"
#include "screens/quiz/clock_warnings.h"
#include "screens/quiz/exam_clock.h"
#include "screens/quiz/exam_desktop.h"
#include "screens/quiz/question_grid_model.h"
#include "screens/quiz/question_times.h"
#include "screens/quiz/quiz_kind.h"
#include "screens/quiz/quiz_run.h"
#include "screens/quiz/run_keeper.h"
#include "screens/screen_state.h"
#include "state/open_tests.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

struct HandInFlow;

// Taking one run of questions: an exercise or mock exam handed in to the service, or a redo of
// wrong answers scored here (QuizKind). Moves through the run (QuizRun), keeps the exam's
// clock (ExamClock), asks before answers would be lost and hands in (HandInFlow); RunKeeper
// keeps the run in step with the journal of open tests.
class QuizScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // Set once by the opener, before the page shows: a started test, or the questions of a redo.
    Q_PROPERTY(StartedTest test READ test NOTIFY runChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY runChanged)
    // What kind of run it is; fixed once the inputs are set.
    Q_PROPERTY(QString title READ title NOTIFY runChanged)
    Q_PROPERTY(bool isExam READ isExam NOTIFY runChanged)
    Q_PROPERTY(bool timed READ timed NOTIFY runChanged)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY runChanged)
    // The legend of the grid: maps with "text" and the "colors" (CellColors) of its look.
    Q_PROPERTY(QVariantList legend READ legend NOTIFY runChanged)
    Q_PROPERTY(QString finishLabel READ finishLabel NOTIFY runChanged)
    Q_PROPERTY(QString overviewFinishLabel READ overviewFinishLabel NOTIFY runChanged)
    // Questions can be marked for later; whether the current one is, what its button says, and
    // whether any is.
    Q_PROPERTY(bool marking READ marking NOTIFY runChanged)
    Q_PROPERTY(bool marked READ marked NOTIFY markChanged)
    Q_PROPERTY(QString markLabel READ markLabel NOTIFY markChanged)
    Q_PROPERTY(bool anyMarked READ anyMarked NOTIFY markChanged)
    // The current question.
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY indexChanged)
    Q_PROPERTY(bool isFirst READ isFirst NOTIFY indexChanged)
    Q_PROPERTY(bool isLast READ isLast NOTIFY indexChanged)
    Q_PROPERTY(QString questionText READ questionText NOTIFY indexChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY indexChanged)
    Q_PROPERTY(QString mainSubjectName READ mainSubjectName NOTIFY indexChanged)
    Q_PROPERTY(QString subjectName READ subjectName NOTIFY indexChanged)
    // What a screen reader says on arriving at the question and at its verdict (QuizSpoken).
    Q_PROPERTY(QString questionSpoken READ questionSpoken NOTIFY indexChanged)
    // A quiet line on the keys, until the student has used one; empty after.
    Q_PROPERTY(QString keyHint READ keyHint NOTIFY keyHintChanged)
    Q_PROPERTY(QString verdictSpoken READ verdictSpoken NOTIFY verdictChanged)
    // In a mock exam, the answer just chosen (QuizSpoken::choice), until the student moves on.
    Q_PROPERTY(QString choiceSpoken READ choiceSpoken NOTIFY choiceChanged)
    // Its verdict, once shown.
    Q_PROPERTY(bool revealed READ revealed NOTIFY verdictChanged)
    Q_PROPERTY(bool verdictCorrect READ verdictCorrect NOTIFY verdictChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY verdictChanged)
    // Counts over all questions.
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY answeredCountChanged)
    Q_PROPERTY(QString answeredText READ answeredText NOTIFY answeredCountChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY answeredCountChanged)
    Q_PROPERTY(bool allAnswered READ allAnswered NOTIFY answeredCountChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Choosing an option now records an answer: not while handing in, after the end or the
    // time, nor on an exercise question whose verdict shows. The options follow it.
    Q_PROPERTY(bool choosing READ choosing NOTIFY choosingChanged)
    // The run may be left without asking.
    Q_PROPERTY(bool mayLeave READ mayLeave NOTIFY mayLeaveChanged)
    Q_PROPERTY(ExamClock *clock READ clock CONSTANT)
    Q_PROPERTY(ClockWarnings *clockWarnings READ clockWarnings CONSTANT)
    Q_PROPERTY(ConfirmationPrompt *prompt READ prompt CONSTANT)
    Q_PROPERTY(AnswerOptionModel *options READ options CONSTANT)
    Q_PROPERTY(QuestionGridModel *grid READ grid CONSTANT)

public:
    explicit QuizScreenState(QObject *parent = nullptr);

    StartedTest test() const;
    // The opener's inputs; each is ignored once the run has begun. A kept test is taken up
    // again where it was left, its clock with the time it has had.
    void setTest(const StartedTest &test);
    void setKept(const KeptTest &kept);
    // A redo's questions and their options come in an order of their own (shuffledForRedo).
    void setRedo(const QList<Question> &questions);
    // A round of the study deck (a test of QuizKind::roundType), its questions shuffled as a
    // redo's; kept as it is taken. `ending` is what its end says, also when taken up again.
    void setRound(StartedTest round);
    using RoundEnding = std::function<Confirmation(int right, int total)>;
    void setRoundEnding(RoundEnding ending);
    QString productName() const;
    void setProductName(const QString &name);

    QString title() const;
    bool isExam() const;
    bool timed() const;
    int questionCount() const;
    QVariantList legend() const;
    QString finishLabel() const;
    QString overviewFinishLabel() const;

    bool marking() const;
    bool marked() const;
    QString markLabel() const;
    bool anyMarked() const;

    int index() const;
    QString positionText() const;
    bool isFirst() const;
    bool isLast() const;
    QString questionText() const;
    QString imageUrl() const;
    QString mainSubjectName() const;
    QString subjectName() const;
    QString questionSpoken() const;
    QString verdictSpoken() const;
    QString choiceSpoken() const;

    bool revealed() const;
    bool verdictCorrect() const;
    QString explanation() const;

    int answeredCount() const;
    QString answeredText() const;
    qreal progress() const;
    bool allAnswered() const;

    bool busy() const;
    bool choosing() const;
    bool mayLeave() const;
    // Handed in, or left: nothing more happens.
    bool done() const;
    const QuizRun &run() const;
    // How long each question has been on screen (question id to milliseconds), over its visits.
    QHash<qint64, qint64> timesSpent() const;

    ExamClock *clock();
    ClockWarnings *clockWarnings();
    ExamDesktop *desktop();
    ConfirmationPrompt *prompt();
    AnswerOptionModel *options();
    QuestionGridModel *grid();

    // Picks the answer with that id on the current question.
    Q_INVOKABLE void choose(qint64 answerId);
    Q_INVOKABLE void go(int position);
    Q_INVOKABLE void goToFirstUnanswered();
    // Marks the current question for later, or takes its mark away.
    Q_INVOKABLE void toggleMark();
    Q_INVOKABLE void goToFirstMarked();
    // A mock exam shows its overview first (ExamOverviewState); an exercise asks about
    // unanswered questions, then hands in; a redo is scored.
    Q_INVOKABLE void finish();
    // Hands in without asking: the exam's overview has shown what is open.
    void handIn();
    // Every request to leave: leaves at once a run without answers, which is not kept; asks
    // "Later verder?" (keep, throw away, cancel) about one with answers, or "Stoppen?" when
    // it cannot be kept.
    Q_INVOKABLE void confirmQuit();
    // The student's back action: true when the page may go; otherwise asks (see confirmQuit).
    Q_INVOKABLE bool canGoBack();
    // The window is being closed: true when it may close now; otherwise asks as confirmQuit
    // does and closes the window itself once the student has answered.
    Q_INVOKABLE bool confirmWindowClose();
    Q_INVOKABLE void zoom(const QString &url);
    // A key on the page (QuizKey); true when the quiz takes it, also when it is inert now.
    QString keyHint() const;
    Q_INVOKABLE bool handleKey(int key);

Q_SIGNALS:
    void keyHintChanged();
    void runChanged();
    void indexChanged();
    void markChanged();
    void verdictChanged();
    void choiceChanged();
    void answeredCountChanged();
    void busyChanged();
    void choosingChanged();
    void mayLeaveChanged();
    // The view opens the enlarged image.
    void zoomRequested(const QString &url);
    // The view closes every sheet and popup above the quiz.
    void closeOverlaysRequested();
    // The answer just chosen shows its verdict; the view brings it into sight.
    void verdictShown();
    // The student confirmed closing the window.
    void windowCloseConfirmed();
    // A redo came to its end with `right` of its questions right.
    void redoScored(int right);
    // An answer was given to the question with that id.
    void answered(qint64 questionId, bool right);

protected:
    void attach(Session &session) override;

private:
    void _begin();
    // Keeps the run on disk as it is taken, when it can be kept and handed in.
    void _keep();
    void _setRun(QuizKind kind, QList<Question> questions);
    // The current question's time on screen starts; the one before's is kept.
    void _showCurrent();
    void _keepTimeSpent(const std::optional<QuestionTimes::Spent> &spent);
    bool _leaveAsked(std::function<void()> away);
    void _throwAway();
    void _submit();
    HandInFlow _handInFlow();
    void _scoreRedo();
    void _timeIsUp();
    void _end();
    void _setBusy(bool busy);
    void _pop();

    std::optional<StartedTest> _test;
    // When taken up again: the test as it was kept.
    std::optional<KeptTest> _resumedFrom;
    QString _productName;
    QuizKind _kind = QuizKind::redo();
    RoundEnding _roundEnding;
    QuizRun _run;
    bool _begun = false;
    bool _busy = false;
    bool _done = false;
    bool _timeUp = false;
    // An answer was chosen on the current question since it became current.
    bool _justChosen = false;
    ExamClock _clock;
    ClockWarnings _clockWarnings { &_clock };
    QuestionTimes _times { _clock };
    ExamDesktop _desktop;
    ConfirmationPrompt _prompt;
    AnswerOptionModel _options { &_run };
    QuestionGridModel _grid { &_run };
    RunKeeper _keeper;
};
