#pragma once

#include "api/practice_records.h"
#include "api/result_records.h"

#include <QList>

#include <qcoro/qcorotask.h>

class Navigator;
class ReviewScreenState;

// The way into the review screen: the opener makes the screen's state with the function beside
// it (the caller owns what that gives) and opens the page with it; its task ends when the page
// has left the stack.
ReviewScreenState *newReviewState(const ResultDetail &detail);
QCoro::Task<> openReview(Navigator &navigator, const ResultDetail &detail);

// Answers kept here that the service refused: the questions with the answers given, scored here.
ReviewScreenState *newKeptReviewState(const QList<Question> &questions);
QCoro::Task<> openKeptReview(Navigator &navigator, const QList<Question> &questions);
