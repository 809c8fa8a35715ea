/*
 * Reads handed-in tests from JSON: a row for the list, and a detail that extends the row with
 * scores per subject. Both come from one flat object, so the detail reads its own keys and leaves
 * the rest to the row's reader.
 */
#include "api/result_records.h"

#include "api/json_reading.h"

#include <utility>

using namespace JsonReading;

bool SubjectResult::operator==(const SubjectResult &) const = default;

SubjectResult SubjectResult::fromJson(const QJsonObject &json)
{
    // Calls itself through _list for nested subjects, to whatever depth the JSON has; an absent or
    // null list ends the descent.
    return {
        .subjectId = integer(json, "subjectId"),
        .name = optionalText(json, "name"),
        .imageUrl = webAddress(json, "imageUrl"),
        .correct = integer(json, "correct"),
        .total = integer(json, "total"),
        .percentage = number(json, "percentage"),
        .passed = boolean(json, "passed"),
        .subjects = _list<SubjectResult>(json.value(QLatin1String("subjects"))),
    };
}

ResultSummary ResultSummary::fromJson(const QJsonObject &json)
{
    // The clock only for a result without a date: read for every row, it looked up the local
    // zone each time.
    std::optional<QDateTime> date = _date(json.value(QLatin1String("date")));
    return {
        .userTestId = requiredInteger(json, "userTestId"),
        .date = date ? *std::move(date) : QDateTime::currentDateTime(),
        .productName = optionalText(json, "productName"),
        .type = text(json, "type", QStringLiteral("exercise")),
        .correct = integer(json, "correct"),
        .total = integer(json, "total"),
        .percentage = number(json, "percentage"),
        .passed = boolean(json, "passed"),
    };
}

bool ResultSummary::isExam() const
{
    return type == QLatin1String("exam");
}

ResultDetail ResultDetail::fromJson(const QJsonObject &json)
{
    ResultDetail detail;
    detail.productId = integer(json, "productId");
    detail.durationSeconds = optionalInteger(json, "durationSeconds");
    detail.mainSubjects = _list<SubjectResult>(json.value(QLatin1String("mainSubjects")));
    // Assigns only the base part, so the three members set above keep their values. A missing
    // userTestId throws here and fails the whole detail.
    static_cast<ResultSummary &>(detail) = ResultSummary::fromJson(json);
    return detail;
}
