/*
 * Makes the state of a review screen, from a result or from kept questions, and has the navigator
 * open the page with it.
 */
#include "screens/review/review_opener.h"

#include "screens/navigator.h"
#include "screens/review/review_screen_state.h"

ReviewScreenState *newReviewState(const ResultDetail &detail)
{
    auto *review = new ReviewScreenState;
    // Filled before it is returned, so the page opens on a state that has its data.
    review->setDetail(detail);
    return review;
}

QCoro::Task<> openReview(Navigator &navigator, const ResultDetail &detail)
{
    return navigator.open(Screen::Review, newReviewState(detail));
}

ReviewScreenState *newKeptReviewState(const QList<Question> &questions)
{
    auto *review = new ReviewScreenState;
    review->setKeptAnswers(questions);
    return review;
}

QCoro::Task<> openKeptReview(Navigator &navigator, const QList<Question> &questions)
{
    return navigator.open(Screen::Review, newKeptReviewState(questions));
}
