/*
 * Checks how the client behaves as an HTTP peer: which failure code and Dutch message each status,
 * broken exchange, oversized answer or redirect leads to, and how it renews a refused token. Most
 * tests script one answer for the same simple GET, reduce the outcome to an optional ApiException
 * and compare its code, its message and the number of requests the server saw. Small builders
 * write raw responses with a chosen framing, for answers just at the size cap, just past it or far
 * beyond. The renewal tests share a fixture whose server accepts only the newest token and whose
 * gate keeps a renewal pending until the test has lined up its calls.
 */
#include "api/api_client.h"
#include "api/api_exception.h"
#include "api/record_error.h"
#include "api/user_message.h"
#include "support/client_traffic.h"
#include "support/closed_origin.h"
#include "support/scripted_server.h"
#include "support/task_outcome.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QTest>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

// Both types are used as test data columns, which needs them known to Qt's meta-type system.
Q_DECLARE_METATYPE(ScriptedResponse)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

const QString mePath = QStringLiteral("/api/auth/me");
// The sizes built below rely on this being an object that ends in its closing brace, which is cut
// off to add a member. The name Anna and the user id 1 are what later tests look for to recognise
// this answer.
const QByteArray meJson = R"({"isDemo":false,"user":{"userId":1,"firstName":"Anna"}})";

// Keeps the failure and drops the value, so that calls with different result types fit one type.
// The redirect and refusal tests need that to choose between calls in a conditional expression.
struct Outcome
{
    std::optional<ApiException> failure;
};

template <typename T> Outcome outcomeOf(QCoro::Task<T> task)
{
    return { waitForOutcome(std::move(task)).apiFailure() };
}

// Takes and returns the response by value, so a table row can add a header to a response it builds
// in place.
ScriptedResponse withHeader(ScriptedResponse response, QByteArray name, QByteArray value)
{
    response.headers.append({ std::move(name), std::move(value) });
    return response;
}

// Opened by a test to let a pending re-authentication finish.
class Gate : public QObject
{
    Q_OBJECT
public:
    bool isOpen = false;
    void open()
    {
        // The flag has to be set before the signal: a renewal resumed by the signal lets its calls
        // repeat their requests, and the fixture's server answers those with 200 only while the
        // gate is open.
        isOpen = true;
        Q_EMIT openChanged();
    }
Q_SIGNALS:
    void openChanged();
};

// The service side of token renewal: accepts only the current token, refuses others with 401;
// the client's renewal hands out the next token once its gate is open.
struct RenewalFixture
{
    // The order of these members matters. The client is built from the server's origin and the
    // network manager, and the traffic counter from that manager, so both must exist first and be
    // destroyed last.
    ScriptedServer server;
    QNetworkAccessManager network;
    ApiClient client { server.origin(), QStringLiteral("ToviBrisko"), &network, 5s };
    ClientTraffic traffic { &network };
    Gate gate;
    // Also the number of the token currently valid: after n renewals the server accepts tn and
    // nothing else. At 0 it accepts no token, so the initial t0 is refused.
    int renewals = 0;

    // The gate starts open, so a renewal finishes at once. A test that wants one to stay pending
    // closes the gate before its first call. The handlers capture this fixture, which therefore
    // has to stay where it was constructed.
    RenewalFixture()
    {
        gate.open();
        client.setAccessToken(QStringLiteral("t0"));
        server.on(mePath, [this](const ReceivedRequest &request) {
            // With one renewal done and the gate open, Bearer t1 gets the 200 while a late request
            // with Bearer t0 still gets the 401.
            const QByteArray current = "Bearer t" + QByteArray::number(renewals);
            if (renewals > 0 && request.header("Authorization") == current && gate.isOpen)
                return ScriptedResponse::json(200, meJson);
            return ScriptedResponse::json(401, R"({"code":"invalid_token"})");
        });
        client.onUnauthorized = [this]() -> QCoro::Task<bool> {
            // Counted before any waiting, so a second renewal started while the first is pending
            // would show in the count.
            ++renewals;
            // Waiting on a gate that is already open would hang, as its signal has been emitted
            // and does not come again.
            if (!gate.isOpen)
                co_await qCoro(&gate, &Gate::openChanged);
            client.setAccessToken(QStringLiteral("t%1").arg(renewals));
            co_return true;
        };
    }

    // Counts the recorded requests that carried exactly this token, whether they were accepted or
    // refused.
    qsizetype requestsWithToken(const QByteArray &token) const
    {
        qsizetype count = 0;
        for (const ReceivedRequest &request : server.requests())
            count += request.header("Authorization") == "Bearer " + token ? 1 : 0;
        return count;
    }
};

// An answer to /api/auth/me made exactly `size` bytes long by a member the client does not read.
QByteArray meJsonOfSize(qint64 size, const QByteArray &code = {})
{
    // Opens the object: either the normal answer without its last brace, or a refusal with the
    // given code. Both are left unclosed for the padding member.
    const QByteArray start = code.isEmpty() ? meJson.chopped(1) : "{\"code\":\"" + code + "\"";
    const QByteArray padStart = start + ",\"pad\":\"";
    // The 2 stands for the closing quote and brace. For a size of 100 and no code the part before
    // the padding is 62 bytes, so 36 letters are added and 62 + 36 + 2 = 100. The size must be at
    // least the length of that part plus 2, or the result is longer than asked.
    return padStart + QByteArray(size - padStart.size() - 2, 'a') + "\"}";
}

// The framing is either empty or whole header lines, each with its own CRLF, because the next
// header follows directly. Left empty, nothing but the closing of the connection marks the end of
// the body.
QByteArray answerHead(const QByteArray &framing)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + framing
        + "Connection: close\r\n\r\n";
}

// One chunk of a chunked body: the size in hexadecimal, then the bytes. 65536 bytes begin with
// 10000. The bytes must not be empty, as a chunk of size 0 ends the body.
QByteArray chunk(const QByteArray &bytes)
{
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

// Splits the body into chunks of 64 KiB, the last one as short as needed, and ends with the empty
// chunk. A body of 150000 bytes goes out as 65536, 65536 and 18928. No length is announced, so the
// client finds out the size only by reading.
ScriptedResponse chunked(const QByteArray &body)
{
    QByteArray raw = answerHead("Transfer-Encoding: chunked\r\n");
    for (qsizetype at = 0; at < body.size(); at += 64 * 1024)
        raw += chunk(body.mid(at, 64 * 1024));
    return { .raw = raw + "0\r\n\r\n" };
}

// Neither a length nor chunks: the client cannot tell beforehand how much will come, nor that the
// end was reached until the connection closes.
ScriptedResponse untilClosed(const QByteArray &body)
{
    return { .raw = answerHead({}) + body };
}

// Far more than the cap, sent in pieces as fast as the client takes them.
constexpr qint64 floodSize = 256 * 1024 * 1024;
const QByteArray floodPiece(64 * 1024, ' ');

// The headers have to suit the piece. With chunked encoding the piece must be a complete chunk
// including its size line, since the pieces follow each other on the wire.
ScriptedResponse flood(QList<std::pair<QByteArray, QByteArray>> headers, QByteArray piece)
{
    headers.prepend({ "Content-Type", "application/json" });
    return { .headers = std::move(headers),
        .body = std::move(piece),
        .fault = ScriptedResponse::Fault::Flood,
        .floodSize = floodSize };
}

// Waits for the task in the background and stores its outcome, leaving the test free to act in the
// meantime. The optional is written through the pointer when the task ends, so it must outlive the
// task; until then it stays empty, which is how a test sees that the call is still pending.
template <typename T>
QCoro::Task<> keepOutcome(QCoro::Task<T> task, std::optional<TaskOutcome<T>> *outcome)
{
    *outcome = co_await captureOutcome(std::move(task));
}

} // namespace

// Every test that sends requests has its own server and client, so tokens, cookies and recorded
// requests do not carry over from one to the next.
class TestApiTransport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failureStatuses_data();
    void failureStatuses();
    void successNeedsABody_data();
    void successNeedsABody();
    void answerIsReadAsUtf8WhateverItsCharset();
    void deleteAcceptsAnyEmptySuccess_data();
    void deleteAcceptsAnyEmptySuccess();
    void requestHeaders_data();
    void requestHeaders();
    void brokenExchangesAreNetworkFailures_data();
    void brokenExchangesAreNetworkFailures();
    void unreachableServerIsANetworkFailure();
    void answersPastTheCapAreServerErrors_data();
    void answersPastTheCapAreServerErrors();
    void floodsAreCutOffUnread_data();
    void floodsAreCutOffUnread();
    void sameOriginRedirectIsFollowed();
    void crossOriginRedirectIsReportedWithoutCarryingTheToken();
    void endlessRedirectsAreReported();
    void redirectsOfOtherMethodsAreReported_data();
    void redirectsOfOtherMethodsAreReported();
    void cookiesAreNeitherKeptNorSent();
    void serviceCodesHaveTheirDutchMessages_data();
    void serviceCodesHaveTheirDutchMessages();
    void unreachableRenewalFailsEveryWaiterWithNetwork();
    void clientDestroyedMidRequestFailsItWithNetwork();
    void concurrentRefusalsShareOneRenewal_data();
    void concurrentRefusalsShareOneRenewal();
    void refusalAfterFinishedRenewalStartsANewOne();
    void secondRefusalAfterRenewalIsReportedFromItsBody();
    void failedRenewalReportsTheRefusal();
    void refusalWithoutRenewal_data();
    void refusalWithoutRenewal();
    void refusalAfterSignOutStartsNoRenewal();
    void failuresShowOnlyTheirMessage();
};

// The rows fix an order of precedence: a redirect status and a 429 decide by themselves, then a
// textual code in the JSON body, and without one the code is error with the status in the message.
// The %1 in a message stands for the server's origin, which is known only once the server runs and
// is filled in by the test.
void TestApiTransport::failureStatuses_data()
{
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("302 with location")
        << withHeader(ScriptedResponse { .status = 302 }, "Location", "https://elders.example/api")
        << "redirect"
        << "De server stuurt door naar https://elders.example/api. Controleer het API-adres (%1).";
    QTest::newRow("302 without location")
        << ScriptedResponse { .status = 302 } << "redirect"
        << "De server stuurt door naar een ander adres. Controleer het API-adres (%1).";
    QTest::newRow("redirect wins over a code in the body")
        << ScriptedResponse::json(301, R"({"code":"expired"})") << "redirect"
        << "De server stuurt door naar een ander adres. Controleer het API-adres (%1).";
    QTest::newRow("429 wins over a code in the body")
        << ScriptedResponse::json(429, R"({"code":"invalid_credentials","message":"x"})")
        << "too_many"
        << "Te veel pogingen. Probeer het over een minuut opnieuw.";
    QTest::newRow("500 with HTML")
        << withHeader(ScriptedResponse { .status = 500, .body = "<html><body>Oops</body></html>" },
               "Content-Type", "text/html")
        << "error"
        << "Er ging iets mis (500).";
    QTest::newRow("500 with server_error")
        << ScriptedResponse::json(500, R"({"code":"server_error"})") << "server_error"
        << "Er ging iets mis op de server. Probeer het later opnieuw.";
    QTest::newRow("known code replaces the service's message")
        << ScriptedResponse::json(403, R"({"code":"expired","message":"Account expired"})")
        << "expired"
        << "Je toegang is verlopen. Verleng je account via de website.";
    // For a code the client has no text for, the service's message is shown as it came. The next
    // two rows show that a missing or non-text message then leaves it empty instead of falling
    // back to the general one.
    QTest::newRow("unknown code keeps the service's message")
        << ScriptedResponse::json(409, R"({"code":"quota","message":"Quotum bereikt."})") << "quota"
        << "Quotum bereikt.";
    QTest::newRow("unknown code without message")
        << ScriptedResponse::json(409, R"({"code":"quota"})") << "quota"
        << "";
    QTest::newRow("message that is not text")
        << ScriptedResponse::json(409, R"({"code":"quota","message":7})") << "quota"
        << "";
    // A null code counts as no code at all, and the message beside it is dropped as well.
    QTest::newRow("code null") << ScriptedResponse::json(404, R"({"code":null,"message":"m"})")
                               << "error"
                               << "Er ging iets mis (404).";
    QTest::newRow("code that is not text")
        << ScriptedResponse::json(400, R"({"code":12})") << "error"
        << "Er ging iets mis (400).";
    QTest::newRow("error body that is a JSON list")
        << ScriptedResponse::json(400, R"([{"code":"expired"}])") << "error"
        << "Er ging iets mis (400).";
    // The byte FF cannot occur in UTF-8. The whole body is discarded for it, so even the legible
    // server_error code is not used.
    QTest::newRow("error body with invalid UTF-8 counts as no body")
        << ScriptedResponse::json(500, "{\"code\":\"server_error\",\"message\":\"\xff\"}")
        << "error"
        << "Er ging iets mis (500).";
    // Qt's network stack takes a 407 as a request for proxy credentials. It must still be reported
    // from the body like another refusal.
    QTest::newRow("407 with a code is the server's answer")
        << ScriptedResponse::json(407, R"({"code":"proxy","message":"Proxy weigert."})") << "proxy"
        << "Proxy weigert.";
    QTest::newRow("407 without body") << ScriptedResponse { .status = 407 } << "error"
                                      << "Er ging iets mis (407).";
    // A challenge header sets off Qt's own authentication handling, and this row makes sure the
    // service's code still gets through.
    QTest::newRow("401 with an authentication challenge keeps its body") << withHeader(
        ScriptedResponse::json(401, R"({"code":"login_required"})"), "WWW-Authenticate", "Bearer")
                                                                         << "login_required"
                                                                         << "Log opnieuw in.";
}

// A token is held but no onUnauthorized handler is set, so the 401 row is reported without a
// renewal. The request count of 1 shows that no failure here is retried.
void TestApiTransport::failureStatuses()
{
    QFETCH(ScriptedResponse, response);
    QFETCH(QString, code);
    QFETCH(QString, message);
    ScriptedServer server;
    server.on(mePath, response);
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    client.setAccessToken(QStringLiteral("t0"));

    const Outcome outcome = outcomeOf(client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), code);
    // QFETCH gives the test its own copy of the message, so replacing in it leaves the row's data
    // alone.
    QCOMPARE(outcome.failure->message(), message.replace(QLatin1String("%1"), server.origin()));
    QCOMPARE(server.requests().size(), 1);
}

// All of these come with status 200, so it is the body alone that makes them fail.
void TestApiTransport::successNeedsABody_data()
{
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("<html></html>");
    // The byte C3 opens a two-byte sequence, but a quote follows it, so the text is not valid
    // UTF-8.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"isDemo\":false,\"x\":\"\xc3\"}");
}

void TestApiTransport::successNeedsABody()
{
    QFETCH(QByteArray, body);
    ScriptedServer server;
    server.on(mePath, ScriptedResponse::json(200, body));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));

    const Outcome outcome = outcomeOf(client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("bad_response"));
    QCOMPARE(outcome.failure->message(),
        QStringLiteral("Onverwacht antwoord van de server. Probeer het opnieuw."));
}

// The body is UTF-8 while its header claims iso-8859-1. Following the header would turn each é,
// the bytes C3 A9, into Ã©.
void TestApiTransport::answerIsReadAsUtf8WhateverItsCharset()
{
    ScriptedServer server;
    server.on(QStringLiteral("/api/sites/ToviBrisko"),
        withHeader(ScriptedResponse { .body = R"({"name":"Ré Ünïcode"})" }, "Content-Type",
            "application/json; charset=iso-8859-1"));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));

    const SiteInfo site = waitForSuccess(client.site());

    QCOMPARE(site.name, QStringLiteral("Ré Ünïcode"));
}

// Deleting has nothing to read back, so unlike the calls above it succeeds on an empty body, and a
// body that is there does no harm.
void TestApiTransport::deleteAcceptsAnyEmptySuccess_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("200 empty") << 200 << QByteArray();
    QTest::newRow("204 empty") << 204 << QByteArray();
    QTest::newRow("200 with JSON") << 200 << QByteArray(R"({"deleted":true})");
}

void TestApiTransport::deleteAcceptsAnyEmptySuccess()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    ScriptedServer server;
    server.on(
        QStringLiteral("/api/results/9"), ScriptedResponse { .status = status, .body = body });
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));

    QVERIFY(!outcomeOf(client.deleteResult(9)).failure);
    QCOMPARE(server.requests().first().method, QByteArray("DELETE"));
}

// Both rows run with the token t0 held. The sign-in row expects no Authorization header even so,
// and Content-Type is expected only where a body goes along.
void TestApiTransport::requestHeaders_data()
{
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<std::optional<QByteArray>>("authorization");
    QTest::addColumn<std::optional<QByteArray>>("contentType");

    QTest::newRow("call with token, no body")
        << false << std::optional<QByteArray>("Bearer t0") << std::optional<QByteArray>();
    QTest::newRow("sign-in with body never sends the token")
        << true << std::optional<QByteArray>() << std::optional<QByteArray>("application/json");
}

void TestApiTransport::requestHeaders()
{
    QFETCH(bool, signIn);
    QFETCH(std::optional<QByteArray>, authorization);
    QFETCH(std::optional<QByteArray>, contentType);
    ScriptedServer server;
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    client.setAccessToken(QStringLiteral("t0"));

    // What the calls end in is ignored; no answer is scripted and only the headers sent are
    // compared.
    if (signIn)
        outcomeOf(client.login(QStringLiteral("a@b.nl"), QStringLiteral("pw")));
    else
        outcomeOf(client.me());

    QCOMPARE(server.requests().size(), 1);
    const ReceivedRequest &request = server.requests().first();
    QCOMPARE(request.header("Accept"), std::optional<QByteArray>("application/json"));
    QCOMPARE(request.header("Authorization"), authorization);
    QCOMPARE(request.header("Content-Type"), contentType);
}

void TestApiTransport::brokenExchangesAreNetworkFailures_data()
{
    QTest::addColumn<ScriptedResponse>("response");

    // Held and never released, so only the client's own time limit can end this call.
    QTest::newRow("never answers") << ScriptedResponse { .held = true };
    QTest::newRow("drops the connection mid-answer")
        << ScriptedResponse { .body = meJson, .fault = ScriptedResponse::Fault::DropMidBody };
    // Never silent for long, yet slower than the limit as a whole.
    QTest::newRow("trickles past the limit")
        << ScriptedResponse { .body = meJson, .fault = ScriptedResponse::Fault::Trickle };
}

// The client gets a limit of one second for the exchange as a whole. A limit on silence alone
// would let the trickling row run on, since its bytes keep coming.
void TestApiTransport::brokenExchangesAreNetworkFailures()
{
    QFETCH(ScriptedResponse, response);
    ScriptedServer server;
    server.on(mePath, response);
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"), nullptr, 1s);

    const Outcome outcome = outcomeOf(client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("network"));
    QCOMPARE(outcome.failure->message(),
        QStringLiteral("Geen verbinding met de server. Controleer je internetverbinding."));
    // A broken exchange is not retried: the server sees one request.
    QCOMPARE(server.requests().size(), 1);
}

void TestApiTransport::unreachableServerIsANetworkFailure()
{
    ApiClient client(closedOrigin(), QStringLiteral("ToviBrisko"));

    const Outcome outcome = outcomeOf(client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("network"));
}

// Tests the boundary from both sides for three framings: an answer of exactly the cap passes and
// one byte more fails, whether its length is announced, chunked or marked by closing the
// connection. An empty code in a row means success.
void TestApiTransport::answersPastTheCapAreServerErrors_data()
{
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<QString>("code");

    const qint64 cap = ApiClient::answerSizeCap;
    const QString passes;
    const QString serverError = QStringLiteral("server_error");
    QTest::newRow("the cap, announced") << ScriptedResponse::json(200, meJsonOfSize(cap)) << passes;
    QTest::newRow("a byte past the cap, announced")
        << ScriptedResponse::json(200, meJsonOfSize(cap + 1)) << serverError;
    QTest::newRow("the cap, chunked") << chunked(meJsonOfSize(cap)) << passes;
    QTest::newRow("a byte past the cap, chunked") << chunked(meJsonOfSize(cap + 1)) << serverError;
    QTest::newRow("the cap, until the connection closes")
        << untilClosed(meJsonOfSize(cap)) << passes;
    QTest::newRow("a byte past the cap, until the connection closes")
        << untilClosed(meJsonOfSize(cap + 1)) << serverError;
    // A refusal of this size is not read for its code, so the result is server_error and not the
    // expired written in the body.
    QTest::newRow("a refusal past the cap")
        << ScriptedResponse::json(403, meJsonOfSize(cap + 1, "expired")) << serverError;
}

void TestApiTransport::answersPastTheCapAreServerErrors()
{
    QFETCH(ScriptedResponse, response);
    QFETCH(QString, code);
    ScriptedServer server;
    server.on(mePath, response);
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));

    const Outcome outcome = outcomeOf(client.me());

    // Success maps to an empty string, which equals the empty code of the passing rows, so one
    // comparison covers both kinds.
    QCOMPARE(outcome.failure ? outcome.failure->code() : QString(), code);
    if (outcome.failure) {
        QCOMPARE(outcome.failure->message(),
            QStringLiteral("Er ging iets mis op de server. Probeer het later opnieuw."));
    }
}

// Unlike the answers just past the cap, these are so large that the amount the server managed to
// send tells whether the client stopped reading.
void TestApiTransport::floodsAreCutOffUnread_data()
{
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<QString>("code");

    QTest::newRow("announced past the cap")
        << flood({ { "Content-Length", QByteArray::number(floodSize) } }, floodPiece)
        << "server_error";
    QTest::newRow("chunked past the cap")
        << flood({ { "Transfer-Encoding", "chunked" } }, chunk(floodPiece)) << "server_error";
    QTest::newRow("past the cap until the connection closes")
        << flood({}, floodPiece) << "server_error";
    // Read as far as announced, the rest is no part of the answer.
    QTest::newRow("announced short of what follows")
        << flood({ { "Content-Length", QByteArray::number(meJson.size()) } }, meJson + floodPiece)
        << "";
}

// What went out before the client closed the connection is the cap at most, and what the
// connection's buffers on both sides hold (on Linux at most 32 MiB and 4 MiB by default).
void TestApiTransport::floodsAreCutOffUnread()
{
    QFETCH(ScriptedResponse, response);
    QFETCH(QString, code);
    ScriptedServer server;
    server.on(mePath, response);
    // A generous limit, so that the cap and not the clock ends the call. Running out of time would
    // give the code network.
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"), nullptr, 20s);

    const Outcome outcome = outcomeOf(client.me());

    // The call can end before the server notices that the connection is gone, so wait for the
    // server to report how much it sent.
    QTRY_VERIFY(server.floodEndedAfter());
    // The buffers named above add up to 36 MiB, so 48 MiB leaves 12 MiB to spare.
    QVERIFY2(*server.floodEndedAfter() < ApiClient::answerSizeCap + 48 * 1024 * 1024,
        QByteArray::number(*server.floodEndedAfter()));
    QCOMPARE(outcome.failure ? outcome.failure->code() : QString(), code);
}

void TestApiTransport::sameOriginRedirectIsFollowed()
{
    ScriptedServer server;
    // The location has no host and so resolves against the server's own origin, which is what
    // makes a GET follow it.
    server.on(mePath, withHeader(ScriptedResponse { .status = 302 }, "Location", "/api/moved"));
    server.on(QStringLiteral("/api/moved"), ScriptedResponse::json(200, meJson));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    client.setAccessToken(QStringLiteral("t0"));

    const MeResponse me = waitForSuccess(client.me());

    QCOMPARE(me.user.firstName, QStringLiteral("Anna"));
    QCOMPARE(server.requestsTo(QStringLiteral("/api/moved")).size(), 1);
}

// Two servers listening at the same time differ at least in port, and so in origin. The redirect
// must be reported with both addresses, and nothing may be sent to the second server.
void TestApiTransport::crossOriginRedirectIsReportedWithoutCarryingTheToken()
{
    ScriptedServer elsewhere;
    // The other server would give a good answer, so following the redirect would show up as a
    // success.
    elsewhere.on(mePath, ScriptedResponse::json(200, meJson));
    ScriptedServer server;
    const QString location = elsewhere.origin() + mePath;
    server.on(
        mePath, withHeader(ScriptedResponse { .status = 307 }, "Location", location.toUtf8()));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    client.setAccessToken(QStringLiteral("secret-token"));

    const Outcome outcome = outcomeOf(client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("redirect"));
    QCOMPARE(outcome.failure->message(),
        QStringLiteral("De server stuurt door naar %1. Controleer het API-adres (%2).")
            .arg(location, server.origin()));
    QVERIFY(elsewhere.requests().isEmpty());
}

// The path redirects to itself on the same origin, where following is allowed. The chain must be
// cut off by a limit on redirects and reported as such, since running into the time limit would
// give the code network.
void TestApiTransport::endlessRedirectsAreReported()
{
    ScriptedServer server;
    server.on(mePath, withHeader(ScriptedResponse { .status = 302 }, "Location", mePath.toUtf8()));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));

    const Outcome outcome = outcomeOf(client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("redirect"));
}

// Sign-in and delete are tried with all five redirect statuses. For handing in, 303 and 307 stand
// for the two ways HTTP would go on: 303 asks for a GET without the body, 307 for the same request
// again.
void TestApiTransport::redirectsOfOtherMethodsAreReported_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");

    const QString signIn = QStringLiteral("/api/auth/login");
    const QString removal = QStringLiteral("/api/results/9");
    const QString handIn = QStringLiteral("/api/tests/77/submit");
    for (const int status : { 301, 302, 303, 307, 308 }) {
        QTest::addRow("sign-in %d", status) << "sign-in" << signIn << status;
        QTest::addRow("delete %d", status) << "delete" << removal << status;
    }
    QTest::newRow("hand-in 303") << "hand-in" << handIn << 303;
    QTest::newRow("hand-in 307") << "hand-in" << handIn << 307;
}

// Even a redirect within the same origin is not followed for a POST or DELETE, since repeating it
// could act twice and changing it to a GET would lose the action.
void TestApiTransport::redirectsOfOtherMethodsAreReported()
{
    QFETCH(QString, call);
    QFETCH(QString, target);
    QFETCH(int, status);
    ScriptedServer server;
    const QString moved = QStringLiteral("/api/moved");
    server.on(
        target, withHeader(ScriptedResponse { .status = status }, "Location", moved.toUtf8()));
    // This answer has the members that both a sign-in and a hand-in look for, so a redirect that
    // was followed would not be hidden by an unreadable answer.
    server.on(moved,
        ScriptedResponse::json(
            200, R"({"accessToken":"t1","user":{"userId":1},"userTestId":5,"testId":77})"));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    client.setAccessToken(QStringLiteral("t0"));
    // Only the id is needed, as it makes the target that was scripted above; with no questions and
    // no answers the hand-in is empty.
    StartedTest test;
    test.testId = 77;

    const Outcome outcome = call == u"sign-in"
        ? outcomeOf(client.login(QStringLiteral("a@b.nl"), QStringLiteral("geheim")))
        : call == u"delete" ? outcomeOf(client.deleteResult(9))
                            : outcomeOf(client.submit(test, {}));

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("redirect"));
    QCOMPARE(outcome.failure->message(),
        QStringLiteral("De server stuurt door naar %1. Controleer het API-adres (%2).")
            .arg(moved, server.origin()));
    QVERIFY(server.requestsTo(moved).isEmpty());
}

void TestApiTransport::cookiesAreNeitherKeptNorSent()
{
    ScriptedServer server;
    server.on(QStringLiteral("/api/auth/login"),
        withHeader(ScriptedResponse::json(200, R"({"accessToken":"t1","user":{"userId":1}})"),
            "Set-Cookie", "sessie=abc; Path=/"));
    server.on(mePath, ScriptedResponse::json(200, meJson));
    // The manager is supplied by the test so that its cookie jar can be inspected afterwards.
    QNetworkAccessManager network;
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"), &network);

    const TokenResponse token
        = waitForSuccess(client.login(QStringLiteral("a@b.nl"), QStringLiteral("geheim")));
    client.setAccessToken(token.accessToken);
    waitForSuccess(client.me());

    QCOMPARE(server.requestsTo(mePath).size(), 1);
    QCOMPARE(server.requestsTo(mePath).first().header("Cookie"), std::nullopt);
    // The header shows that no cookie was sent, the empty jar that none was kept either.
    QVERIFY(network.cookieJar()->cookiesForUrl(QUrl(server.origin() + mePath)).isEmpty());
}

void TestApiTransport::serviceCodesHaveTheirDutchMessages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    const QList<std::pair<const char *, const char *>> table {
        { "invalid_credentials", "E-mailadres of wachtwoord is niet juist." },
        { "no_products", "Dit account heeft geen producten om mee te oefenen." },
        { "no_account_for_site", "Dit account heeft geen producten voor deze site." },
        { "expired", "Je toegang is verlopen. Verleng je account via de website." },
        { "not_yet_valid", "Je account is nog niet actief." },
        { "demo_exercise_only", "In de demo kun je alleen oefenen." },
        { "product_not_found", "Je hebt geen toegang tot dit product." },
        { "invalid_selection", "Kies minstens één onderwerp met vragen." },
        { "already_submitted", "Deze toets is al ingeleverd." },
        { "invalid_attempt", "Deze toets is verlopen. Start een nieuwe." },
        { "result_not_found", "Resultaat niet gevonden." },
        { "no_questions", "Er zijn geen vragen voor deze keuze." },
        { "time_up", "De tijd voor dit examen is om." },
        { "login_required", "Log opnieuw in." },
        { "invalid_request", "Er klopt iets niet in het verzoek." },
        { "server_error", "Er ging iets mis op de server. Probeer het later opnieuw." },
        { "unknown_site", "Deze app hoort bij een onbekende site." },
        { "unauthorized", "Je sessie is verlopen. Log opnieuw in." },
        { "invalid_token", "Je sessie is verlopen. Log opnieuw in." },
    };
    // The code doubles as the row's name, so every code can appear in the table only once if a
    // failure is to point at one entry.
    for (const auto &[code, message] : table)
        QTest::newRow(code) << QString::fromUtf8(code) << QString::fromUtf8(message);
}

// Each code is sent with the same status 400 and an English message. The Dutch text can then only
// come from the code, not from the status or the service's own words.
void TestApiTransport::serviceCodesHaveTheirDutchMessages()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    ScriptedServer server;
    server.on(mePath,
        ScriptedResponse::json(
            400, R"({"code":")" + code.toUtf8() + R"(","message":"The service's own words"})"));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));

    const Outcome outcome = outcomeOf(client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), code);
    QCOMPARE(outcome.failure->message(), message);
}

// Three calls are refused and wait for one renewal, which then throws. The failure must reach all
// three, not just the call that started the renewal, and none of them may repeat its request:
// three requests in total, where a successful renewal would have led to six.
void TestApiTransport::unreachableRenewalFailsEveryWaiterWithNetwork()
{
    RenewalFixture fixture;
    fixture.gate.isOpen = false;
    // Replaces the fixture's handler by one that waits for the same gate but ends in an exception.
    // The task stores it and rethrows it to whoever awaits the renewal.
    fixture.client.onUnauthorized = [&fixture]() -> QCoro::Task<bool> {
        ++fixture.renewals;
        if (!fixture.gate.isOpen)
            co_await qCoro(&fixture.gate, &Gate::openChanged);
        throw ApiException::networkFailure();
    };

    std::vector<QCoro::Task<MeResponse>> calls;
    for (int i = 0; i < 3; ++i)
        calls.push_back(fixture.client.me());
    QTRY_COMPARE(fixture.traffic.arrived(), 3);
    // Lets refusals that have just arrived be handled, so that each call is waiting for the
    // renewal before the gate opens.
    QCoreApplication::processEvents();
    fixture.gate.open();

    for (auto &call : calls) {
        const Outcome outcome = outcomeOf(std::move(call));
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->code(), QStringLiteral("network"));
    }
    QCOMPARE(fixture.renewals, 1);
    QCOMPARE(fixture.server.requests().size(), 3);
}

// A call still pending when its client goes away must end with a failure instead of leaving its
// caller waiting for good.
void TestApiTransport::clientDestroyedMidRequestFailsItWithNetwork()
{
    ScriptedServer server;
    server.on(mePath, ScriptedResponse { .held = true });
    auto client = std::make_unique<ApiClient>(server.origin(), QStringLiteral("ToviBrisko"));
    std::optional<TaskOutcome<MeResponse>> outcome;

    QCoro::Task<> waiting = keepOutcome(client->me(), &outcome);
    // Destroying the client before the request had gone out would test something else, so wait
    // until the server has it.
    QTRY_COMPARE(server.requests().size(), 1);
    client.reset();

    QTRY_VERIFY(outcome.has_value());
    QVERIFY(outcome->apiFailure());
    QCOMPARE(outcome->apiFailure()->code(), QStringLiteral("network"));
}

void TestApiTransport::concurrentRefusalsShareOneRenewal_data()
{
    QTest::addColumn<int>("requests");

    QTest::newRow("two") << 2;
    QTest::newRow("fifty") << 50;
}

// With 50 calls, 50 requests go out with t0 and are refused, one renewal runs, and 50 repeats go
// out with t1. A renewal per refusal would raise the count, and the server accepts only the newest
// token.
void TestApiTransport::concurrentRefusalsShareOneRenewal()
{
    QFETCH(int, requests);
    RenewalFixture fixture;
    // Closed before the first call, or a quick renewal could finish before the other refusals
    // arrive and the calls would not overlap.
    fixture.gate.isOpen = false;

    std::vector<QCoro::Task<MeResponse>> calls;
    for (int i = 0; i < requests; ++i)
        calls.push_back(fixture.client.me());
    // Every refusal has reached the client while the one renewal is still pending.
    QTRY_COMPARE(fixture.traffic.arrived(), requests);
    QCoreApplication::processEvents();
    fixture.gate.open();
    for (auto &call : calls)
        QCOMPARE(waitForSuccess(std::move(call)).user.userId, 1);

    QCOMPARE(fixture.renewals, 1);
    QCOMPARE(fixture.requestsWithToken("t0"), requests);
    QCOMPARE(fixture.requestsWithToken("t1"), requests);
}

// Sharing must end with the renewal it belongs to. The first call takes t0 to t1; the token is
// then spoiled, and the next refusal has to start a second renewal that gives t2 instead of
// reusing the finished one.
void TestApiTransport::refusalAfterFinishedRenewalStartsANewOne()
{
    RenewalFixture fixture;
    QCOMPARE(waitForSuccess(fixture.client.me()).user.userId, 1);
    QCOMPARE(fixture.renewals, 1);

    fixture.client.setAccessToken(QStringLiteral("stale"));
    QCOMPARE(waitForSuccess(fixture.client.me()).user.userId, 1);

    QCOMPARE(fixture.renewals, 2);
    QCOMPARE(fixture.requestsWithToken("t2"), 1);
}

// The new token is refused as well. The call then gives up after one renewal and two requests,
// which keeps it from going round in circles, and it reports the second refusal's code, not the
// first one's.
void TestApiTransport::secondRefusalAfterRenewalIsReportedFromItsBody()
{
    RenewalFixture fixture;
    fixture.server.on(mePath, [](const ReceivedRequest &request) {
        return request.header("Authorization") == "Bearer t0"
            ? ScriptedResponse::json(401, R"({"code":"invalid_token"})")
            : ScriptedResponse::json(401, R"({"code":"login_required"})");
    });

    const Outcome outcome = outcomeOf(fixture.client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("login_required"));
    QCOMPARE(fixture.renewals, 1);
    QCOMPARE(fixture.server.requests().size(), 2);
}

// A renewal that returns false, unlike one that throws, leaves the original refusal as the result.
// The request is not repeated, as there is no new token to repeat it with.
void TestApiTransport::failedRenewalReportsTheRefusal()
{
    RenewalFixture fixture;
    fixture.client.onUnauthorized = []() -> QCoro::Task<bool> { co_return false; };

    const Outcome outcome = outcomeOf(fixture.client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("invalid_token"));
    QCOMPARE(outcome.failure->message(), QStringLiteral("Je sessie is verlopen. Log opnieuw in."));
    QCOMPARE(fixture.server.requests().size(), 1);
}

// The two cases in which the refused request carried no token: a sign-in, although one is held,
// and a normal call when none is.
void TestApiTransport::refusalWithoutRenewal_data()
{
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<bool>("withToken");

    QTest::newRow("sign-in is sent without token") << true << true;
    QTest::newRow("no token held") << false << false;
}

// A 401 to a request without a token says nothing about a token, so renewing could not help. The
// refusal is reported from its body and the handler is not called.
void TestApiTransport::refusalWithoutRenewal()
{
    QFETCH(bool, signIn);
    QFETCH(bool, withToken);
    RenewalFixture fixture;
    const ScriptedResponse refusal
        = ScriptedResponse::json(401, R"({"code":"invalid_credentials"})");
    fixture.server.on(mePath, refusal);
    fixture.server.on(QStringLiteral("/api/auth/login"), refusal);
    if (!withToken)
        fixture.client.setAccessToken(std::nullopt);

    const Outcome outcome = signIn
        ? outcomeOf(fixture.client.login(QStringLiteral("a@b.nl"), QStringLiteral("pw")))
        : outcomeOf(fixture.client.me());

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("invalid_credentials"));
    QCOMPARE(
        outcome.failure->message(), QStringLiteral("E-mailadres of wachtwoord is niet juist."));
    QCOMPARE(fixture.renewals, 0);
}

// The request was sent with a token, but the user has signed out by the time the refusal arrives.
// Whether to renew must thus be decided on arrival as well; a renewal here would sign the user in
// again.
void TestApiTransport::refusalAfterSignOutStartsNoRenewal()
{
    RenewalFixture fixture;
    ScriptedResponse refusal = ScriptedResponse::json(401, R"({"code":"invalid_token"})");
    // Held back so that the sign-out falls between the request and its refusal.
    refusal.held = true;
    fixture.server.on(mePath, refusal);

    QCoro::Task<MeResponse> call = fixture.client.me();
    QTRY_COMPARE(fixture.server.requests().size(), 1);
    fixture.client.setAccessToken(std::nullopt);
    fixture.server.releaseHeld();
    const Outcome outcome = outcomeOf(std::move(call));

    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->code(), QStringLiteral("invalid_token"));
    QCOMPARE(fixture.renewals, 0);
}

// The text of what() is the message without its code. For a RecordError the user gets a general
// sentence, because its own text names JSON members and means nothing on a screen.
void TestApiTransport::failuresShowOnlyTheirMessage()
{
    const ApiException refusal(
        QStringLiteral("expired"), QStringLiteral("Je toegang is verlopen."));

    QCOMPARE(QString::fromUtf8(refusal.what()), QStringLiteral("Je toegang is verlopen."));
    QCOMPARE(userMessage(refusal), QStringLiteral("Je toegang is verlopen."));
    QCOMPARE(userMessage(RecordError("\"userId\": expected an integer")),
        QStringLiteral("Er ging iets mis."));
}

// Runs on a QCoreApplication, whose event loop the network, the timers and the awaited signals
// need. The moc include below covers the Q_OBJECT classes defined here, the gate among them.
QTEST_GUILESS_MAIN(TestApiTransport)
#include "tst_api_transport.moc"
