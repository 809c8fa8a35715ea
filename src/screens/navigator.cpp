/*
 * Makes a state object for each screen, fills it with the caller's arguments and has the QML page
 * stack show it. The openers all end in _open, which gives the state its owner and scope, then
 * calls push or replace. Those emit a request under a fresh number, the page stack answers through
 * pageOpened while the signal is being emitted, and _untilClosed picks up that answer and waits
 * for the page to be closed. The returned task therefore ends only after the page has gone, and
 * the state object is released then.
 */
#include "screens/navigator.h"

#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_screen_state.h"
#include "screens/review/review_screen_state.h"
#include "screens/setup/setup_screen_state.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <qcoro/qcorosignal.h>

Navigator::Navigator(SessionScope *scope)
    : _scope(scope)
{
}

QCoro::Task<> Navigator::openSetup(Product product, bool openAsExam)
{
    // Arguments go in before _open, so the page finds them set when it is created with this state.
    auto *setup = new SetupScreenState;
    setup->setProduct(product);
    setup->setOpenAsExam(openAsExam);
    return _open(Placement::OnTop, "setup/SetupScreen.qml", "setup", setup);
}

QCoro::Task<> Navigator::openSetupWithSubject(Product product, qint64 subjectId)
{
    auto *setup = new SetupScreenState;
    setup->setProduct(product);
    setup->setPreselectedSubject(subjectId);
    return _open(Placement::OnTop, "setup/SetupScreen.qml", "setup", setup);
}

QCoro::Task<> Navigator::openQuiz(StartedTest test, QString productName)
{
    auto *quiz = new QuizScreenState;
    quiz->setTest(test);
    quiz->setProductName(productName);
    return _open(Placement::OnTop, "quiz/QuizScreen.qml", "quiz", quiz);
}

QCoro::Task<> Navigator::resumeQuiz(KeptTest kept)
{
    auto *quiz = new QuizScreenState;
    quiz->setKept(kept);
    return _open(Placement::OnTop, "quiz/QuizScreen.qml", "quiz", quiz);
}

QCoro::Task<> Navigator::openRedo(QList<Question> questions, QString productName)
{
    auto *quiz = new QuizScreenState;
    quiz->setRedo(questions);
    quiz->setProductName(productName);
    return _open(Placement::OnTop, "quiz/QuizScreen.qml", "quiz", quiz);
}

QCoro::Task<> Navigator::showResult(ResultDetail detail)
{
    auto *result = new ResultScreenState;
    result->setDetail(detail);
    // Takes the place of the current page, so going back from the result does not lead to the
    // finished quiz.
    return _open(Placement::InPlace, "result/ResultScreen.qml", "result", result);
}

QCoro::Task<> Navigator::openResult(qint64 resultId)
{
    auto *result = new ResultScreenState;
    result->setResultId(resultId);
    return _open(Placement::OnTop, "result/ResultScreen.qml", "result", result);
}

QCoro::Task<> Navigator::openResult(ResultDetail detail)
{
    auto *result = new ResultScreenState;
    result->setDetail(detail);
    return _open(Placement::OnTop, "result/ResultScreen.qml", "result", result);
}

QCoro::Task<> Navigator::openReview(ResultDetail detail)
{
    auto *review = new ReviewScreenState;
    review->setDetail(detail);
    return _open(Placement::OnTop, "review/ReviewScreen.qml", "review", review);
}

Navigator::~Navigator()
{
    // Openers still waiting for a page hear that it is gone, so their coroutines end too
    // (the wait resumes through a queued call, which must be delivered before the page goes).
    for (OpenPage *page : findChildren<OpenPage *>(Qt::FindDirectChildrenOnly)) {
        // Closing can end the waiting coroutine, which deletes the OpenPage, so the pointer is
        // checked again before use.
        const QPointer<OpenPage> open(page);
        page->close();
        if (open)
            QCoreApplication::sendPostedEvents(page, QEvent::MetaCall);
    }
}

void Navigator::pop()
{
    Q_EMIT popRequested();
}

void Navigator::popToFirst()
{
    Q_EMIT popToFirstRequested();
}

QCoro::Task<> Navigator::push(QUrl page, QVariantMap properties)
{
    // Numbers start at 1 and tie a page to its opener: the first push emits request 1,
    // pageOpened(1, page) stores the page, and _untilClosed(1) takes it out again.
    const int request = ++_lastRequest;
    Q_EMIT pushRequested(page, properties, request);
    // Must come after the emit: the wait looks for the page at once, so pageOpened has to have run
    // inside the signal. A later answer would find the task already ended.
    return _untilClosed(request);
}

QCoro::Task<> Navigator::replace(QUrl page, QVariantMap properties)
{
    const int request = ++_lastRequest;
    Q_EMIT replaceRequested(page, properties, request);
    return _untilClosed(request);
}

void Navigator::pageOpened(int request, QObject *page)
{
    // Without a page nothing is stored, which _untilClosed reads as a request that is already
    // over.
    if (page)
        _openedPages.insert(request, new OpenPage(page, this));
}

QCoro::Task<> Navigator::_open(
    Placement placement, const char *page, const char *name, ScreenState *state)
{
    // Kept by the navigator until its page has gone, so that no binding of the page outlives it.
    state->setParent(this);
    // Keeps the QML engine from garbage collecting the state, which this side deletes itself.
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    state->setScope(_scope);
    const QUrl url(QStringLiteral("qrc:/Veltora/screens/") + QLatin1String(page));
    const QVariantMap properties { { QLatin1String(name), QVariant::fromValue(state) } };
    // The page is requested here, not at the co_await below; only the wait for its closing is left
    // to the task.
    QCoro::Task<> open
        = placement == Placement::OnTop ? push(url, properties) : replace(url, properties);
    // The state is a child of the navigator and can be destroyed during the wait, so it is looked
    // at again through a guarded pointer.
    const QPointer<ScreenState> opened(state);
    co_await std::move(open);
    if (opened)
        opened->deleteLater();
}

QCoro::Task<> Navigator::_untilClosed(int request)
{
    // Taking the entry out keeps the hash free of finished requests; a number without a page gives
    // null.
    const QPointer<OpenPage> page = _openedPages.take(request);
    if (!page)
        co_return;
    // A page can be destroyed while it is still being opened. Its signal has then already gone
    // out, and waiting for it would never end.
    if (!page->isClosed())
        co_await qCoro(page.data(), &OpenPage::closed);
    delete page.data();
}
