/*
 * Runs the API client against a scripted local server and checks both directions: the exact
 * request a call sends, and what it makes of the JSON that comes back. Data rows name a call by a
 * string, which is looked up in a table of coroutines with fixed arguments, so the rows and that
 * table have to agree. Each test sets up its own server and client, waits for the coroutine to end
 * and then looks at the recorded requests, the failure or the questions. The question tests also
 * watch which access token the content key is derived from, how often a key is derived, and how
 * markup is cleaned.
 */
#include "api/api_client.h"
#include "api/content_crypto.h"
#include "api/record_error.h"
#include "content_sealer.h"
#include "support/scripted_server.h"
#include "support/task_outcome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <veltora/build_settings.h>

#include <functional>

namespace {

using Call = std::function<QCoro::Task<>(ApiClient &)>;

// A started test with questions 1, 2 and 3. The id 77 and the token att-1 come back in the target
// and body expected by the submit row.
StartedTest threeQuestionTest()
{
    StartedTest test;
    test.testId = 77;
    test.attemptToken = QStringLiteral("att-1");
    for (const qint64 id : { 1, 2, 3 })
        test.questions.append(Question { .questionId = id });
    return test;
}

// The arguments given here are the source of the literals in requestOnTheWire_data and of the
// targets in answerShapes_data, so a change here needs the same change there. A row naming a key
// that is not in the table gets an empty std::function from value(), and calling that throws
// std::bad_function_call.
const QHash<QString, Call> calls {
    { QStringLiteral("login"),
        [](ApiClient &api) -> QCoro::Task<> {
            // The outer spaces, the quote and the non-ASCII letter are there on purpose: the row
            // expects the password untrimmed, with the quote escaped as JSON and the ö as plain
            // UTF-8.
            co_await api.login(QStringLiteral("anna@example.com"), QStringLiteral(" p\"ss wörd "));
        } },
    { QStringLiteral("demo"), [](ApiClient &api) -> QCoro::Task<> { co_await api.demo(); } },
    { QStringLiteral("refresh"), [](ApiClient &api) -> QCoro::Task<> { co_await api.refresh(); } },
    { QStringLiteral("me"), [](ApiClient &api) -> QCoro::Task<> { co_await api.me(); } },
    { QStringLiteral("site"), [](ApiClient &api) -> QCoro::Task<> { co_await api.site(); } },
    { QStringLiteral("subjects"),
        [](ApiClient &api) -> QCoro::Task<> { co_await api.subjects(9007199254740993); } },
    { QStringLiteral("startExercise"),
        [](ApiClient &api) -> QCoro::Task<> {
            const QList<qint64> subjectIds { 3, 4 };
            co_await api.startExercise(12, subjectIds, 20);
        } },
    { QStringLiteral("startExam without main subject"),
        [](ApiClient &api) -> QCoro::Task<> { co_await api.startExam(12, std::nullopt, true); } },
    { QStringLiteral("startExam with main subject"),
        [](ApiClient &api) -> QCoro::Task<> { co_await api.startExam(12, 7, false); } },
    { QStringLiteral("submit"),
        [](ApiClient &api) -> QCoro::Task<> {
            // Question 2 is answered with 21, questions 1 and 3 are left open, and 99 is no
            // question of the test. The expected body has null for 1 and 3 and no trace of 99, so
            // the list follows the test's questions and not this hash.
            const QHash<qint64, qint64> answers { { 2, 21 }, { 99, 5 } };
            co_await api.submit(threeQuestionTest(), answers);
        } },
    { QStringLiteral("results"), [](ApiClient &api) -> QCoro::Task<> { co_await api.results(4); } },
    { QStringLiteral("result"), [](ApiClient &api) -> QCoro::Task<> { co_await api.result(9); } },
    { QStringLiteral("review"), [](ApiClient &api) -> QCoro::Task<> { co_await api.review(9); } },
    { QStringLiteral("redo"), [](ApiClient &api) -> QCoro::Task<> { co_await api.redo(9); } },
    { QStringLiteral("deleteResult"),
        [](ApiClient &api) -> QCoro::Task<> { co_await api.deleteResult(9); } },
};

} // namespace

// Lets QTest::addColumn and QFETCH carry the optional token of the tokenMeanwhile column.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestApiCalls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each of these slots as a test and takes the rows from the slot with the same
    // name plus _data. The pair is tied by name alone, so rename both together.
    void requestOnTheWire_data();
    void requestOnTheWire();
    void sitePathIsOneUriComponent_data();
    void sitePathIsOneUriComponent();
    void answerShapes_data();
    void answerShapes();
    void questionsAreDecryptedWithTheTokenSent();
    void undecryptableQuestionsFailAsDecrypt();
    void answerOnItsWayIsDecryptedWithTheTokenSent_data();
    void answerOnItsWayIsDecryptedWithTheTokenSent();
    void emptyQuestionListNeedsNoToken();
    void questionMarkupArrivesCleaned_data();
    void questionMarkupArrivesCleaned();
};

// The body column is compared as bytes, so the order of the JSON members and the lack of
// whitespace are part of what is expected. An empty body also means that no Content-Type may be
// sent.
void TestApiCalls::requestOnTheWire_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("sendsToken");

    QTest::newRow("login")
        << "login" << QByteArray("POST") << QByteArray("/api/auth/login")
        << QByteArray(
               R"({"email":"anna@example.com","password":" p\"ss wörd ","siteCode":"ToviBrisko"})")
        << false;
    QTest::newRow("demo") << "demo" << QByteArray("POST") << QByteArray("/api/auth/demo")
                          << QByteArray(R"({"siteCode":"ToviBrisko"})") << false;
    // A POST without a body, which shows that Content-Type depends on the body and not on the
    // method.
    QTest::newRow("refresh") << "refresh" << QByteArray("POST") << QByteArray("/api/auth/refresh")
                             << QByteArray() << true;
    QTest::newRow("me") << "me" << QByteArray("GET") << QByteArray("/api/auth/me") << QByteArray()
                        << true;
    QTest::newRow("site") << "site" << QByteArray("GET") << QByteArray("/api/sites/ToviBrisko")
                          << QByteArray() << false;
    // The id is 2^53 + 1, the first whole number a double cannot hold. Passed through a double it
    // would arrive as 9007199254740992.
    QTest::newRow("subjects") << "subjects" << QByteArray("GET")
                              << QByteArray("/api/products/9007199254740993/subjects")
                              << QByteArray() << true;
    QTest::newRow("startExercise")
        << "startExercise" << QByteArray("POST") << QByteArray("/api/tests")
        << QByteArray(
               R"({"productId":12,"type":"exercise","subjectIds":[3,4],"numberOfQuestions":20})")
        << true;
    // A missing main subject is sent as an explicit null; the member is not left out.
    QTest::newRow("startExam without main subject")
        << "startExam without main subject" << QByteArray("POST") << QByteArray("/api/tests")
        << QByteArray(R"({"productId":12,"type":"exam","mainSubjectId":null,"hasTimer":true})")
        << true;
    QTest::newRow("startExam with main subject")
        << "startExam with main subject" << QByteArray("POST") << QByteArray("/api/tests")
        << QByteArray(R"({"productId":12,"type":"exam","mainSubjectId":7,"hasTimer":false})")
        << true;
    QTest::newRow("submit lists every question in order")
        << "submit" << QByteArray("POST") << QByteArray("/api/tests/77/submit")
        << QByteArray(
               R"({"attemptToken":"att-1","answers":[{"questionId":1,"answerId":null},{"questionId":2,"answerId":21},{"questionId":3,"answerId":null}]})")
        << true;
    QTest::newRow("results") << "results" << QByteArray("GET")
                             << QByteArray("/api/results?siteId=4") << QByteArray() << true;
    QTest::newRow("result") << "result" << QByteArray("GET") << QByteArray("/api/results/9")
                            << QByteArray() << true;
    QTest::newRow("review") << "review" << QByteArray("GET") << QByteArray("/api/results/9/review")
                            << QByteArray() << true;
    QTest::newRow("redo") << "redo" << QByteArray("GET") << QByteArray("/api/results/9/redo")
                          << QByteArray() << true;
    QTest::newRow("deleteResult") << "deleteResult" << QByteArray("DELETE")
                                  << QByteArray("/api/results/9") << QByteArray() << true;
}

// No answer is scripted and the outcome is dropped, since only the one recorded request matters
// here.
void TestApiCalls::requestOnTheWire()
{
    QFETCH(QString, call);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(bool, sendsToken);
    ScriptedServer server;
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    // The token is set for every row, so those with sendsToken false prove that it is withheld
    // from that call, not merely that there was none to send.
    client.setAccessToken(QStringLiteral("t0"));

    waitForOutcome(calls.value(call)(client));

    QCOMPARE(server.requests().size(), 1);
    const ReceivedRequest &request = server.requests().first();
    QCOMPARE(request.method, method);
    QCOMPARE(request.target, target);
    QCOMPARE(request.body, body);
    QCOMPARE(request.header("Authorization").has_value(), sendsToken);
    QCOMPARE(request.header("Content-Type").has_value(), !body.isEmpty());
}

// The site code must stay one path segment whatever it contains. The characters expected to remain
// are those JavaScript's encodeURIComponent leaves alone.
void TestApiCalls::sitePathIsOneUriComponent_data()
{
    QTest::addColumn<QString>("siteCode");
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("space") << "Tovi Brisko" << QByteArray("/api/sites/Tovi%20Brisko");
    // Left unescaped, the slash would start a new segment, the question mark a query and the hash
    // a fragment that is not sent at all.
    QTest::newRow("separators") << "a/b?c#d&e=f" << QByteArray("/api/sites/a%2Fb%3Fc%23d%26e%3Df");
    QTest::newRow("kept as they are") << "Az09-_.!~*'()" << QByteArray("/api/sites/Az09-_.!~*'()");
    // Each byte of the UTF-8 form is escaped by itself: ë is C3 AB and gives two escapes, € is E2
    // 82 AC and gives three.
    QTest::newRow("non-ASCII per UTF-8 byte")
        << "Zoë€" << QByteArray("/api/sites/Zo%C3%AB%E2%82%AC");
    // The percent sign has to be escaped too, or a code containing one could be read back as an
    // escape.
    QTest::newRow("percent sign") << "100%" << QByteArray("/api/sites/100%25");
}

void TestApiCalls::sitePathIsOneUriComponent()
{
    QFETCH(QString, siteCode);
    QFETCH(QByteArray, target);
    ScriptedServer server;
    ApiClient client(server.origin(), siteCode);

    waitForOutcome(client.site());

    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().target, target);
}

// Every answer here is valid JSON with status 200, so an unreadable row can only fail on its
// shape.
void TestApiCalls::answerShapes_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("readable");

    QTest::newRow("me answered with a list")
        << "me"
        << "/api/auth/me" << QByteArray(R"([{"user":{"userId":1}}])") << false;
    QTest::newRow("results for a site without results")
        << "results"
        << "/api/results?siteId=4" << QByteArray("[]") << true;
    QTest::newRow("results answered with an object")
        << "results"
        << "/api/results?siteId=4" << QByteArray(R"({"results":[]})") << false;
    // One element of the wrong type fails the whole list; the good element before it is not handed
    // out alone.
    QTest::newRow("results with an element not an object")
        << "results"
        << "/api/results?siteId=4" << QByteArray(R"([{"userTestId":1},2])") << false;
    QTest::newRow("review without questions")
        << "review"
        << "/api/results/9/review" << QByteArray("{}") << false;
    QTest::newRow("review answered with a list")
        << "review"
        << "/api/results/9/review" << QByteArray("[]") << false;
    QTest::newRow("redo with questions null")
        << "redo"
        << "/api/results/9/redo" << QByteArray(R"({"questions":null})") << false;
    QTest::newRow("submit answered with a list")
        << "submit"
        << "/api/tests/77/submit" << QByteArray("[]") << false;
    QTest::newRow("startExercise without testId")
        << "startExercise"
        << "/api/tests" << QByteArray(R"({"questions":[]})") << false;
}

// An answer of the wrong shape must surface as a RecordError, which is a different type from the
// ApiException used for refusals and network trouble. The two comparisons together exclude both a
// silent success and a failure of another kind.
void TestApiCalls::answerShapes()
{
    QFETCH(QString, call);
    QFETCH(QString, target);
    QFETCH(QByteArray, answer);
    QFETCH(bool, readable);
    ScriptedServer server;
    server.on(target, ScriptedResponse::json(200, answer));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));

    const TaskOutcome<void> outcome = waitForOutcome(calls.value(call)(client));

    QCOMPARE(!outcome.failure, readable);
    QCOMPARE(outcome.failedWith<RecordError>(), !readable);
}

// The first request goes out with a token the server refuses, the handler renews it and the
// request is repeated. The key must come from the token of that repeated request, because a key
// taken from the first one could not be derived.
void TestApiCalls::questionsAreDecryptedWithTheTokenSent()
{
    ScriptedServer server;
    // A jti that the other tests do not use, so the count of derivations below does not depend on
    // a key they already had derived.
    const QString renewedToken = ContentSealer::tokenWithJti(
        QStringLiteral("renewed-%1").arg(QDateTime::currentMSecsSinceEpoch()));
    server.on(QStringLiteral("/api/results/9/review"), [&](const ReceivedRequest &request) {
        if (request.header("Authorization") != "Bearer " + renewedToken.toLatin1())
            return ScriptedResponse::json(401, R"({"code":"invalid_token"})");
        return ScriptedResponse::json(200,
            R"({"questions":[{"questionId":1,"text":"Plain text","answers":[{"answerId":2,"text":null}]}]})");
    });
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    // Without a "jti" the first token could not serve to derive a key.
    client.setAccessToken(QStringLiteral("not-a-jwt"));
    client.onUnauthorized = [&client, renewedToken]() -> QCoro::Task<bool> {
        client.setAccessToken(renewedToken);
        co_return true;
    };
    const quint64 derivationsBefore = ContentCrypto::keyDerivations();

    const QList<Question> questions = waitForSuccess(client.review(9));

    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.first().text, QStringLiteral("Plain text"));
    // A member that is absent from the JSON becomes an empty optional, not an empty string.
    QCOMPARE(questions.first().feedback, std::nullopt);
    // Exactly one derivation: the refused attempt costs none, and the review as a whole needs one
    // although its texts turn out to be plain and pass unchanged.
    QCOMPARE(ContentCrypto::keyDerivations(), derivationsBefore + 1);
}

// A text marked as encrypted that cannot be opened must fail the whole call with its own code and
// message, not reach the caller as it stands. The token does carry a jti, so a lacking jti is not
// the cause.
void TestApiCalls::undecryptableQuestionsFailAsDecrypt()
{
    ScriptedServer server;
    server.on(QStringLiteral("/api/tests"),
        ScriptedResponse::json(
            200, R"({"testId":3,"questions":[{"questionId":1,"text":"enc1:AAAA"}]})"));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    client.setAccessToken(ContentSealer::tokenWithJti(QStringLiteral("undecryptable")));

    const auto outcome = waitForOutcome(client.startExercise(12, QList<qint64> { 3 }, 1));

    QVERIFY(outcome.apiFailure());
    QCOMPARE(outcome.apiFailure()->code(), QStringLiteral("decrypt"));
    QCOMPARE(outcome.apiFailure()->message(),
        QStringLiteral(
            "De vragen konden niet worden gelezen. Werk de app bij of probeer het opnieuw."));
}

// The token held when the answer arrives: another one after a renewal, or none after signing out.
void TestApiCalls::answerOnItsWayIsDecryptedWithTheTokenSent_data()
{
    QTest::addColumn<std::optional<QString>>("tokenMeanwhile");

    QTest::newRow("renewed meanwhile")
        << std::optional<QString>(ContentSealer::tokenWithJti(QStringLiteral("vernieuwd")));
    QTest::newRow("signed out meanwhile") << std::optional<QString>();
}

// The text is sealed for the jti of the first token, and the client's token is changed while the
// answer is held back. Reading it works only if the call remembers the token it was sent with and
// does not ask for the current one on arrival.
void TestApiCalls::answerOnItsWayIsDecryptedWithTheTokenSent()
{
    QFETCH(std::optional<QString>, tokenMeanwhile);
    const QString jti = QStringLiteral("verzonden");
    const QByteArray key
        = ContentSealer::keyFor(veltora::build::contentSecret, veltora::build::contentLabel, jti);
    const QString sealed
        = ContentSealer::seal(key, QStringLiteral("Geheime vraag"), "twelve bytes");
    // The sealed text is pasted into the JSON without escaping, so this relies on it containing no
    // quote or backslash.
    ScriptedResponse answer = ScriptedResponse::json(
        200, R"({"questions":[{"questionId":1,"text":")" + sealed.toLatin1() + R"("}]})");
    answer.held = true;
    ScriptedServer server;
    server.on(QStringLiteral("/api/results/9/review"), answer);
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    client.setAccessToken(ContentSealer::tokenWithJti(jti));

    // A QCoro task starts running when it is called, so the request is under way before anything
    // awaits it.
    QCoro::Task<QList<Question>> review = client.review(9);
    // The token may change only after the request has reached the server; changed sooner, the test
    // would not show which of the two tokens was used.
    QTRY_COMPARE(server.requests().size(), 1);
    client.setAccessToken(tokenMeanwhile);
    server.releaseHeld();
    const QList<Question> questions = waitForSuccess(std::move(review));

    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.first().text, QStringLiteral("Geheime vraag"));
}

// The client holds no token here. With nothing to decrypt, that must not fail the call, and the
// unchanged counter shows that no key was attempted.
void TestApiCalls::emptyQuestionListNeedsNoToken()
{
    ScriptedServer server;
    server.on(
        QStringLiteral("/api/results/9/redo"), ScriptedResponse::json(200, R"({"questions":[]})"));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    const quint64 derivationsBefore = ContentCrypto::keyDerivations();

    QVERIFY(waitForSuccess(client.redo(9)).isEmpty());
    QCOMPARE(ContentCrypto::keyDerivations(), derivationsBefore);
}

// The started column marks the call whose answer is a started test: it needs a testId in the JSON
// and hands out its questions as a member instead of as the result itself.
void TestApiCalls::questionMarkupArrivesCleaned_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("started");

    QTest::newRow("started test") << "startExercise"
                                  << "/api/tests" << true;
    QTest::newRow("review") << "review"
                            << "/api/results/9/review" << false;
    QTest::newRow("redo") << "redo"
                          << "/api/results/9/redo" << false;
}

// Every text of every question reaches the screens cleaned for the service it came from, and
// one too long to show says so while the others stay.
void TestApiCalls::questionMarkupArrivesCleaned()
{
    QFETCH(QString, call);
    QFETCH(QString, path);
    QFETCH(bool, started);
    ScriptedServer server;
    // The image lies on the server's own origin, which is why it is expected to survive while the
    // file: image does not.
    const QString image = server.origin() + QStringLiteral("/img/1.png");
    const QString hostile = QStringLiteral(
        "<p style=\"font-size:60000px\">W</p><img src=\"%1\"><img src=\"file:///etc/hostname\">"
        "<a href=\"https://kwaad.example.com\">klik</a><link rel=stylesheet href=\"qrc:/x.css\">"
        "<script>x()</script>")
                                .arg(image);
    // What must remain of the text above: the font size brought down from 60000px to 36px, the
    // service's own image, and the link's words without its target. The local image, the
    // stylesheet link and the script with its contents are gone.
    const QString cleaned
        = QStringLiteral("<p style=\"font-size: 36px\">W</p><img src=\"%1\"><a>klik</a>")
              .arg(image);
    // The repeated piece is 8 characters, so this makes 8 * 32768 + 1 = 262145 characters, which
    // the client must count as too long.
    const QString tooLong = QStringLiteral("<b>x</b>").repeated(32 * 1024) + u'x';
    const QJsonArray answers { QJsonObject { { "answerId", 11 }, { "text", hostile } },
        QJsonObject { { "answerId", 12 }, { "text", tooLong } } };
    // The overlong texts stand beside ones that fit, within one question and across two, so that
    // replacing one can be seen to leave its neighbours intact.
    const QJsonArray questions {
        QJsonObject { { "questionId", 1 }, { "text", hostile }, { "feedback", hostile },
            { "answers", answers } },
        QJsonObject { { "questionId", 2 }, { "text", tooLong }, { "feedback", tooLong } },
    };
    QJsonObject answer { { "questions", questions } };
    if (started)
        answer.insert("testId", 5);
    server.on(
        path, ScriptedResponse::json(200, QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    ApiClient client(server.origin(), QStringLiteral("ToviBrisko"));
    client.setAccessToken(ContentSealer::tokenWithJti(QStringLiteral("schoon")));

    const QList<Question> arrived = started
        ? waitForSuccess(client.startExercise(12, QList<qint64> { 3 }, 2)).questions
        : waitForSuccess(call == u"review" ? client.review(9) : client.redo(9));

    QCOMPARE(arrived.size(), 2);
    QCOMPARE(arrived[0].text, cleaned);
    QCOMPARE(arrived[0].feedback, cleaned);
    QCOMPARE(arrived[0].answers[0].text, cleaned);
    QCOMPARE(arrived[0].answers[1].text, Question::notShown);
    QCOMPARE(arrived[1].text, Question::notShown);
    QCOMPARE(arrived[1].feedback, Question::notShown);
}

// The tests need an event loop for the network but no display, so a QCoreApplication will do. The
// moc output is included below because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestApiCalls)
#include "tst_api_calls.moc"
