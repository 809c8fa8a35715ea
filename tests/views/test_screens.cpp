/*
 * Turns the QVariants a view test passes in back into records, makes the page state from them with
 * the openers' functions, and finishes each one in `_made()`. The states share the scope last
 * given to `setScope()`, which therefore has to come before a page is made.
 */
#include "test_screens.h"

#include "screens/quiz/quiz_opener.h"
#include "screens/quiz/quiz_screen_state.h"
#include "screens/result/result_opener.h"
#include "screens/result/result_screen_state.h"
#include "screens/review/review_opener.h"
#include "screens/review/review_screen_state.h"
#include "screens/session_scope.h"
#include "screens/setup/setup_opener.h"
#include "screens/setup/setup_screen_state.h"

#include <QQmlEngine>

void TestScreens::setScope(SessionScope *scope)
{
    // A new scope comes with the next test file's engine; the last file's pages are gone.
    qDeleteAll(findChildren<ScreenState *>(Qt::FindDirectChildrenOnly));
    _scope = scope;
}

QObject *TestScreens::setup(const QVariant &product, bool openAsExam)
{
    return _made(newSetupState(product.value<Product>(), openAsExam));
}

QObject *TestScreens::quiz(const QVariant &test, const QString &productName)
{
    return _made(newQuizState(test.value<StartedTest>(), productName));
}

QObject *TestScreens::redo(const QVariant &questions, const QString &productName)
{
    // A list of records reaches C++ from JavaScript as a list of variants.
    QList<Question> redone;
    // Unpacked one by one, since `questions` holds a variant for each record; an empty list gives
    // a redo of no questions.
    for (const QVariant &question : questions.toList())
        redone << question.value<Question>();
    return _made(newRedoState(redone, productName));
}

QObject *TestScreens::result(const QVariant &detail, qint64 unanswered)
{
    return _made(newResultState(detail.value<ResultDetail>(), unanswered));
}

QObject *TestScreens::resultById(qint64 resultId)
{
    return _made(newResultState(resultId));
}

QObject *TestScreens::review(const QVariant &detail)
{
    return _made(newReviewState(detail.value<ResultDetail>()));
}

QObject *TestScreens::_made(ScreenState *state)
{
    // As a direct child the state is found and deleted by the next `setScope()`. CppOwnership
    // keeps the QML engine's garbage collector from deleting it earlier, while a page may still
    // use it.
    state->setParent(this);
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    state->setScope(_scope);
    return state;
}
