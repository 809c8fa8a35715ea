#pragma once

#include "api/result_records.h"

#include <qcoro/qcorotask.h>

class Navigator;
class ReviewScreenState;

// The way into the review screen: the opener makes the screen's state with the function beside
// it (the caller owns what that gives) and opens the page with it; its task ends when the page
// has left the stack.
ReviewScreenState *newReviewState(const ResultDetail &detail);
QCoro::Task<> openReview(Navigator &navigator, const ResultDetail &detail);
