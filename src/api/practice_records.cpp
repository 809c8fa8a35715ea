#include "api/practice_records.h"

#include "api/json_reading.h"

using namespace JsonReading;

Limits Limits::fromJson(const QJsonObject &json)
{
    return {
        .maxExerciseQuestions = integer(json, "maxExerciseQuestions"),
        .examQuestions = integer(json, "examQuestions", 50),
        .avgSecondsPerQuestion = integer(json, "avgSecondsPerQuestion"),
        .maxSecondsPerQuestion = integer(json, "maxSecondsPerQuestion"),
    };
}

Subject Subject::fromJson(const QJsonObject &json)
{
    return {
        .subjectId = requiredInteger(json, "subjectId"),
        .name = JsonReading::text(json, "name"),
        .questionCount = integer(json, "questionCount"),
    };
}

MainSubject MainSubject::fromJson(const QJsonObject &json)
{
    return {
        .subjectId = requiredInteger(json, "subjectId"),
        .name = JsonReading::text(json, "name"),
        .imageUrl = optionalText(json, "imageUrl"),
        .questionCount = integer(json, "questionCount"),
        .subjects = _list<Subject>(json.value(QLatin1String("subjects"))),
    };
}

ProductSubjects ProductSubjects::fromJson(const QJsonObject &json)
{
    return {
        .productId = requiredInteger(json, "productId"),
        .name = JsonReading::text(json, "name"),
        .examAllMainSubjects = boolean(json, "examAllMainSubjects"),
        .canDoExam = boolean(json, "canDoExam"),
        .limits = Limits::fromJson(object(json, "limits")),
        .mainSubjects = _list<MainSubject>(json.value(QLatin1String("mainSubjects"))),
    };
}

Answer Answer::fromJson(const QJsonObject &json)
{
    return {
        .answerId = requiredInteger(json, "answerId"),
        .text = JsonReading::text(json, "text"),
        .isCorrect = optionalBoolean(json, "isCorrect"),
    };
}

Question Question::fromJson(const QJsonObject &json)
{
    return {
        .questionId = requiredInteger(json, "questionId"),
        .subjectId = integer(json, "subjectId"),
        .text = JsonReading::text(json, "text"),
        .feedback = optionalText(json, "feedback"),
        .imageUrl = optionalText(json, "imageUrl"),
        .answers = _list<Answer>(json.value(QLatin1String("answers"))),
        .mainSubjectName = optionalText(json, "mainSubjectName"),
        .subjectName = optionalText(json, "subjectName"),
        .givenAnswerId = optionalInteger(json, "givenAnswerId"),
        .correctAnswerId = optionalInteger(json, "correctAnswerId"),
    };
}

std::optional<qint64> Question::correctId() const
{
    if (correctAnswerId)
        return correctAnswerId;
    for (const Answer &answer : answers) {
        if (answer.isCorrect.value_or(false))
            return answer.answerId;
    }
    return std::nullopt;
}

StartedTest StartedTest::fromJson(const QJsonObject &json)
{
    return {
        .testId = requiredInteger(json, "testId"),
        .attemptToken = JsonReading::text(json, "attemptToken"),
        .type = JsonReading::text(json, "type", QStringLiteral("exercise")),
        .numberOfQuestions = integer(json, "numberOfQuestions"),
        .maxTimeSeconds = integer(json, "maxTimeSeconds"),
        .showsAnswers = boolean(json, "showsAnswers"),
        .questions = _list<Question>(json.value(QLatin1String("questions"))),
    };
}

bool StartedTest::isExam() const
{
    return type == QLatin1String("exam");
}
