#pragma once

#include "api/practice_records.h"
#include "state/open_tests.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

class Navigator;
class QuizScreenState;

// The ways into the quiz screen. Each opener makes the screen's state with the function beside
// it (the caller owns what that gives) and opens the page with it; its task ends when the page
// has left the stack.
QuizScreenState *newQuizState(const StartedTest &test, const QString &productName);
QCoro::Task<> openQuiz(Navigator &navigator, const StartedTest &test, const QString &productName);

// A kept open test, taken up where it was left.
QuizScreenState *newResumedQuizState(const KeptTest &kept);
QCoro::Task<> resumeQuiz(Navigator &navigator, const KeptTest &kept);
// The same, on its way to the hand-in: a mock exam with its overview on top.
QCoro::Task<> resumeQuizAtHandIn(Navigator &navigator, const KeptTest &kept);

// A redo of wrongly answered questions, scored on the client. Its task gives how many were
// right at its end, none when it was left before.
QuizScreenState *newRedoState(const QList<Question> &questions, const QString &productName);
QCoro::Task<std::optional<int>> openRedo(
    Navigator &navigator, QList<Question> questions, QString productName);
