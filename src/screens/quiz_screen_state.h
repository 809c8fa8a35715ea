#pragma once

#include "api/practice_records.h"
#include "screens/answer_option_model.h"
#include "screens/elapsed_clock.h"
#include "screens/question_grid_model.h"
#include "screens/quiz_run.h"
#include "screens/screen_state.h"

#include <QList>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

// One run of questions: an exercise or mock exam handed in to the service, or a redo of wrong
// answers scored here. Holds the answers, the position, the exam clock and the hand-in, and
// the one confirmation dialog the view shows.
class QuizScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs, set once by the opener: a started test, or the questions of a redo.
    // From QML either may be undefined: the page is given one of them.
    Q_PROPERTY(QVariant test READ testValue WRITE setTestValue NOTIFY runChanged)
    Q_PROPERTY(QVariant questions READ questionsValue WRITE setQuestionsValue NOTIFY runChanged)
    Q_PROPERTY(QString productName READ productName WRITE setProductName NOTIFY runChanged)
    // What kind of run it is; fixed once the inputs are set.
    Q_PROPERTY(QString title READ title NOTIFY runChanged)
    Q_PROPERTY(bool isExam READ isExam NOTIFY runChanged)
    Q_PROPERTY(bool isRedo READ isRedo NOTIFY runChanged)
    Q_PROPERTY(bool timed READ timed NOTIFY runChanged)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY runChanged)
    Q_PROPERTY(QVariantList legend READ legend NOTIFY runChanged)
    Q_PROPERTY(QString finishLabel READ finishLabel NOTIFY runChanged)
    Q_PROPERTY(QString overviewFinishLabel READ overviewFinishLabel NOTIFY runChanged)
    // The current question.
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY indexChanged)
    Q_PROPERTY(bool isFirst READ isFirst NOTIFY indexChanged)
    Q_PROPERTY(bool isLast READ isLast NOTIFY indexChanged)
    Q_PROPERTY(QString questionText READ questionText NOTIFY indexChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY indexChanged)
    Q_PROPERTY(QString mainSubjectName READ mainSubjectName NOTIFY indexChanged)
    Q_PROPERTY(QString subjectName READ subjectName NOTIFY indexChanged)
    // Its verdict, once shown.
    Q_PROPERTY(bool revealed READ revealed NOTIFY verdictChanged)
    Q_PROPERTY(bool verdictCorrect READ verdictCorrect NOTIFY verdictChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY verdictChanged)
    // Counts over all questions.
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY answeredCountChanged)
    Q_PROPERTY(QString answeredText READ answeredText NOTIFY answeredCountChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY answeredCountChanged)
    Q_PROPERTY(bool allAnswered READ allAnswered NOTIFY answeredCountChanged)
    // The clock; only the chip listens.
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(QString clockText READ clockText NOTIFY remainingChanged)
    Q_PROPERTY(bool clockWarning READ clockWarning NOTIFY remainingChanged)
    Q_PROPERTY(QString clockAccessibleName READ clockAccessibleName NOTIFY remainingChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Choosing still records an answer (not while handing in, after the end or after time-up).
    Q_PROPERTY(bool choosing READ choosing NOTIFY choosingChanged)
    // The run may be left without asking.
    Q_PROPERTY(bool mayLeave READ mayLeave NOTIFY mayLeaveChanged)
    // The confirmation the view shows; "" while none is open.
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogText READ dialogText NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogCancelText READ dialogCancelText NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogConfirmText READ dialogConfirmText NOTIFY dialogChanged)
    Q_PROPERTY(bool dialogDestructive READ dialogDestructive NOTIFY dialogChanged)
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogChanged)
    Q_PROPERTY(AnswerOptionModel *options READ options CONSTANT)
    Q_PROPERTY(QuestionGridModel *grid READ grid CONSTANT)

public:
    explicit QuizScreenState(QObject *parent = nullptr);
    ~QuizScreenState() override;

    // For tests: the clock the exam's time runs on. Before the run opens.
    void setClock(std::unique_ptr<ElapsedClock> clock);

    StartedTest test() const;
    void setTest(const StartedTest &test);
    QList<Question> questions() const;
    void setQuestions(const QList<Question> &questions);
    QVariant testValue() const;
    void setTestValue(const QVariant &value);
    QVariant questionsValue() const;
    void setQuestionsValue(const QVariant &value);
    QString productName() const;
    void setProductName(const QString &name);

    QString title() const;
    bool isExam() const;
    bool isRedo() const;
    bool timed() const;
    int questionCount() const;
    QVariantList legend() const;
    QString finishLabel() const;
    QString overviewFinishLabel() const;

    int index() const;
    QString positionText() const;
    bool isFirst() const;
    bool isLast() const;
    QString questionText() const;
    QString imageUrl() const;
    QString mainSubjectName() const;
    QString subjectName() const;

    bool revealed() const;
    bool verdictCorrect() const;
    QString explanation() const;

    int answeredCount() const;
    QString answeredText() const;
    qreal progress() const;
    bool allAnswered() const;

    int remaining() const;
    QString clockText() const;
    bool clockWarning() const;
    QString clockAccessibleName() const;

    bool busy() const;
    bool choosing() const;
    bool done() const;
    bool timeUp() const;
    bool mayLeave() const;
    const QHash<qint64, qint64> &answers() const;

    QString dialogTitle() const;
    QString dialogText() const;
    QString dialogCancelText() const;
    QString dialogConfirmText() const;
    bool dialogDestructive() const;
    bool dialogOpen() const;

    AnswerOptionModel *options();
    QuestionGridModel *grid();

    // Picks the answer with that id on the current question.
    Q_INVOKABLE void choose(qint64 answerId);
    Q_INVOKABLE void go(int position);
    Q_INVOKABLE void firstOpen();
    // Asks about open questions, then hands in.
    Q_INVOKABLE void finish();
    // Every request to leave: leaves at once when nothing would be lost, asks otherwise.
    Q_INVOKABLE void confirmQuit();
    // The window is being closed: true when it may close now; otherwise asks "Stoppen?" and
    // closes the window itself once the student confirms.
    Q_INVOKABLE bool confirmWindowClose();
    // The answer to the open dialog: yes only from its filled button.
    Q_INVOKABLE void answerDialog(bool yes);
    Q_INVOKABLE void zoom(const QString &url);
    // A key on the page; true when it did something. Enter, arrows, pages, A-J and 1-9.
    Q_INVOKABLE bool handleKey(int key);
    // One step of the clock; the timer calls it every second.
    Q_INVOKABLE void tick();

Q_SIGNALS:
    void runChanged();
    void indexChanged();
    void verdictChanged();
    void answeredCountChanged();
    void remainingChanged();
    void busyChanged();
    void choosingChanged();
    void mayLeaveChanged();
    void dialogChanged();
    // The view opens the enlarged image.
    void zoomRequested(const QString &url);
    // The view closes every sheet and popup above the quiz.
    void closeOverlaysRequested();
    // The student confirmed closing the window.
    void windowCloseConfirmed();

protected:
    void attach(Session &session) override;

private:
    enum class Dialog { None, OpenQuestions, Quit, WindowQuit, RedoScore };

    void _open();
    void _rebuildRun();
    void _submit();
    QCoro::Task<> _handIn(StartedTest test, QHash<qint64, qint64> answers);
    void _scoreRedo();
    void _timeIsUp();
    void _end();
    void _setBusy(bool busy);
    void _setRemaining(int seconds);
    void _setDone();
    void _setTimeUp();
    void _openDialog(Dialog dialog);
    void _closeDialog();
    void _leave();
    void _indexMoved();

    std::optional<StartedTest> _test;
    QList<Question> _redoQuestions;
    QString _productName;
    QuizRun _run;
    bool _opened = false;
    bool _busy = false;
    bool _done = false;
    bool _timeUp = false;
    int _timeLimit = 0;
    qint64 _openedAt = 0;
    int _remaining = 0;
    Dialog _dialog = Dialog::None;
    QTimer _timer;
    std::unique_ptr<ElapsedClock> _clock;
    AnswerOptionModel _options { &_run };
    QuestionGridModel _grid { &_run };
};
