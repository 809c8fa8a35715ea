#pragma once

#include "api/practice_records.h"

#include <QList>

// Questions of a review, ids from `first` on, each with a right and a wrong answer, answered
// right or wrong.
inline QList<Question> reviewedQuestions(qint64 first, int count, bool right)
{
    QList<Question> questions;
    for (qint64 id = first; id < first + count; ++id) {
        Question question;
        question.questionId = id;
        question.answers = { Answer { .answerId = id * 10 + 1, .isCorrect = true },
            Answer { .answerId = id * 10 + 2, .isCorrect = false } };
        question.givenAnswerId = id * 10 + (right ? 1 : 2);
        questions.append(question);
    }
    return questions;
}
