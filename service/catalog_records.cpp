/*
 * Answers small questions about the records by walking their lists.
 */
#include "catalog_records.h"

#include <algorithm>

// Needs a question with an answer marked correct, because the search result is used without a
// test; _readQuestions rejects data where the correct index falls outside the answers.
qint64 CatalogQuestion::correctAnswerId() const
{
    const auto correct = std::find_if(
        answers.begin(), answers.end(), [](const CatalogAnswer &answer) { return answer.correct; });
    return correct->answerId;
}

bool CatalogQuestion::hasAnswer(qint64 answerId) const
{
    return std::any_of(answers.begin(), answers.end(),
        [answerId](const CatalogAnswer &answer) { return answer.answerId == answerId; });
}

qint64 CatalogMainSubject::questionCount() const
{
    qint64 count = 0;
    for (const CatalogSubject &subject : subjects)
        count += subject.questionIds.size();
    return count;
}
