#pragma once

#include "api_reply.h"
#include "api_request.h"
#include "catalog.h"
#include "catalog_json.h"
#include "result_book.h"
#include "token_issuer.h"

// The handed-in tests: the list of one site, one result, its review and redo, and deleting it.
class ResultCalls
{
public:
    ResultCalls(const Catalog &catalog, const CatalogJson &json, const TokenIssuer &tokens,
        ResultBook &results);

    ApiReply list(const ApiRequest &request) const;
    ApiReply detail(const ApiRequest &request, qint64 userTestId) const;
    ApiReply review(const ApiRequest &request, qint64 userTestId) const;
    ApiReply redo(const ApiRequest &request, qint64 userTestId) const;
    ApiReply remove(const ApiRequest &request, qint64 userTestId);

private:
    const Catalog &_catalog;
    const CatalogJson &_json;
    const TokenIssuer &_tokens;
    ResultBook &_results;
};
