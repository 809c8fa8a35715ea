/*
 * Declares the part of the service that answers for a product's subjects and for taking a test,
 * from start() to submit(). PracticeCalls borrows the catalog, memberships, tokens and results by
 * reference, and holds its started tests and exam timing by value.
 */
#pragma once

#include "api_reply.h"
#include "api_request.h"
#include "catalog.h"
#include "catalog_json.h"
#include "exam_timing.h"
#include "membership.h"
#include "request_body.h"
#include "result_book.h"
#include "result_scorer.h"
#include "started_tests.h"
#include "token_issuer.h"

// The subject tree of a product, starting an exercise or a mock exam, and handing it in.
class PracticeCalls
{
public:
    PracticeCalls(const Catalog &catalog, const CatalogJson &json, const Membership &membership,
        const TokenIssuer &tokens, ResultBook &results, ServiceStore &store, ExamTiming timing);

    ApiReply subjects(const ApiRequest &request, qint64 productId) const;
    ApiReply start(const ApiRequest &request);
    ApiReply submit(const ApiRequest &request, qint64 testId);

private:
    // Shared return type of _exercise() and _exam(), so that both kinds of test come out in one
    // form.
    struct Selection
    {
        QList<qint64> questionIds;
        qint64 maxTimeSeconds = 0;
    };

    Selection _exercise(const RequestBody &body, const CatalogProduct &product) const;
    Selection _exam(
        const RequestBody &body, const CatalogProduct &product, const Caller &caller) const;
    QList<GivenAnswer> _givenAnswers(const RequestBody &body, const StartedTestRecord &test) const;
    void _checkInTime(const StartedTestRecord &test) const;

    // The references are not owned: what they point to must outlive this object.
    const Catalog &_catalog;
    const CatalogJson &_json;
    const Membership &_membership;
    const TokenIssuer &_tokens;
    ResultBook &_results;
    ExamTiming _timing;
    StartedTests _tests;
};
