/*
 * Handles the calls for practising: listing a product's subjects, starting an exercise or exam,
 * and handing it in. Each call verifies the token first, and refusals are thrown as ApiError.
 * Starting draws random questions and records them with their time limit; handing in checks the
 * answers against that record, closes it and stores a result, whose scored detail is the reply.
 */
#include "practice_calls.h"

#include "api_error.h"
#include "question_writer.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace {

ApiError invalidSelection()
{
    return ApiError(400, "invalid_selection", "Kies minstens één onderwerp met vragen.");
}

// Shuffles its own copy, so the catalog's order is untouched. A count above the pool's size gives
// the whole pool: 20 wanted from 12 yields 12. The count must not be negative.
QList<qint64> drawn(QList<qint64> pool, qint64 count)
{
    std::shuffle(pool.begin(), pool.end(), *QRandomGenerator::global());
    return pool.first(std::min(count, qint64(pool.size())));
}

// Looks only under the product's own main subjects, so a subject that exists elsewhere in the
// catalog also gives null.
const CatalogSubject *subjectOf(
    const Catalog &catalog, const CatalogProduct &product, qint64 subjectId)
{
    for (const qint64 mainSubjectId : product.mainSubjectIds) {
        for (const CatalogSubject &subject : catalog.mainSubject(mainSubjectId).subjects) {
            if (subject.subjectId == subjectId)
                return &subject;
        }
    }
    return nullptr;
}

QList<qint64> questionsOf(const CatalogMainSubject &main)
{
    QList<qint64> questionIds;
    for (const CatalogSubject &subject : main.subjects)
        questionIds.append(subject.questionIds);
    return questionIds;
}

qint64 secondsSince(const QDateTime &moment)
{
    return moment.secsTo(QDateTime::currentDateTimeUtc());
}

} // namespace

PracticeCalls::PracticeCalls(const Catalog &catalog, const CatalogJson &json,
    const Membership &membership, const TokenIssuer &tokens, ResultBook &results,
    ServiceStore &store, ExamTiming timing)
    : _catalog(catalog)
    , _json(json)
    , _membership(membership)
    , _tokens(tokens)
    , _results(results)
    , _timing(timing)
    , _tests(store, catalog)
{
}

ApiReply PracticeCalls::subjects(const ApiRequest &request, qint64 productId) const
{
    const Caller caller = _tokens.verify(request.authorization);
    return ApiReply::json(_json.productSubjects(_membership.product(caller, productId)));
}

ApiReply PracticeCalls::start(const ApiRequest &request)
{
    const Caller caller = _tokens.verify(request.authorization);
    const RequestBody body(request.body);
    const qint64 productId = body.integer("productId");
    const QString type = body.text("type");
    // Any other type is refused here, so that the single flag below can stand for both kinds.
    if (type != "exercise" && type != "exam")
        throw ApiError::invalidRequest();
    const bool exam = type == "exam";
    const CatalogProduct &product = _membership.product(caller, productId);
    const Selection selection = exam ? _exam(body, product, caller) : _exercise(body, product);
    const StartedTestRecord &test = _tests.start(caller.userId, caller.demo, product.productId,
        type, selection.questionIds, selection.maxTimeSeconds);
    const QuestionWriter writer(_catalog, _json, caller.jti);
    // The numbers and questions come from the recorded test, which is also what the hand-in is
    // checked against.
    return ApiReply::json(QJsonObject { { "testId", test.testId },
        { "attemptToken", test.attemptToken }, { "type", type },
        { "numberOfQuestions", qint64(test.questionIds.size()) },
        { "maxTimeSeconds", test.maxTimeSeconds }, { "showsAnswers", !exam },
        { "questions",
            writer.write(test.questionIds, exam ? QuestionView::Exam : QuestionView::Exercise) } });
}

ApiReply PracticeCalls::submit(const ApiRequest &request, qint64 testId)
{
    const Caller caller = _tokens.verify(request.authorization);
    const RequestBody body(request.body);
    StartedTestRecord &test = _tests.attempt(testId, caller.userId, body.text("attemptToken"));
    if (test.handedIn)
        throw ApiError(409, "already_submitted", "Deze toets is al ingeleverd.");
    // The time is checked before the answers are read, so a late hand-in is refused whatever it
    // holds.
    _checkInTime(test);
    QList<GivenAnswer> answers = _givenAnswers(body, test);
    // Closes the test only after every check on the request has passed: a body with a wrong answer
    // id leaves it open, and the client can send a corrected one. From here on a second hand-in
    // gets a 409.
    _tests.handIn(test);
    const CatalogProduct *product = _catalog.product(test.productId);
    const StoredResult &stored = _results.add({ 0, caller.userId, test.productId, product->siteId,
        test.type, QDateTime::currentDateTimeUtc(), secondsSince(test.startedAt),
        std::move(answers), !caller.demo });
    return ApiReply::json(ResultScorer(_catalog).detail(stored));
}

PracticeCalls::Selection PracticeCalls::_exercise(
    const RequestBody &body, const CatalogProduct &product) const
{
    const QList<qint64> subjectIds = body.integers("subjectIds");
    const qint64 wanted = body.integer("numberOfQuestions");
    if (wanted < 1)
        throw ApiError::invalidRequest();
    QList<qint64> pool;
    // The set drops repeated ids; otherwise a subject sent twice would put its questions in the
    // pool twice, and one exercise could ask the same question again. One id outside the product
    // refuses the whole selection.
    for (const qint64 subjectId : QSet<qint64>(subjectIds.begin(), subjectIds.end())) {
        const CatalogSubject *subject = subjectOf(_catalog, product, subjectId);
        if (!subject)
            throw invalidSelection();
        pool.append(subject->questionIds);
    }
    if (pool.isEmpty())
        throw invalidSelection();
    // The smallest of three numbers wins: 50 wanted, a limit of 20 and a pool of 12 give 12
    // questions. The 0 means no time limit.
    return { drawn(pool, std::min(wanted, product.limits.maxExerciseQuestions)), 0 };
}

PracticeCalls::Selection PracticeCalls::_exam(
    const RequestBody &body, const CatalogProduct &product, const Caller &caller) const
{
    const std::optional<qint64> mainSubjectId = body.integerOrNull("mainSubjectId");
    const bool hasTimer = body.flag("hasTimer");
    if (caller.demo)
        throw ApiError(403, "demo_exercise_only", "In de demo kun je alleen oefenen.");
    if (!product.canDoExam)
        throw ApiError(
            403, "exam_not_available", "Voor dit product is geen proefexamen beschikbaar.");
    // A single main subject may be chosen only when the product does not examine all of them
    // together, and only from its own list.
    if (mainSubjectId
        && (product.examAllMainSubjects || !product.mainSubjectIds.contains(*mainSubjectId)))
        throw invalidSelection();
    QList<qint64> pool;
    // Without a choice, the questions of all the product's main subjects go into one pool, and the
    // draw does not balance them per subject.
    for (const qint64 id :
        mainSubjectId ? QList<qint64> { *mainSubjectId } : product.mainSubjectIds)
        pool.append(questionsOf(_catalog.mainSubject(id)));
    if (pool.isEmpty())
        throw ApiError(400, "no_questions", "Er zijn geen vragen voor deze keuze.");
    const QList<qint64> questionIds = drawn(pool, product.limits.examQuestions);
    // Counts the questions really drawn, not the number configured: with 40 configured, a pool of
    // 25 and 60 seconds each, the exam lasts 1500 seconds.
    const qint64 ownTime = qint64(questionIds.size()) * product.limits.maxSecondsPerQuestion;
    const qint64 time = _timing.examTime ? _timing.examTime->count() : ownTime;
    // Without the timer the limit is 0, even when the options set an exam time.
    return { questionIds, hasTimer ? time : 0 };
}

// Returns one entry per question of the test, in the test's order, whatever order the client used.
// For questions 5, 9 and 12 with only 9 answered, 5 and 12 get an empty answer, just as if the
// client had sent null for them.
QList<GivenAnswer> PracticeCalls::_givenAnswers(
    const RequestBody &body, const StartedTestRecord &test) const
{
    QHash<qint64, std::optional<qint64>> given;
    for (const RequestBody &answer : body.objects("answers")) {
        const qint64 questionId = answer.integer("questionId");
        const std::optional<qint64> answerId = answer.integerOrNull("answerId");
        // The first test must stay in front: it keeps ids from outside the test away from
        // question(), which throws DataError for an unknown one. A question answered twice is
        // refused, so neither answer silently wins.
        if (!test.questionIds.contains(questionId) || given.contains(questionId)
            || (answerId && !_catalog.question(questionId).hasAnswer(*answerId)))
            throw ApiError::invalidRequest();
        given.insert(questionId, answerId);
    }
    QList<GivenAnswer> answers;
    // A question missing from the hash yields a default value, here an optional without an answer.
    for (const qint64 questionId : test.questionIds)
        answers.append({ questionId, given.value(questionId) });
    return answers;
}

// A limit of 0 marks an untimed test, which can be handed in at any moment. With a limit of 1500
// seconds and a grace of 30, a hand-in after 1530 seconds is still taken and one after 1531 is
// refused.
void PracticeCalls::_checkInTime(const StartedTestRecord &test) const
{
    if (test.maxTimeSeconds > 0
        && secondsSince(test.startedAt) > test.maxTimeSeconds + _timing.grace.count())
        throw ApiError(400, "time_up", "De tijd voor dit examen is om.");
}
