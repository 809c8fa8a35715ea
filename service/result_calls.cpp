/*
 * Serves the results that were handed in before. Each call verifies the token first and takes the
 * user id from it, so the ResultBook can refuse ids that belong to someone else. Scores are
 * computed by ResultScorer at the moment of reading, and questions are written again from the
 * catalog, encrypted for the token of this request and not for the one that started the test.
 */
#include "result_calls.h"

#include "api_error.h"
#include "question_writer.h"
#include "result_scorer.h"

#include <QJsonArray>

namespace {

// Keeps unanswered questions in the map with an empty optional.
QHash<qint64, std::optional<qint64>> givenById(const StoredResult &result)
{
    QHash<qint64, std::optional<qint64>> given;
    for (const GivenAnswer &answer : result.answers)
        given.insert(answer.questionId, answer.answerId);
    return given;
}

} // namespace

ResultCalls::ResultCalls(
    const Catalog &catalog, const CatalogJson &json, const TokenIssuer &tokens, ResultBook &results)
    : _catalog(catalog)
    , _json(json)
    , _tokens(tokens)
    , _results(results)
{
}

ApiReply ResultCalls::list(const ApiRequest &request) const
{
    const Caller caller = _tokens.verify(request.authorization);
    // Refused up front, as demo results are stored unlisted and the list would stay empty. The
    // other calls have no such check, so a demo caller can open a result by its id.
    if (caller.demo)
        throw ApiError(403, "login_required", "Log in met je account om je scores te zien.");
    bool numeric = false;
    // A missing siteId fails the conversion as well, so it is refused instead of being read as
    // site 0.
    const qint64 siteId = request.query.queryItemValue("siteId").toLongLong(&numeric);
    if (!numeric)
        throw ApiError::invalidRequest();
    const ResultScorer scorer(_catalog);
    QJsonArray summaries;
    for (const StoredResult *stored : _results.listed(caller.userId, siteId))
        summaries.append(scorer.summary(*stored));
    return ApiReply::json(summaries);
}

ApiReply ResultCalls::detail(const ApiRequest &request, qint64 userTestId) const
{
    const Caller caller = _tokens.verify(request.authorization);
    return ApiReply::json(ResultScorer(_catalog).detail(_results.find(caller.userId, userTestId)));
}

ApiReply ResultCalls::review(const ApiRequest &request, qint64 userTestId) const
{
    const Caller caller = _tokens.verify(request.authorization);
    const StoredResult &stored = _results.find(caller.userId, userTestId);
    // The stored answers include the unanswered questions in the order of the test, so the review
    // shows the complete test as it was taken.
    QList<qint64> questionIds;
    for (const GivenAnswer &answer : stored.answers)
        questionIds.append(answer.questionId);
    const QuestionWriter writer(_catalog, _json, caller.jti);
    return ApiReply::json(QJsonObject {
        { "questions", writer.write(questionIds, QuestionView::Review, givenById(stored)) } });
}

ApiReply ResultCalls::redo(const ApiRequest &request, qint64 userTestId) const
{
    const Caller caller = _tokens.verify(request.authorization);
    QList<qint64> questionIds;
    for (const GivenAnswer &answer : _results.find(caller.userId, userTestId).answers) {
        // An empty optional is unequal to any id, so unanswered questions are repeated along with
        // the wrong ones. With everything correct the reply holds an empty array.
        if (answer.answerId != _catalog.question(answer.questionId).correctAnswerId())
            questionIds.append(answer.questionId);
    }
    const QuestionWriter writer(_catalog, _json, caller.jti);
    return ApiReply::json(
        QJsonObject { { "questions", writer.write(questionIds, QuestionView::Redo) } });
}

ApiReply ResultCalls::remove(const ApiRequest &request, qint64 userTestId)
{
    const Caller caller = _tokens.verify(request.authorization);
    _results.remove(caller.userId, userTestId);
    return ApiReply::noContent();
}
