/*
 * Turns the service's JSON into practice records and back, and cleans the markup they hold.
 * Reading goes from the outer record inwards, so a RecordError from one nested element fails the
 * whole reading. Texts are stored as they were sent; cleaning is a separate step that starts at
 * the test or at a single question and changes the records in place. Answers, questions and
 * started tests can also be written, under the same keys their readers use.
 */
#include "api/practice_records.h"

#include "api/json_reading.h"
#include "markup/rich_text_cleaner.h"

#include <QJsonArray>

using namespace JsonReading;

namespace {

// An empty optional leaves its key out, which the optional readers take as none again.
template <typename Value>
void insertIf(QJsonObject &json, QLatin1StringView key, const std::optional<Value> &value)
{
    if (value)
        json.insert(key, *value);
}

// Markup that does not fit is replaced as a whole by the fixed sentence, never cut short.
QString cleanedMarkup(const QString &html, const QUrl &origin)
{
    return RichTextCleaner::fits(html) ? RichTextCleaner::clean(html, origin) : Question::notShown;
}

template <typename Record> QJsonArray jsonList(const QList<Record> &records)
{
    QJsonArray list;
    for (const Record &record : records)
        list.append(record.toJson());
    return list;
}

} // namespace

// An absent or null examQuestions gives 50, the other limits give 0; a sent 0 is kept as 0.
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
        .imageUrl = webAddress(json, "imageUrl"),
        .questionCount = integer(json, "questionCount"),
        .subjects = _list<Subject>(json.value(QLatin1String("subjects"))),
    };
}

// Without a "limits" key the limits are read from an empty object, which gives 50 exam questions
// and 0 for the rest.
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
    // The reader is named with its namespace because the record's own member text would hide it
    // here.
    return {
        .answerId = requiredInteger(json, "answerId"),
        .text = JsonReading::text(json, "text"),
        .isCorrect = optionalBoolean(json, "isCorrect"),
    };
}

QJsonObject Answer::toJson() const
{
    QJsonObject json { { "answerId", answerId }, { "text", text } };
    // Left out when unknown, so that reading it back does not turn "not told" into "wrong".
    insertIf(json, QLatin1StringView("isCorrect"), isCorrect);
    return json;
}

// Only questionId must be present; an absent subjectId becomes 0, while the absent optional ids
// stay none, apart from a real id 0.
Question Question::fromJson(const QJsonObject &json)
{
    return {
        .questionId = requiredInteger(json, "questionId"),
        .subjectId = integer(json, "subjectId"),
        .text = JsonReading::text(json, "text"),
        .feedback = optionalText(json, "feedback"),
        .imageUrl = webAddress(json, "imageUrl"),
        .answers = _list<Answer>(json.value(QLatin1String("answers"))),
        .mainSubjectName = optionalText(json, "mainSubjectName"),
        .subjectName = optionalText(json, "subjectName"),
        .givenAnswerId = optionalInteger(json, "givenAnswerId"),
        .correctAnswerId = optionalInteger(json, "correctAnswerId"),
    };
}

QJsonObject Question::toJson() const
{
    QJsonObject json { { "questionId", questionId }, { "subjectId", subjectId }, { "text", text },
        { "answers", jsonList(answers) } };
    insertIf(json, QLatin1StringView("feedback"), feedback);
    insertIf(json, QLatin1StringView("imageUrl"), imageUrl);
    insertIf(json, QLatin1StringView("mainSubjectName"), mainSubjectName);
    insertIf(json, QLatin1StringView("subjectName"), subjectName);
    insertIf(json, QLatin1StringView("givenAnswerId"), givenAnswerId);
    insertIf(json, QLatin1StringView("correctAnswerId"), correctAnswerId);
    return json;
}

const QString Question::notShown = QStringLiteral("Deze vraag kan niet worden getoond.");

// Each text is judged on its own: one answer that does not fit becomes the notShown sentence while
// the question and its other answers stay readable. Absent feedback stays absent.
void Question::cleanMarkup(const QUrl &origin)
{
    text = cleanedMarkup(text, origin);
    if (feedback)
        feedback = cleanedMarkup(*feedback, origin);
    for (Answer &answer : answers)
        answer.text = cleanedMarkup(answer.text, origin);
}

// The question's own correctAnswerId wins and is not looked up among the answers. Otherwise the
// first answer marked correct counts: with 7 marked false, 8 unmarked and 9 marked true, the
// result is 9. None means the service did not tell.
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

// numberOfQuestions is taken as sent and not compared with the length of the question list, so the
// two can differ.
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

QJsonObject StartedTest::toJson() const
{
    return { { "testId", testId }, { "attemptToken", attemptToken }, { "type", type },
        { "numberOfQuestions", numberOfQuestions }, { "maxTimeSeconds", maxTimeSeconds },
        { "showsAnswers", showsAnswers }, { "questions", jsonList(questions) } };
}

// The comparison is exact and case-sensitive; a test sent without a type was read as "exercise"
// and so is no exam.
bool StartedTest::isExam() const
{
    return type == QLatin1String("exam");
}

void StartedTest::cleanMarkup(const QUrl &origin)
{
    for (Question &question : questions)
        question.cleanMarkup(origin);
}
