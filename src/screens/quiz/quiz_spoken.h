#pragma once

#include <QCoreApplication>
#include <QString>

class QuizRun;

// What a screen reader says when the quiz moves to a question and when a verdict appears, in
// plain sentences (question markup in its plain form).
class QuizSpoken
{
    Q_DECLARE_TR_FUNCTIONS(QuizSpoken)

public:
    // "Vraag 1 van 3. {question}"
    static QString question(const QuizRun &run);
    // "Goed. {explanation}" or "Fout. Het goede antwoord is B: zeven. {explanation}"; empty
    // before the verdict.
    static QString verdict(const QuizRun &run);
    // "B gekozen: zeven." for the answer chosen on the current question of a run without
    // verdicts (a mock exam); empty before an answer and where a verdict says it.
    static QString choice(const QuizRun &run);
};
