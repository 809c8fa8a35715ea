#pragma once

#include "account_book.h"
#include "api_reply.h"
#include "api_request.h"
#include "auth_calls.h"
#include "catalog.h"
#include "catalog_json.h"
#include "membership.h"
#include "name_bait.h"
#include "practice_calls.h"
#include "result_book.h"
#include "result_calls.h"
#include "service_options.h"
#include "service_store.h"
#include "token_issuer.h"

#include <QHttpServerResponder>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QHttpServer;
class QHttpServerRequest;

// The whole service: its state, its calls on their paths, and the faults and latency that the
// options ask for.
class StandInService : public QObject
{
public:
    StandInService(const ServiceOptions &options, const QString &origin, QObject *parent = nullptr);

    void install(QHttpServer &server);
    const AccountBook &accounts() const { return _accounts; }

private:
    using Call = std::function<ApiReply(const ApiRequest &)>;

    void _installBait(QHttpServer &server);
    void _answer(const QHttpServerRequest &request, QHttpServerResponder &&responder, Call call);
    void _respond(std::shared_ptr<QHttpServerResponder> responder, const ApiRequest &request,
        const Call &call);
    static ApiReply _reply(const ApiRequest &request, const Call &call);
    static ApiReply _image(const QString &name);
    static ApiReply _notFound();

    std::chrono::milliseconds _latency;
    FaultPlan _faults;
    NameBait _bait;
    Catalog _catalog;
    CatalogJson _json;
    AccountBook _accounts;
    Membership _membership;
    TokenIssuer _tokens;
    ServiceStore _store;
    ResultBook _results;
    AuthCalls _auth;
    PracticeCalls _practice;
    ResultCalls _resultCalls;
    // Requests told to hang keep their responder here, unanswered, for the rest of the run.
    std::vector<std::shared_ptr<QHttpServerResponder>> _hanging;
};
