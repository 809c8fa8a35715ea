/*
 * Builds questions and started tests in memory, so that a quiz screen can run without a service.
 * sampleTest fills its list through sampleQuestions, which calls sampleQuestion for the numbers
 * from 1 up, so a test can work out each id from the arguments.
 */
#include "quiz_samples.h"

Question sampleQuestion(
    qint64 number, int answerCount, std::optional<int> correct, std::optional<QString> feedback)
{
    Question question;
    question.questionId = number;
    question.text = QStringLiteral("<p>Vraag <b>%1</b>: wat klopt?</p>").arg(number);
    question.feedback = std::move(feedback);
    question.mainSubjectName = QStringLiteral("Verkeersregels");
    question.subjectName = QStringLiteral("Voorrang");
    for (int position = 0; position < answerCount; ++position) {
        Answer answer;
        // Ids stay distinct across questions up to ten answers each: an eleventh answer of
        // question 1 would be 21, the first of question 2.
        answer.answerId = number * 10 + position + 1;
        answer.text = QStringLiteral("Antwoord %1").arg(position + 1);
        question.answers << answer;
    }
    // Position 1 of question 2 gives 2 * 10 + 1 + 1 = 22, its second answer.
    if (correct)
        question.correctAnswerId = number * 10 + *correct + 1;
    return question;
}

QList<Question> sampleQuestions(int count, int answerCount)
{
    QList<Question> questions;
    for (int number = 1; number <= count; ++number)
        questions << sampleQuestion(number, answerCount);
    return questions;
}

StartedTest sampleTest(QString type, int questionCount, qint64 maxTimeSeconds)
{
    StartedTest test;
    test.testId = 7;
    test.attemptToken = QStringLiteral("poging");
    test.type = std::move(type);
    test.maxTimeSeconds = maxTimeSeconds;
    test.questions = sampleQuestions(questionCount);
    return test;
}
