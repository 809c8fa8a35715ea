#pragma once

#include "api/practice_records.h"

#include <QList>

#include <optional>

// Questions and started tests built in memory. Question n has id n and answers n*10+1,
// n*10+2, ...; `correct` is the position of its right answer (none: the service said nothing).
Question sampleQuestion(qint64 number, int answerCount = 3, std::optional<int> correct = 0,
    std::optional<QString> feedback = QStringLiteral("Omdat het zo is."));
QList<Question> sampleQuestions(int count, int answerCount = 3);
StartedTest sampleTest(QString type, int questionCount, qint64 maxTimeSeconds = 0);
