#pragma once

#include "api/account_records.h"
#include "api/practice_records.h"
#include "screens/confirmation_prompt.h"
#include "screens/load_state.h"
#include "screens/screen_state.h"
#include "screens/setup/main_subject_list_model.h"
#include "screens/setup/subject_selection.h"

#include <QList>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// The setup of a test for one product: loads its subject tree and limits, keeps the choices
// of both modes side by side (the subjects' rules in a SubjectSelection), names them, and
// starts what can be started. Stays starting for as long as the quiz it opened is open.
class SetupScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // Handed over by the opener before the screen shows.
    Q_PROPERTY(Product product READ product NOTIFY productChanged)
    Q_PROPERTY(bool openAsExam READ openAsExam NOTIFY productChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY productChanged)
    // What a screen reader says as the page appears: "Nieuwe sessie, Brisko Basis".
    Q_PROPERTY(QString arrivalSpoken READ arrivalSpoken NOTIFY productChanged)

    // The load and what follows from the subject tree and limits alone.
    Q_PROPERTY(LoadState loadState READ loadState NOTIFY loadChanged)
    Q_PROPERTY(bool examAvailable READ examAvailable NOTIFY loadChanged)
    Q_PROPERTY(QString examOptionSubtitle READ examOptionSubtitle NOTIFY loadChanged)
    Q_PROPERTY(bool examChoiceOffered READ examChoiceOffered NOTIFY loadChanged)
    Q_PROPERTY(QString examCardTitle READ examCardTitle NOTIFY loadChanged)
    Q_PROPERTY(QString examSubjectsText READ examSubjectsText NOTIFY loadChanged)
    Q_PROPERTY(QString timerSubtitle READ timerSubtitle NOTIFY loadChanged)
    Q_PROPERTY(MainSubjectListModel *mainSubjects READ mainSubjects CONSTANT)

    // The mode and the texts that name it.
    Q_PROPERTY(bool exam READ exam WRITE setExam NOTIFY examChanged)
    Q_PROPERTY(QString modeTitle READ modeTitle NOTIFY examChanged)
    Q_PROPERTY(QString modeNote READ modeNote NOTIFY examChanged)
    Q_PROPERTY(QString startLabel READ startLabel NOTIFY examChanged)

    // The exercise's subjects and the size they allow.
    Q_PROPERTY(QString chosenSubjectsText READ chosenSubjectsText NOTIFY selectionChanged)
    Q_PROPERTY(int maxQuestions READ maxQuestions NOTIFY selectionChanged)
    // "max {maximum}", or "" below 1.
    Q_PROPERTY(QString maxQuestionsText READ maxQuestionsText NOTIFY selectionChanged)
    Q_PROPERTY(bool sliderShown READ sliderShown NOTIFY selectionChanged)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY questionCountChanged)

    // The mock exam's size and clock.
    Q_PROPERTY(int examQuestions READ examQuestions NOTIFY examSizeChanged)
    Q_PROPERTY(int examMinutes READ examMinutes NOTIFY examSizeChanged)
    Q_PROPERTY(bool withTimer READ withTimer WRITE setWithTimer NOTIFY withTimerChanged)

    Q_PROPERTY(QString summaryText READ summaryText NOTIFY summaryTextChanged)
    // What the subject boxes tell a screen reader of the selection: "4 gekozen, 19 vragen ·
    // 4 onderwerpen".
    Q_PROPERTY(QString selectionSpoken READ selectionSpoken NOTIFY selectionSpokenChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY canStartChanged)
    Q_PROPERTY(bool starting READ starting NOTIFY startingChanged)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY startEnabledChanged)
    // Asks before an open test of the student's is thrown away for a new one.
    Q_PROPERTY(ConfirmationPrompt *prompt READ prompt CONSTANT)

public:
    using ScreenState::ScreenState;

    Product product() const;
    void setProduct(const Product &product);
    bool openAsExam() const;
    void setOpenAsExam(bool openAsExam);
    // A subject to tick once the tree has loaded, if the product still has it with questions.
    void setPreselectedSubject(qint64 subjectId);
    QString productName() const;
    QString arrivalSpoken() const;

    LoadState loadState() const;
    bool examAvailable() const;
    QString examOptionSubtitle() const;
    bool examChoiceOffered() const;
    QString examCardTitle() const;
    QString examSubjectsText() const;
    QString timerSubtitle() const;
    MainSubjectListModel *mainSubjects();

    bool exam() const;
    // Choosing the mock exam does nothing while the loaded product does not allow it.
    void setExam(bool exam);
    QString modeTitle() const;
    QString modeNote() const;
    QString startLabel() const;

    QString chosenSubjectsText() const;
    int maxQuestions() const;
    QString maxQuestionsText() const;
    bool sliderShown() const;
    int questionCount() const;

    int examQuestions() const;
    int examMinutes() const;
    bool withTimer() const;
    void setWithTimer(bool withTimer);

    QString summaryText() const;
    QString selectionSpoken() const;
    bool canStart() const;
    bool starting() const;
    bool startEnabled() const;
    ConfirmationPrompt *prompt();

    // Chooses or drops one subject; one without questions, or not of this product, stays out.
    Q_INVOKABLE void setSubjectChosen(qint64 subjectId, bool chosen);
    // The main subject's box was changed: a ticked box drops all its subjects that have
    // questions, any other box chooses them all.
    Q_INVOKABLE void toggleMain(qint64 mainSubjectId);
    Q_INVOKABLE void toggleExpanded(qint64 mainSubjectId);
    Q_INVOKABLE void chooseExamMain(qint64 mainSubjectId);
    // The slider's position.
    Q_INVOKABLE void chooseCount(double position);
    // The slider's keys beyond the arrows: Home and End to the fewest and most questions,
    // Page Up and Page Down in steps of countPageStep; false for any other key.
    Q_INVOKABLE bool moveCount(int key);
    static constexpr int countPageStep = 5;
    Q_INVOKABLE void retry();
    Q_INVOKABLE void start();

Q_SIGNALS:
    void productChanged();
    void loadChanged();
    void examChanged();
    void selectionChanged();
    void questionCountChanged();
    void examSizeChanged();
    void withTimerChanged();
    void summaryTextChanged();
    void selectionSpokenChanged();
    void canStartChanged();
    void startingChanged();
    void startEnabledChanged();

protected:
    void attach(Session &session) override;

private:
    // What one start sends.
    struct Start
    {
        qint64 productId;
        QString productName;
        bool exam;
        std::optional<qint64> mainSubjectId;
        bool withTimer;
        QList<qint64> subjectIds;
        qint64 count;
    };

    void _tickPreselected();
    // "19 vragen · 4 onderwerpen": the exercise's part of the summary.
    QString _exerciseSummary() const;
    void _setLoading(bool loading);
    void _setStarting(bool starting);
    QCoro::Task<> _load(qint64 productId);
    void _show(const ProductSubjects &subjects);
    QCoro::Task<> _startAfterOpenTest(Start start);
    QCoro::Task<> _throwAwayAndStart(Start start);
    QCoro::Task<> _start(Start start);
    QCoro::Task<> _openQuiz(Start start);

    Product _product;
    bool _openAsExam = false;
    std::optional<qint64> _preselectedSubject;
    bool _loadStarted = false;
    LoadState _loadState;
    SubjectSelection _selection;
    bool _exam = false;
    QSet<qint64> _expandedMains;
    bool _withTimer = true;
    bool _starting = false;
    MainSubjectListModel _mainSubjects;
    ConfirmationPrompt _prompt;
};
