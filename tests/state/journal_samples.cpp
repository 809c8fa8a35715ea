/*
 * Builds `StartedTest` values from a test id and a question count alone, so the same arguments
 * give equal data on every call. `startedTest` fills each question with the text helpers, which
 * put the ids into the wording, so a test can work out an expected text itself.
 */
#include "journal_samples.h"

namespace JournalSamples {

QString questionText(qint64 testId, int question)
{
    return QStringLiteral("Wie gaat voor op kruising %1 van toets %2? Één ✓")
        .arg(question)
        .arg(testId);
}

QString answerText(qint64 testId, int question, int answer)
{
    return QStringLiteral("Antwoord %1 bij vraag %2 van toets %3")
        .arg(answer)
        .arg(question)
        .arg(testId);
}

QString attemptToken(qint64 testId)
{
    return QStringLiteral("poging-%1-geheim").arg(testId);
}

StartedTest startedTest(qint64 testId, int questions)
{
    StartedTest test { .testId = testId,
        .attemptToken = attemptToken(testId),
        .type = QStringLiteral("exam"),
        .numberOfQuestions = questions,
        .maxTimeSeconds = 1800,
        .showsAnswers = true };
    // The remainders vary which optional fields are set: question 0 has an image, a given and a
    // correct answer, but no subject name or feedback; question 1 has just the subject name and
    // feedback.
    for (int question = 0; question < questions; ++question) {
        Question item { .questionId = largeId + question,
            .subjectId = 40 + question % 3,
            .text = questionText(testId, question),
            .imageUrl = question % 2 ? std::optional<QString>()
                                     : QStringLiteral("https://img.example/%1.png").arg(question),
            .mainSubjectName = QStringLiteral("Verkeersregels"),
            .subjectName = question % 2 ? QStringLiteral("Voorrang") : std::optional<QString>(),
            .givenAnswerId = question % 3 ? std::optional<qint64>() : largeId + 7,
            .correctAnswerId = question % 4 ? std::optional<qint64>() : largeId + 1 };
        if (question % 2)
            item.feedback = QStringLiteral("Rechts gaat voor.");
        // Answer 0 is wrong, answer 1 right and answer 2 has no verdict.
        for (int answer = 0; answer < 3; ++answer)
            item.answers.append({ .answerId = largeId + answer,
                .text = answerText(testId, question, answer),
                .isCorrect = answer == 2 ? std::optional<bool>() : answer == 1 });
        test.questions.append(item);
    }
    return test;
}

} // namespace JournalSamples
