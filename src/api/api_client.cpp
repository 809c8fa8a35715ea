/*
 * Turns each call on the service into an HTTP exchange and its answer into a record. A call builds
 * its path and body, _deliver sends them through _exchange and deals with redirects and refused
 * tokens, and the raw bytes of a 2xx answer come back to be decoded, mostly on a worker thread.
 * Failed exchanges end as ApiException, while JSON of the wrong shape raises RecordError. Requests
 * share the current token and the one re-authentication in flight, and since the client may be
 * destroyed during a wait, coroutines check for that before they touch its members again.
 */
#include "api/api_client.h"

#include "api/capped_body.h"
#include "api/content_crypto.h"
#include "api/json_reading.h"
#include "api/reauth_flight.h"
#include "api/record_error.h"
#include "api/reply_ending.h"
#include "api/service_messages.h"
#include "async/off_thread.h"
#include "format/uri_component.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <qcoro/qcorosignal.h>

using namespace JsonReading;

namespace {

bool isRedirect(int status)
{
    return status >= 300 && status <= 399;
}

// Qt turns a refused redirect (another origin, too many hops, no location) into an error, yet
// the 3xx it refused did arrive.
bool isRefusedRedirect(int status, QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::ProtocolUnknownError:
        // ProtocolUnknownError also stands for an address whose scheme Qt cannot handle; no 3xx
        // came with that, so the status decides.
        return isRedirect(status);
    default:
        return false;
    }
}

// Errors Qt derives from the status line itself; every other error means the exchange did not
// complete.
bool cameFromServer(int status, QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        // A 404 arrives as ContentNotFoundError with status 404 and counts as an answer. An
        // exchange without a status line reads as 0 and does not.
        return status != 0;
    default:
        return isRefusedRedirect(status, error);
    }
}

// The answer's bytes as UTF-8 JSON; null for an empty answer, invalid UTF-8 or non-JSON.
QJsonValue decodeAnswer(const QByteArray &bytes)
{
    // Checked in place: a student with thousands of products signs in with megabytes of them.
    if (bytes.isEmpty() || !bytes.isValidUtf8())
        return {};
    return JsonReading::parse(bytes);
}

// Only a DELETE may answer with nothing.
QJsonValue present(const QByteArray &method, QJsonValue decoded)
{
    // Reached only for 2xx answers. Null covers an empty body, unreadable bytes and a literal JSON
    // null alike, so a GET answered by an empty 200 fails here with "bad_response", not later as
    // an ill-fitting record.
    if (decoded.isNull() && method != "DELETE") {
        const QString code = QStringLiteral("bad_response");
        throw ApiException(code, ServiceMessages::text(code));
    }
    return decoded;
}

// Takes the answer by value because decryption rewrites it in place. The token must be the one the
// request carried: the client's current token may have been replaced while the answer was on its
// way.
QJsonValue decrypted(QJsonValue answer, const std::optional<QString> &sentToken)
{
    try {
        ContentCrypto::decryptQuestions(answer, sentToken.value_or(QString()));
    } catch (const std::exception &) {
        const QString code = QStringLiteral("decrypt");
        throw ApiException(code, ServiceMessages::text(code));
    }
    return answer;
}

StartedTest startedTest(const QJsonValue &answer, const QUrl &origin)
{
    StartedTest test = StartedTest::fromJson(answerObject(answer));
    test.cleanMarkup(origin);
    return test;
}

QList<Question> questionList(const QJsonValue &answer, const QUrl &origin)
{
    const QJsonValue questions = answerObject(answer).value(QLatin1String("questions"));
    // A missing key gives an undefined value, which is no array either, so it is refused too; an
    // empty list passes.
    if (!questions.isArray())
        throw RecordError("expected \"questions\" to be a list");
    QList<Question> list = _list<Question>(questions);
    for (Question &question : list)
        question.cleanMarkup(origin);
    return list;
}

// A "code" or "message" that is not text counts as absent.
std::optional<QString> textMember(const QJsonValue &decoded, QLatin1String key)
{
    // An answer that is null or a list converts to an empty object, so the lookup finds nothing
    // and the result is none.
    const QJsonValue member = decoded.toObject().value(key);
    if (!member.isString())
        return std::nullopt;
    return member.toString();
}

} // namespace

// Without a given httpClient the client makes its own as a child, which goes with it; a given one
// stays the caller's to keep alive.
ApiClient::ApiClient(QString baseUrl, QString siteCode, QNetworkAccessManager *httpClient,
    std::chrono::milliseconds timeLimit, QObject *parent)
    : QObject(parent)
    , _baseUrl(std::move(baseUrl))
    , _siteCode(std::move(siteCode))
    , _httpClient(httpClient ? httpClient : new QNetworkAccessManager(this))
    , _timeLimit(timeLimit)
{
}

ApiClient::~ApiClient() = default;

const QString &ApiClient::baseUrl() const
{
    return _baseUrl;
}

const QString &ApiClient::siteCode() const
{
    return _siteCode;
}

std::optional<QString> ApiClient::accessToken() const
{
    return _accessToken;
}

std::chrono::milliseconds ApiClient::timeLimit() const
{
    return _timeLimit;
}

// Affects requests sent from now on. One already under way keeps the token that _deliver copied
// for it.
void ApiClient::setAccessToken(std::optional<QString> token)
{
    _accessToken = std::move(token);
}

// With auth off no bearer token is sent, and a 401 goes straight to the caller instead of starting
// a re-authentication. This is a plain function that passes on the task of _record, whose
// coroutine holds method, path and body by value.
QCoro::Task<TokenResponse> ApiClient::login(QString email, QString password)
{
    OrderedJsonObject body;
    body.insert(QStringLiteral("email"), email)
        .insert(QStringLiteral("password"), password)
        .insert(QStringLiteral("siteCode"), _siteCode);
    return _record<TokenResponse>(
        "POST", QStringLiteral("/api/auth/login"), { .auth = false, .body = std::move(body) });
}

QCoro::Task<TokenResponse> ApiClient::demo()
{
    OrderedJsonObject body;
    body.insert(QStringLiteral("siteCode"), _siteCode);
    return _record<TokenResponse>(
        "POST", QStringLiteral("/api/auth/demo"), { .auth = false, .body = std::move(body) });
}

QCoro::Task<TokenResponse> ApiClient::refresh()
{
    return _record<TokenResponse>("POST", QStringLiteral("/api/auth/refresh"), {});
}

QCoro::Task<MeResponse> ApiClient::me()
{
    return _record<MeResponse>("GET", QStringLiteral("/api/auth/me"), {});
}

QCoro::Task<SiteInfo> ApiClient::site()
{
    // Encoded so that a slash or question mark in the site code stays within its path segment.
    return _record<SiteInfo>(
        "GET", QStringLiteral("/api/sites/") + encodeUriComponent(_siteCode), { .auth = false });
}

QCoro::Task<ProductSubjects> ApiClient::subjects(qint64 productId)
{
    return _record<ProductSubjects>(
        "GET", QStringLiteral("/api/products/%1/subjects").arg(productId), {});
}

QCoro::Task<StartedTest> ApiClient::startExercise(
    qint64 productId, QList<qint64> subjectIds, qint64 numberOfQuestions)
{
    QJsonArray subjectIdList;
    for (const qint64 subjectId : subjectIds)
        subjectIdList.append(subjectId);
    OrderedJsonObject body;
    body.insert(QStringLiteral("productId"), productId)
        .insert(QStringLiteral("type"), QStringLiteral("exercise"))
        .insert(QStringLiteral("subjectIds"), subjectIdList)
        .insert(QStringLiteral("numberOfQuestions"), numberOfQuestions);
    return _questionRecord<StartedTest>(
        "POST", QStringLiteral("/api/tests"), { .body = std::move(body) }, startedTest);
}

// Without a main subject the key is still sent, with an explicit null.
QCoro::Task<StartedTest> ApiClient::startExam(
    qint64 productId, std::optional<qint64> mainSubjectId, bool hasTimer)
{
    OrderedJsonObject body;
    body.insert(QStringLiteral("productId"), productId)
        .insert(QStringLiteral("type"), QStringLiteral("exam"))
        .insert(QStringLiteral("mainSubjectId"),
            mainSubjectId ? QJsonValue(*mainSubjectId) : QJsonValue(QJsonValue::Null))
        .insert(QStringLiteral("hasTimer"), hasTimer);
    return _questionRecord<StartedTest>(
        "POST", QStringLiteral("/api/tests"), { .body = std::move(body) }, startedTest);
}

// Walks the test's questions rather than the answers, so the list follows the test's order, names
// each question and drops answers to questions outside it. With questions 5, 6 and 7 and answers
// {6: 61} it sends 5: null, 6: 61, 7: null.
QCoro::Task<ResultDetail> ApiClient::submit(StartedTest test, QHash<qint64, qint64> answers)
{
    QList<OrderedJsonObject> answerList;
    for (const Question &question : std::as_const(test.questions)) {
        const auto given = answers.constFind(question.questionId);
        OrderedJsonObject answer;
        answer.insert(QStringLiteral("questionId"), question.questionId)
            .insert(QStringLiteral("answerId"),
                given != answers.cend() ? QJsonValue(*given) : QJsonValue(QJsonValue::Null));
        answerList.append(std::move(answer));
    }
    OrderedJsonObject body;
    body.insert(QStringLiteral("attemptToken"), test.attemptToken)
        .insert(QStringLiteral("answers"), answerList);
    return _record<ResultDetail>("POST", QStringLiteral("/api/tests/%1/submit").arg(test.testId),
        { .body = std::move(body) });
}

QCoro::Task<QList<ResultSummary>> ApiClient::results(qint64 siteId)
{
    const QJsonValue answer
        = co_await _send("GET", QStringLiteral("/api/results?siteId=%1").arg(siteId), {});
    if (!answer.isArray())
        throw RecordError("expected the answer to be a list");
    co_return _list<ResultSummary>(answer);
}

QCoro::Task<ResultDetail> ApiClient::result(qint64 userTestId)
{
    return _record<ResultDetail>("GET", QStringLiteral("/api/results/%1").arg(userTestId), {});
}

QCoro::Task<QList<Question>> ApiClient::review(qint64 userTestId)
{
    return _questions(QStringLiteral("/api/results/%1/review").arg(userTestId));
}

QCoro::Task<QList<Question>> ApiClient::redo(qint64 userTestId)
{
    return _questions(QStringLiteral("/api/results/%1/redo").arg(userTestId));
}

QCoro::Task<> ApiClient::deleteResult(qint64 userTestId)
{
    // Goes through _send because no record is read, and an empty answer to a DELETE passes there.
    co_await _send("DELETE", QStringLiteral("/api/results/%1").arg(userTestId), {});
}

template <typename Record>
QCoro::Task<Record> ApiClient::_record(QByteArray method, QString path, SendOptions options)
{
    // The job below owns its copy of the method and the moved body, so the worker reads nothing
    // from the client or from this coroutine's frame.
    Delivered delivered = co_await _deliver(method, std::move(path), std::move(options));
    // Read on the pool: a student with thousands of products signs in with megabytes of them.
    // Named, for GCC 12 (see below).
    auto reading = offThread([method, body = std::move(delivered.body)] {
        return Record::fromJson(answerObject(present(method, decodeAnswer(body))));
    });
    Record record = co_await reading;
    co_return record;
}

template <typename Record>
QCoro::Task<Record> ApiClient::_questionRecord(QByteArray method, QString path, SendOptions options,
    Record (*read)(const QJsonValue &answer, const QUrl &origin))
{
    Delivered delivered = co_await _deliver(method, std::move(path), std::move(options));
    // Named: GCC 12 frees a temporary awaiter of `co_return co_await` while the worker still
    // writes into it. The markup is cleaned there too, for images from this service only.
    auto reading = offThread([method, delivered = std::move(delivered), read, origin = _baseUrl] {
        // Runs from the inside out: decode, refuse an empty answer, decrypt, read. Refusing first
        // keeps an empty answer a "bad_response" instead of a "decrypt" failure, and reading comes
        // last because it needs the decrypted questions.
        return read(decrypted(present(method, decodeAnswer(delivered.body)), delivered.sentToken),
            QUrl(origin));
    });
    Record record = co_await reading;
    co_return record;
}

QCoro::Task<QList<Question>> ApiClient::_questions(QString path)
{
    return _questionRecord<QList<Question>>("GET", std::move(path), {}, questionList);
}

QCoro::Task<QJsonValue> ApiClient::_send(QByteArray method, QString path, SendOptions options)
{
    const Delivered delivered = co_await _deliver(method, std::move(path), std::move(options));
    // Decoded on the calling thread, unlike in _record, and the shape is left for the caller to
    // check.
    co_return present(method, decodeAnswer(delivered.body));
}

QCoro::Task<ApiClient::Delivered> ApiClient::_deliver(
    QByteArray method, QString path, SendOptions options)
{
    const QPointer<ApiClient> self(this);
    // Copied once, so that the header and the later decryption use the same token even if
    // setAccessToken runs during the wait.
    const std::optional<QString> sentToken = options.auth ? _accessToken : std::nullopt;
    const std::optional<QByteArray> body
        = options.body ? std::optional(options.body->toJson()) : std::nullopt;
    const HttpAnswer answer
        = co_await _exchange(method, _request(method, path, sentToken, body.has_value()), body);
    if (!self)
        throw ApiException::networkFailure();
    // Gets here for any 3xx to a method other than GET, and for a GET whose redirect Qt refused to
    // follow.
    if (isRedirect(answer.status)) {
        throw ApiException(QStringLiteral("redirect"),
            tr("De server stuurt door naar %1. Controleer het API-adres (%2).")
                .arg(
                    answer.location.isEmpty() ? tr("een ander adres") : answer.location, _baseUrl));
    }
    if (answer.status >= 200 && answer.status <= 299)
        co_return Delivered { answer.body, sentToken };
    // An error page that is not JSON decodes to null, and _failure then falls back to the status.
    const QJsonValue decoded = decodeAnswer(answer.body);
    // Renews only on a first attempt that was meant to carry a token, while the client still has
    // one. If the token was cleared during the exchange, the 401 is reported as it is.
    if (answer.status == 401 && options.auth && _accessToken && !options.retried
        && onUnauthorized) {
        const bool renewed = co_await _reauthenticated();
        // _failure is static, so the original 401 can still be reported once the client is gone.
        if (!self)
            throw _failure(answer, decoded);
        if (renewed) {
            // Ends the recursion: a 401, a renewal and a second 401 make the second one the error.
            // The new attempt reads _accessToken afresh and builds its body again from the
            // options.
            options.retried = true;
            co_return co_await _deliver(std::move(method), std::move(path), std::move(options));
        }
    }
    throw _failure(answer, decoded);
}

QNetworkRequest ApiClient::_request(const QByteArray &method, const QString &path,
    const std::optional<QString> &token, bool hasBody) const
{
    // Joined as plain text, and the paths begin with a slash, so the base URL should not end in
    // one.
    QNetworkRequest request(QUrl(_baseUrl + path));
    // A redirect turns any other method into a bodiless GET (or sends the body again), so only a
    // GET may follow one; for the rest the 3xx arrives and is reported.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
        method == "GET" ? QNetworkRequest::SameOriginRedirectPolicy
                        : QNetworkRequest::ManualRedirectPolicy);
    // Past the fifth hop Qt reports TooManyRedirectsError, which isRefusedRedirect accepts, so the
    // caller hears of a redirect and not of a network failure.
    request.setMaximumRedirectsAllowed(5);
    // The client keeps nothing of its own: no cookie is stored, none is sent.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept", "application/json");
    if (token)
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    if (hasBody)
        request.setRawHeader("Content-Type", "application/json");
    return request;
}

QCoro::Task<ApiClient::HttpAnswer> ApiClient::_exchange(
    QByteArray method, QNetworkRequest request, std::optional<QByteArray> body)
{
    QNetworkReply *reply = body ? _httpClient->sendCustomRequest(request, method, *body)
                                : _httpClient->sendCustomRequest(request, method);
    // This and the body collector are attached before the first wait, so neither the end of the
    // reply nor its data can pass unseen.
    ReplyEnding ending(reply);
    CappedBody answerBody(reply, answerSizeCap);
    // The limit covers the whole exchange, not only silence on the line.
    QTimer::singleShot(_timeLimit, reply, &QNetworkReply::abort);
    // A reply that has already finished will not signal again, and waiting for it would never end.
    if (!reply->isFinished())
        co_await qCoro(&ending, &ReplyEnding::ended);
    // Destroyed with the client: the exchange did not complete.
    if (!ending.reply())
        throw ApiException::networkFailure();
    // Checked before the reply's error, so an oversized answer counts as the server's failure even
    // if the reply also ended with an error.
    if (answerBody.overCap())
        throw ApiException::serverFailure();
    // Without a status line this is 0. When the time limit aborts a reply halfway through its
    // body, the status may be 200 but the error is OperationCanceledError, so the partial answer
    // is dropped as a network failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!cameFromServer(status, reply->error()))
        throw ApiException::networkFailure();
    co_return HttpAnswer { status, QString::fromUtf8(reply->rawHeader("Location")),
        answerBody.take() };
}

ApiException ApiClient::_failure(const HttpAnswer &answer, const QJsonValue &decoded)
{
    // Decided before the body is looked at, so a 429 gives "too_many" whatever code the service
    // sent with it.
    if (answer.status == 429) {
        const QString code = QStringLiteral("too_many");
        return ApiException(code, ServiceMessages::text(code));
    }
    if (const std::optional<QString> code = textMember(decoded, QLatin1String("code"))) {
        return ApiException(*code,
            ServiceMessages::text(
                *code, textMember(decoded, QLatin1String("message")).value_or(QString())));
    }
    // Reached when the body has no text "code": a 502 with an HTML page becomes "error" with 502
    // in its message.
    return ApiException(QStringLiteral("error"), tr("Er ging iets mis (%1).").arg(answer.status));
}

// Lets requests refused together share one renewal. If three meet a 401 at once, the first creates
// the flight and calls onUnauthorized, the other two wait on the same flight, and all three get
// its result. The local shared_ptr keeps the flight alive after _reauthInFlight is reset.
QCoro::Task<bool> ApiClient::_reauthenticated()
{
    std::shared_ptr<ReauthFlight> flight = _reauthInFlight;
    if (!flight) {
        flight = std::make_shared<ReauthFlight>();
        // Stored before the run starts: the run may finish without suspending and reset this
        // member, and storing it afterwards would leave a finished flight for later requests to
        // join.
        _reauthInFlight = flight;
        _runReauthentication(flight);
    }
    // A result that is already there has had its signal, so only an open flight is waited for.
    // From here on only the flight is used, not the client.
    if (!flight->result())
        co_await qCoro(flight.get(), &ReauthFlight::resultChanged);
    if (flight->failure())
        throw *flight->failure();
    co_return *flight->result();
}

QCoro::Task<> ApiClient::_runReauthentication(std::shared_ptr<ReauthFlight> flight)
{
    const QPointer<ApiClient> self(this);
    bool renewed = false;
    std::optional<ApiException> failure;
    try {
        // The callback must not wait for an authenticated call of this client while the refused
        // token is still set: a 401 to that call would join this same flight, which cannot finish
        // before the callback returns.
        renewed = co_await onUnauthorized();
    } catch (const ApiException &error) {
        failure = error;
    } catch (...) {
        // A re-authentication that broke is one that failed: the request reports its 401.
    }
    // Cleared before finish wakes the waiters, so that a request refused from then on starts a new
    // flight instead of taking this one's old result.
    if (self)
        _reauthInFlight.reset();
    flight->finish(renewed, std::move(failure));
}
