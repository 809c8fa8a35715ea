/*
 * Ties the parts of the service together and puts them behind HTTP routes. The routes set up here
 * hand their request and a call to _answer(), which waits out the latency; _respond() then applies
 * a planned fault or runs the call through _reply(), which turns exceptions into error replies.
 * Because the routes share this path, latency and faults work for them alike, unknown addresses
 * included. The handlers hold a pointer to the service, so it must live as long as the server can
 * call them.
 */
#include "stand_in_service.h"

#include "api_error.h"
#include "sample_history.h"

#include <QFile>
#include <QHttpServer>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace {

using Method = QHttpServerRequest::Method;
using Status = QHttpServerResponder::StatusCode;

// Gives a forced failure a fitting error code: 503 becomes "server_error", while 404 or 302 has no
// case of its own and becomes "forced_failure".
QString codeForStatus(int status)
{
    switch (status) {
    case 400:
        return "invalid_request";
    case 401:
        return "invalid_token";
    case 429:
        return "too_many_attempts";
    default:
        return status >= 500 ? "server_error" : "forced_failure";
    }
}

void write(QHttpServerResponder &responder, const ApiReply &reply)
{
    // An empty body is sent as a bare status, without a content type.
    if (reply.body.isEmpty())
        responder.write(Status(reply.status));
    else
        responder.write(reply.body, reply.contentType, Status(reply.status));
}

} // namespace

// Later members take references to earlier ones, such as _results to _store. C++ builds members in
// the order the class declares them, not the order of this list, so the declarations must keep the
// same sequence.
StandInService::StandInService(
    const ServiceOptions &options, const QString &origin, QObject *parent)
    : QObject(parent)
    , _latency(options.latency)
    , _faults(options.faults)
    , _bait(options.markupNames, origin)
    , _catalog(_bait)
    , _json(_catalog, origin)
    , _accounts(_bait)
    , _membership(_catalog, _accounts)
    , _tokens(options.tokenLifetime)
    , _store(options.dataFolder)
    , _results(_store, _catalog)
    , _auth(_catalog, _json, _membership, _tokens)
    , _practice(_catalog, _json, _membership, _tokens, _results, _store, options.examTiming)
    , _resultCalls(_catalog, _json, _tokens, _results)
{
    // _practice and _resultCalls were built earlier but hold the catalog by reference, so they see
    // the added questions too.
    if (options.questionPool > 0)
        _catalog.fillPools(options.questionPool);
    if (options.productPool > 0)
        _accounts.fillProducts(QStringLiteral("student@example.com"), options.productPool,
            [this](qint64 productId) { return _catalog.copyProduct(productId); });
    if (_store.needsSamples()) {
        loadSampleHistory(_results, _catalog, _accounts);
        // Marked only after loading: if that throws, the next start tries again.
        _store.samplesAdded();
    }
}

void StandInService::install(QHttpServer &server)
{
    // The handler takes `call` by value because it runs long after install() has returned.
    const auto route = [this, &server](const char *path, Method method, auto call) {
        server.route(path, method,
            [this, call](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                _answer(request, std::move(responder), call);
            });
    };
    // The qint64 parameter makes <arg> match whole numbers only: /api/results/abc finds no route
    // and ends at the missing handler. The lambda below binds the id, so that _answer() sees the
    // same kind of call as for a plain route.
    const auto routeWithId = [this, &server](const char *path, Method method, auto call) {
        server.route(path, method,
            [this, call](
                qint64 id, const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                _answer(request, std::move(responder),
                    [call, id](const ApiRequest &api) { return call(api, id); });
            });
    };
    route("/api/auth/login", Method::Post, [this](const ApiRequest &r) { return _auth.login(r); });
    route("/api/auth/demo", Method::Post, [this](const ApiRequest &r) { return _auth.demo(r); });
    route("/api/auth/refresh", Method::Post,
        [this](const ApiRequest &r) { return _auth.refresh(r); });
    route("/api/auth/me", Method::Get, [this](const ApiRequest &r) { return _auth.me(r); });
    server.route("/api/sites/<arg>", Method::Get,
        [this](const QString &siteCode, const QHttpServerRequest &request,
            QHttpServerResponder &&responder) {
            // The site code is captured by value, since with a latency the call runs after this
            // handler has returned.
            _answer(request, std::move(responder),
                [this, siteCode](const ApiRequest &) { return _auth.site(siteCode); });
        });
    routeWithId("/api/products/<arg>/subjects", Method::Get,
        [this](const ApiRequest &r, qint64 id) { return _practice.subjects(r, id); });
    route("/api/tests", Method::Post, [this](const ApiRequest &r) { return _practice.start(r); });
    routeWithId("/api/tests/<arg>/submit", Method::Post,
        [this](const ApiRequest &r, qint64 id) { return _practice.submit(r, id); });
    route(
        "/api/results", Method::Get, [this](const ApiRequest &r) { return _resultCalls.list(r); });
    routeWithId("/api/results/<arg>", Method::Get,
        [this](const ApiRequest &r, qint64 id) { return _resultCalls.detail(r, id); });
    // Shares its path with the route above; the method alone tells reading from deleting.
    routeWithId("/api/results/<arg>", Method::Delete,
        [this](const ApiRequest &r, qint64 id) { return _resultCalls.remove(r, id); });
    routeWithId("/api/results/<arg>/review", Method::Get,
        [this](const ApiRequest &r, qint64 id) { return _resultCalls.review(r, id); });
    routeWithId("/api/results/<arg>/redo", Method::Get,
        [this](const ApiRequest &r, qint64 id) { return _resultCalls.redo(r, id); });
    server.route("/images/<arg>", Method::Get,
        [this](const QString &name, const QHttpServerRequest &request,
            QHttpServerResponder &&responder) {
            _answer(
                request, std::move(responder), [name](const ApiRequest &) { return _image(name); });
        });
    // Without markup names these routes do not exist, and /bait gets the same 404 as any unknown
    // address.
    if (_bait.on())
        _installBait(server);
    server.setMissingHandler(
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            _answer(request, std::move(responder), [](const ApiRequest &) { return _notFound(); });
        });
}

void StandInService::_installBait(QHttpServer &server)
{
    server.route("/bait/<arg>", Method::Get,
        [this](const QString &image, const QHttpServerRequest &request,
            QHttpServerResponder &&responder) {
            // Noted before _answer(), so the request is counted even when a fault or a lost
            // connection keeps it from being answered.
            _bait.note(image);
            _answer(request, std::move(responder), [](const ApiRequest &) { return _notFound(); });
        });
    server.route("/bait", Method::Get,
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            _answer(request, std::move(responder),
                [this](const ApiRequest &) { return _bait.requests(); });
        });
}

// Entry point for the handlers above. With a latency, the whole call waits and not just its
// answer: changes such as a hand-in are made when the timer fires, and not at all if the client
// has gone by then.
void StandInService::_answer(
    const QHttpServerRequest &request, QHttpServerResponder &&responder, Call call)
{
    // The responder can only be moved, while the timer's lambda and _hanging both need to keep it
    // beyond this function, hence the shared pointer.
    auto shared = std::make_shared<QHttpServerResponder>(std::move(responder));
    // Taken now, since the server's request object does not last until the timer fires.
    ApiRequest copy = ApiRequest::from(request);
    if (_latency.count() == 0) {
        _respond(shared, copy, call);
        return;
    }
    // The socket goes when the client gives up; a late answer must not be written to it then.
    QPointer<QTcpSocket> socket = shared->socket();
    // Passing `this` as context drops the timer when the service is destroyed first.
    QTimer::singleShot(_latency, this, [this, shared, copy, call, socket] {
        if (socket)
            _respond(shared, copy, call);
    });
}

void StandInService::_respond(
    std::shared_ptr<QHttpServerResponder> responder, const ApiRequest &request, const Call &call)
{
    // Looked up before the call runs, so a request with a fault changes no test or result.
    const std::optional<FaultPlan::Fault> fault = _faults.match(request.path);
    if (!fault) {
        write(*responder, _reply(request, call));
        return;
    }
    switch (fault->kind) {
    case FaultPlan::Kind::Hang:
        // Keeps the responder alive with nothing written to it, so the client is left waiting.
        _hanging.push_back(std::move(responder));
        return;
    case FaultPlan::Kind::Drop:
        // Closes the socket at once, without sending any HTTP status.
        responder->socket()->abort();
        return;
    case FaultPlan::Kind::Fail:
        write(*responder,
            ApiReply::error(ApiError(fault->status, codeForStatus(fault->status),
                "De server kon dit verzoek niet afhandelen.")));
        return;
    }
}

ApiReply StandInService::_reply(const ApiRequest &request, const Call &call)
{
    // ApiError is caught first to keep its own status and code. Other standard exceptions,
    // StoreError among them, become a plain 500 without their message.
    try {
        return call(request);
    } catch (const ApiError &error) {
        return ApiReply::error(error);
    } catch (const std::exception &) {
        return ApiReply::error(ApiError(500, "server_error", "Er ging iets mis op de server."));
    }
}

ApiReply StandInService::_image(const QString &name)
{
    // Only plain file names, so that no request can reach beyond the image folder.
    static const QRegularExpression plainName("^[a-z0-9_]+\\.png$");
    QFile file(":/images/" + name);
    // The name is checked before open() is tried. A refused name and a missing image give the same
    // 404.
    if (!plainName.match(name).hasMatch() || !file.open(QIODevice::ReadOnly))
        return _notFound();
    return { 200, "image/png", file.readAll() };
}

ApiReply StandInService::_notFound()
{
    return ApiReply::error(ApiError(404, "not_found", "Dit adres bestaat niet."));
}
