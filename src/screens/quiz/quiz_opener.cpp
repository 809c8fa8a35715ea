/*
 * Builds the state of a quiz page and opens Screen::Quiz with it. Each state is filled before
 * open(), because QuizScreenState ignores a new test, kept test or redo once it has begun. A redo
 * also carries its score back, through a signal.
 */
#include "screens/quiz/quiz_opener.h"

#include "screens/navigator.h"
#include "screens/quiz/quiz_screen_state.h"

#include <memory>

QuizScreenState *newQuizState(const StartedTest &test, const QString &productName)
{
    auto *quiz = new QuizScreenState;
    quiz->setTest(test);
    quiz->setProductName(productName);
    return quiz;
}

QCoro::Task<> openQuiz(Navigator &navigator, const StartedTest &test, const QString &productName)
{
    return navigator.open(Screen::Quiz, newQuizState(test, productName));
}

QuizScreenState *newResumedQuizState(const KeptTest &kept)
{
    auto *quiz = new QuizScreenState;
    quiz->setKept(kept);
    return quiz;
}

QCoro::Task<> resumeQuiz(Navigator &navigator, const KeptTest &kept)
{
    return navigator.open(Screen::Quiz, newResumedQuizState(kept));
}

QCoro::Task<> resumeQuizAtHandIn(Navigator &navigator, const KeptTest &kept)
{
    QuizScreenState *quiz = newResumedQuizState(kept);
    // A QCoro task runs at once up to its first suspension, so the page is opened here and awaited
    // later. finish() needs the state's navigator to show an exam's overview, hence the order.
    QCoro::Task<> taking = navigator.open(Screen::Quiz, quiz);
    // The quiz's page is there by now, and the overview goes on top of it.
    quiz->finish();
    co_await std::move(taking);
}

QuizScreenState *newRedoState(const QList<Question> &questions, const QString &productName)
{
    auto *quiz = new QuizScreenState;
    quiz->setRedo(questions);
    quiz->setProductName(productName);
    return quiz;
}

QCoro::Task<std::optional<int>> openRedo(
    Navigator &navigator, QList<Question> questions, QString productName)
{
    QuizScreenState *quiz = newRedoState(questions, productName);
    // Shared with the slot, so the score does not depend on the quiz state outliving its page. It
    // stays empty unless redoScored comes.
    auto right = std::make_shared<std::optional<int>>();
    QObject::connect(quiz, &QuizScreenState::redoScored, [right](int score) { *right = score; });
    QCoro::Task<> practising = navigator.open(Screen::Quiz, quiz);
    co_await std::move(practising);
    co_return *right;
}
