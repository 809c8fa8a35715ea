/*
 * Builds page states for tests that show one page without the navigator. Each invokable makes a
 * state, sets its typed inputs and passes it to _made, which attaches it to this object and gives
 * it the current scope. setScope therefore has to run before a test asks for a state.
 */
#include "test_screens.h"

#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_screen_state.h"
#include "screens/review/review_screen_state.h"
#include "screens/session_scope.h"
#include "screens/setup/setup_screen_state.h"

#include <QQmlEngine>

void TestScreens::setScope(SessionScope *scope)
{
    // A new scope comes with the next test file's engine; the last file's pages are gone.
    qDeleteAll(findChildren<ScreenState *>(Qt::FindDirectChildrenOnly));
    // Held weakly, so it reads as null once the scope's owner has destroyed it.
    _scope = scope;
}

QObject *TestScreens::setup(const QVariant &product, bool openAsExam)
{
    auto *setup = new SetupScreenState;
    // value() gives a default-made record when the variant holds another type, so a wrong argument
    // shows as an empty page and not as an error here.
    setup->setProduct(product.value<Product>());
    setup->setOpenAsExam(openAsExam);
    return _made(setup);
}

QObject *TestScreens::quiz(const QVariant &test, const QString &productName)
{
    auto *quiz = new QuizScreenState;
    quiz->setTest(test.value<StartedTest>());
    quiz->setProductName(productName);
    return _made(quiz);
}

QObject *TestScreens::redo(const QVariant &questions, const QString &productName)
{
    // A list of records reaches C++ from JavaScript as a list of variants.
    QList<Question> redone;
    for (const QVariant &question : questions.toList())
        redone << question.value<Question>();
    auto *quiz = new QuizScreenState;
    quiz->setRedo(redone);
    quiz->setProductName(productName);
    return _made(quiz);
}

QObject *TestScreens::result(const QVariant &detail)
{
    auto *result = new ResultScreenState;
    result->setDetail(detail.value<ResultDetail>());
    return _made(result);
}

QObject *TestScreens::resultById(qint64 resultId)
{
    auto *result = new ResultScreenState;
    result->setResultId(resultId);
    return _made(result);
}

QObject *TestScreens::review(const QVariant &detail)
{
    auto *review = new ReviewScreenState;
    review->setDetail(detail.value<ResultDetail>());
    return _made(review);
}

QObject *TestScreens::_made(ScreenState *state)
{
    // As a direct child, the state is found and deleted by the next setScope.
    state->setParent(this);
    // Stated outright so that the engine's garbage collector leaves the deletion to setScope.
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    state->setScope(_scope);
    return state;
}
