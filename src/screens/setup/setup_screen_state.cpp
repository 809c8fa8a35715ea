/*
 * Carries the choice of a test from loading a product's subjects to opening the quiz. attach()
 * starts the load, and _show() puts its result into _selection and the list model. Getters compute
 * their answers from the stored fields on every call, so setters that change such a field take a
 * PropertySnapshot first and announce it last. start() freezes the choices in a Start, which
 * travels through _startAfterOpenTest(), if needed the prompt, and _start() to _openQuiz(). The
 * product has to be set before attach(), which reads its id.
 */
#include "screens/setup/setup_screen_state.h"

#include "api/api_client.h"
#include "api/api_exception.h"
#include "api/service_messages.h"
#include "async/detach.h"
#include "screens/common_texts.h"
#include "screens/open_test_replaced.h"
#include "screens/quiz/quiz_opener.h"
#include "state/open_tests.h"
#include "state/property_snapshot.h"
#include "state/session.h"

#include <QPointer>

#include <algorithm>
#include <utility>

Product SetupScreenState::product() const
{
    return _product;
}

void SetupScreenState::setProduct(const Product &product)
{
    const PropertySnapshot before(this);
    _product = product;
    // Worked out in both setters, so the opener may set the product and openAsExam in either
    // order. It also replaces a mode chosen earlier through setExam().
    _exam = _openAsExam && _product.canDoExam;
    before.announce();
}

bool SetupScreenState::openAsExam() const
{
    return _openAsExam;
}

void SetupScreenState::setOpenAsExam(bool openAsExam)
{
    const PropertySnapshot before(this);
    _openAsExam = openAsExam;
    _exam = _openAsExam && _product.canDoExam;
    before.announce();
}

// Only stored here; _tickPreselected() takes it when the tree arrives, so it has to be set before
// the load ends.
void SetupScreenState::setPreselectedSubject(qint64 subjectId)
{
    _preselectedSubject = subjectId;
}

QString SetupScreenState::productName() const
{
    return _product.name;
}

QString SetupScreenState::arrivalSpoken() const
{
    return tr("Nieuwe sessie, %1").arg(_product.name);
}

LoadState SetupScreenState::loadState() const
{
    return _loadState;
}

// Asks the loaded tree, not _product: the two can differ, and the tree decides.
bool SetupScreenState::examAvailable() const
{
    return _selection.tree().canDoExam;
}

QString SetupScreenState::examOptionSubtitle() const
{
    // The demo has no exams; a paid product without one lacks it in its package.
    if (!examAvailable())
        return session() && session()->isDemo() ? tr("Niet in de demo") : tr("Niet in dit pakket");
    return tr("%1 vragen, als het echte examen").arg(_selection.tree().limits.examQuestions);
}

bool SetupScreenState::examChoiceOffered() const
{
    return _selection.examChoiceOffered();
}

QString SetupScreenState::examCardTitle() const
{
    return examChoiceOffered() ? tr("Welk examen?") : CommonTexts::exam();
}

QString SetupScreenState::examSubjectsText() const
{
    return tr("Het examen gaat over alle onderwerpen (%1).")
        .arg(_selection.tree().mainSubjects.size());
}

QString SetupScreenState::timerSubtitle() const
{
    return tr("%1 seconden per vraag, zoals op het examen")
        .arg(_selection.tree().limits.maxSecondsPerQuestion);
}

MainSubjectListModel *SetupScreenState::mainSubjects()
{
    return &_mainSubjects;
}

bool SetupScreenState::exam() const
{
    return _exam;
}

void SetupScreenState::setExam(bool exam)
{
    // Only switching the exam on can be refused; going back to the exercise works whatever the
    // tree allows.
    if (exam && !examAvailable())
        return;
    const PropertySnapshot before(this);
    _exam = exam;
    before.announce();
}

QString SetupScreenState::modeTitle() const
{
    return _exam ? CommonTexts::exam() : CommonTexts::exercise();
}

QString SetupScreenState::modeNote() const
{
    return _exam ? tr("Je ziet je uitslag en de goede antwoorden na het inleveren.")
                 : tr("Na elke vraag zie je direct of je antwoord goed is, met uitleg.");
}

QString SetupScreenState::startLabel() const
{
    return _exam ? tr("Start examen") : tr("Start oefening");
}

QString SetupScreenState::chosenSubjectsText() const
{
    return tr("%1 gekozen").arg(_selection.subjectIds().size());
}

int SetupScreenState::maxQuestions() const
{
    return _selection.maxQuestions();
}

QString SetupScreenState::maxQuestionsText() const
{
    const int maximum = maxQuestions();
    return maximum >= 1 ? tr("max %1").arg(maximum) : QString();
}

bool SetupScreenState::sliderShown() const
{
    // A maximum of 1 leaves a single possible count, so there is nothing to slide.
    return maxQuestions() >= 2;
}

int SetupScreenState::questionCount() const
{
    return _selection.questionCount();
}

int SetupScreenState::examQuestions() const
{
    return _selection.examQuestions();
}

int SetupScreenState::examMinutes() const
{
    return _selection.examMinutes();
}

bool SetupScreenState::withTimer() const
{
    return _withTimer;
}

void SetupScreenState::setWithTimer(bool withTimer)
{
    const PropertySnapshot before(this);
    _withTimer = withTimer;
    before.announce();
}

QString SetupScreenState::selectionSpoken() const
{
    return tr("%1, %2").arg(chosenSubjectsText(), _exerciseSummary());
}

QString SetupScreenState::summaryText() const
{
    if (_exam) {
        return _withTimer ? tr("%1 vragen · %2 minuten").arg(examQuestions()).arg(examMinutes())
                          : tr("%1 vragen · zonder timer").arg(examQuestions());
    }
    return _exerciseSummary();
}

// Apart from summaryText() because selectionSpoken() describes the exercise's subjects whatever
// the mode is.
QString SetupScreenState::_exerciseSummary() const
{
    if (maxQuestions() < 1)
        return tr("Kies je onderwerpen");
    const qsizetype subjects = _selection.subjectIds().size();
    // One subject leaves %3 empty for "onderwerp"; more add "en" for "onderwerpen".
    return tr("%1 vragen · %2 onderwerp%3")
        .arg(questionCount())
        .arg(subjects)
        .arg(subjects == 1 ? QString() : tr("en"));
}

bool SetupScreenState::canStart() const
{
    return _exam ? _selection.canStartExam() : _selection.canStartExercise();
}

bool SetupScreenState::starting() const
{
    return _starting;
}

bool SetupScreenState::startEnabled() const
{
    return canStart() && !_starting;
}

ConfirmationPrompt *SetupScreenState::prompt()
{
    return &_prompt;
}

void SetupScreenState::setSubjectChosen(qint64 subjectId, bool chosen)
{
    // Changing a subject also resets the question count in _selection, so the snapshot has to span
    // more than the ticks.
    const PropertySnapshot before(this);
    if (_selection.setSubjectChosen(subjectId, chosen))
        _mainSubjects.showSelection(_selection.subjectIds());
    before.announce();
}

void SetupScreenState::toggleMain(qint64 mainSubjectId)
{
    const PropertySnapshot before(this);
    if (_selection.toggleMain(mainSubjectId))
        _mainSubjects.showSelection(_selection.subjectIds());
    before.announce();
}

void SetupScreenState::toggleExpanded(qint64 mainSubjectId)
{
    // remove() tells whether the id was there, which makes this a toggle. No getter reads the set,
    // so there is no snapshot to announce.
    if (!_expandedMains.remove(mainSubjectId))
        _expandedMains.insert(mainSubjectId);
    _mainSubjects.showExpanded(_expandedMains);
}

void SetupScreenState::chooseExamMain(qint64 mainSubjectId)
{
    const PropertySnapshot before(this);
    if (_selection.chooseExamMain(mainSubjectId))
        _mainSubjects.showExamChoice(_selection.examMainSubjectId());
    before.announce();
}

// The position is kept unrounded; questionCount() rounds it and holds it within the maximum.
void SetupScreenState::chooseCount(double position)
{
    const PropertySnapshot before(this);
    _selection.chooseCount(position);
    before.announce();
}

// With 10 of at most 19 questions, Page Up gives 15, and once more wants 20 but stops at 19. Page
// Down from 3 wants -2 and stops at 1.
bool SetupScreenState::moveCount(int key)
{
    const int maximum = maxQuestions();
    const int count = questionCount();
    int wanted = 0;
    switch (key) {
    case Qt::Key_Home:
        wanted = 1;
        break;
    case Qt::Key_End:
        wanted = maximum;
        break;
    case Qt::Key_PageUp:
        wanted = count + countPageStep;
        break;
    case Qt::Key_PageDown:
        wanted = count - countPageStep;
        break;
    default:
        return false;
    }
    // std::clamp() needs its lower bound not above its upper one, which a maximum of 0 would
    // break.
    if (maximum >= 1)
        chooseCount(std::clamp(wanted, 1, maximum));
    // The key counts as handled even when there was nothing to move.
    return true;
}

void SetupScreenState::retry()
{
    // _load() calls through session() unchecked, so a null session has to stop here.
    if (!_loadState.failed() || !session())
        return;
    detach(_load(_product.productId));
}

void SetupScreenState::start()
{
    // While the prompt is showing, _starting is not what holds back a second start, hence the
    // separate check.
    if (!startEnabled() || !session() || _prompt.showing())
        return;
    // A copy of the choices, so that changes made on the screen while the open test is looked up
    // or asked about do not reach this start.
    Start start { _product.productId, _product.name, _exam, std::nullopt, _withTimer,
        _selection.subjectIds(), questionCount() };
    // Left empty for an exercise, and for an exam where the student has no main subject to pick.
    if (_exam && examChoiceOffered())
        start.mainSubjectId = _selection.examMainSubjectId();
    detach(_startAfterOpenTest(std::move(start)));
}

void SetupScreenState::attach(Session &)
{
    // One load from here, however often this is called; retry() repeats a failed one without
    // looking at the flag.
    if (_loadStarted)
        return;
    _loadStarted = true;
    detach(_load(_product.productId));
}

void SetupScreenState::_tickPreselected()
{
    // Taken out as it is read, so it is applied at most once, also when the subject turns out not
    // to be choosable.
    const std::optional<qint64> subjectId = std::exchange(_preselectedSubject, std::nullopt);
    const std::optional<qint64> main
        = subjectId ? _selection.mainSubjectOf(*subjectId) : std::nullopt;
    if (!main)
        return;
    // Cannot be refused: mainSubjectOf() has just found the subject by the same check.
    _selection.setSubjectChosen(*subjectId, true);
    // Opened, so that the student sees what is ticked.
    _expandedMains.insert(*main);
    _mainSubjects.showSelection(_selection.subjectIds());
    _mainSubjects.showExpanded(_expandedMains);
}

void SetupScreenState::_setLoading(bool loading)
{
    // Only the start shows; the end shows through the outcome.
    if (!loading)
        return;
    const PropertySnapshot before(this);
    // Clears the failure of the load before, so that a retry does not run under its message.
    _loadState = {};
    before.announce();
}

void SetupScreenState::_setStarting(bool starting)
{
    const PropertySnapshot before(this);
    _starting = starting;
    before.announce();
}

QCoro::Task<> SetupScreenState::_load(qint64 productId)
{
    QCoro::Task<ProductSubjects> loading = session()->api()->subjects(productId);
    const auto outcome
        = co_await runOperation(this, &SetupScreenState::_setLoading, std::move(loading));
    if (!outcome)
        co_return;
    // A failure changes loadState alone; the tree, the ticks and the mode stay as they were.
    if (outcome->failed()) {
        const PropertySnapshot before(this);
        _loadState = LoadState::failedWith(outcome->failure->message);
        before.announce();
        co_return;
    }
    _show(*outcome->value);
}

void SetupScreenState::_show(const ProductSubjects &subjects)
{
    // One snapshot spans all the steps, so that nothing is announced while the tree is new but the
    // mode or the ticks are still old. _tickPreselected() relies on it and takes none itself.
    const PropertySnapshot before(this);
    _loadState = LoadState::done();
    _selection.setTree(subjects);
    // The listed product may allow the exam where the loaded one does not: never open on a
    // mock exam that cannot be chosen.
    _exam = _exam && subjects.canDoExam;
    // After setTree() and before _tickPreselected(), which looks the subject up in the new tree
    // and marks it in the model's new rows.
    _mainSubjects.setMainSubjects(subjects.mainSubjects);
    _tickPreselected();
    before.announce();
}

// Start is passed by value along the whole chain: a coroutine may resume after its caller's
// variables are gone, and a reference would then dangle.
QCoro::Task<> SetupScreenState::_startAfterOpenTest(Start start)
{
    OpenTests *kept = openTests();
    if (!kept) {
        QCoro::Task<> starting = _start(std::move(start));
        co_await std::move(starting);
        co_return;
    }
    // The screen can be destroyed during the wait. The QPointer then turns null, and no member may
    // be touched after it.
    const QPointer<SetupScreenState> alive(this);
    QCoro::Task<std::optional<KeptTest>> finding = kept->find(openTestOwner());
    const std::optional<KeptTest> open = co_await std::move(finding);
    if (!alive)
        co_return;
    if (!open) {
        QCoro::Task<> starting = _start(std::move(start));
        co_await std::move(starting);
        co_return;
    }
    // The coroutine does not wait for the answer, so the callback holds its own copy of start. On
    // "no" nothing happens and the open test stays.
    _prompt.ask(throwingOpenTestAway(), [this, start](bool yes) {
        if (yes)
            detach(_throwAwayAndStart(start));
    });
}

QCoro::Task<> SetupScreenState::_throwAwayAndStart(Start start)
{
    const QPointer<SetupScreenState> alive(this);
    if (OpenTests *kept = openTests()) {
        QCoro::Task<> forgetting = kept->end(openTestOwner());
        // Awaited before the new test is started, so the old one has been ended by then.
        co_await std::move(forgetting);
    }
    if (!alive)
        co_return;
    QCoro::Task<> starting = _start(std::move(start));
    co_await std::move(starting);
}

QCoro::Task<> SetupScreenState::_start(Start start)
{
    QCoro::Task<> opening = _openQuiz(std::move(start));
    const auto outcome
        = co_await runOperation(this, &SetupScreenState::_setStarting, std::move(opening));
    // loadState is left alone, so the screen keeps its choices for another try.
    if (outcome && outcome->failed())
        showMessage(outcome->failure->message);
}

QCoro::Task<> SetupScreenState::_openQuiz(Start start)
{
    const QPointer<SetupScreenState> alive(this);
    ApiClient *api = session()->api();
    // An exam ignores subjectIds and count, an exercise mainSubjectId and withTimer, though
    // start() fills in most of them for both.
    QCoro::Task<StartedTest> starting = start.exam
        ? api->startExam(start.productId, start.mainSubjectId, start.withTimer)
        : api->startExercise(start.productId, start.subjectIds, start.count);
    const StartedTest test = co_await std::move(starting);
    if (!alive)
        co_return;
    // Thrown before a quiz opens, so that a test without questions ends as a failed start.
    if (test.questions.isEmpty()) {
        const QString code = QStringLiteral("no_questions");
        throw ApiException(code, ServiceMessages::text(code));
    }
    QCoro::Task<> quiz = openQuiz(*navigator(), test, start.productName);
    // Waiting for the quiz keeps this operation running, and with it the starting state that
    // _start() set through runOperation().
    co_await std::move(quiz);
}
