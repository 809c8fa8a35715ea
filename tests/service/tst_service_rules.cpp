/*
 * Runs the practice-test service as a real process and checks its HTTP answers: status, error code
 * and JSON. Most checks share one service, one HTTP client and one student token, made in
 * initTestCase; checks that need special options, a restart or a stop start a process of their
 * own. A typical path builds a body with exercise() or exam(), posts it to /api/tests, turns the
 * returned test into a hand-in, posts that to submitPath() and inspects the result. Results pile
 * up in the shared service, so checks there look for their own ids instead of assuming an empty
 * list.
 */
#include "content_reader.h"
#include "content_sealer.h"
#include "service_http.h"
#include "support/service_process.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Demo subject "Rekenen": exactly three questions, so a request for all of them is repeatable.
constexpr qint64 demoProduct = 190;
constexpr qint64 demoArithmetic = 92;

// Body that starts an exercise. The count goes out as given, so a caller can ask for more than the
// service will hand out.
QJsonObject exercise(qint64 productId, QJsonArray subjectIds, qint64 count)
{
    return { { "productId", productId }, { "type", "exercise" }, { "subjectIds", subjectIds },
        { "numberOfQuestions", count } };
}

// Body that starts an exam. The main subject is a QJsonValue so that a caller can pass
// QJsonValue(), which is sent as null and asks for the whole product; the key itself must be
// there, since the service refuses a body without it.
QJsonObject exam(qint64 productId, QJsonValue mainSubjectId, bool hasTimer)
{
    return { { "productId", productId }, { "type", "exam" }, { "mainSubjectId", mainSubjectId },
        { "hasTimer", hasTimer } };
}

// Id of the first answer with the wanted verdict, or 0 when there is none. An answer without
// "isCorrect" reads as false, so on an exam question asking for the right answer gives 0 and
// asking for a wrong one gives the first answer.
qint64 answerWhere(const QJsonObject &question, bool correct)
{
    for (const QJsonValue answer : question.value("answers").toArray()) {
        if (answer.toObject().value("isCorrect").toBool() == correct)
            return answer.toObject().value("answerId").toInteger();
    }
    return 0;
}

// Hands in: the first question right, the second wrong, the rest unanswered.
QJsonObject handIn(const QJsonObject &test)
{
    // The scores expected elsewhere rest on this pattern: four questions become right, wrong,
    // null, null, which is 1 of 4 or 25 %. A test handed in this way needs at least two questions
    // to hold both a right and a wrong answer.
    QJsonArray answers;
    const QJsonArray questions = test.value("questions").toArray();
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const QJsonObject question = questions.at(i).toObject();
        // Index 0 asks for the right answer and index 1 for a wrong one. From index 2 on the value
        // is null, which the service takes as not answered; the key is still sent.
        const QJsonValue answerId
            = i < 2 ? QJsonValue(answerWhere(question, i == 0)) : QJsonValue();
        answers.append(QJsonObject {
            { "questionId", question.value("questionId") }, { "answerId", answerId } });
    }
    return { { "attemptToken", test.value("attemptToken") }, { "answers", answers } };
}

// Hands in without a single answer, which suits an exam as well: its answers carry no verdict.
QJsonObject handInBlank(const QJsonObject &test)
{
    // A default QJsonValue is null, so each question is listed with an explicit "no answer"
    // instead of being left out.
    QJsonArray answers;
    for (const QJsonValue question : test.value("questions").toArray())
        answers.append(QJsonObject { { "questionId", question.toObject().value("questionId") },
            { "answerId", QJsonValue() } });
    return { { "attemptToken", test.value("attemptToken") }, { "answers", answers } };
}

// The test id travels in the path and the attempt token in the body, so a check can spoil one and
// leave the other intact.
QString submitPath(const QJsonObject &test)
{
    return QString("/api/tests/%1/submit").arg(test.value("testId").toInteger());
}

// Collects one number from each object, keeping order and duplicates. Callers depend on both: the
// review check compares order, and the question pool check looks for duplicates. A missing key
// reads as 0.
QList<qint64> ids(const QJsonArray &array, const QString &key)
{
    QList<qint64> result;
    for (const QJsonValue value : array)
        result.append(value.toObject().value(key).toInteger());
    return result;
}

} // namespace

class ServiceRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the other slots. When the check on the token fails, Qt Test skips the
    // rest, so later slots can count on a student token.
    void initTestCase()
    {
        // The process comes first, because the client needs the origin it listens on.
        _service = std::make_unique<ServiceProcess>();
        _http = std::make_unique<ServiceHttp>(_service->origin());
        _student = _http->login("student@example.com");
        QVERIFY(!_student.isEmpty());
    }

    // An accepted sign-in expects an empty code, which is what Answer::code() gives for a body
    // without a "code" key.
    void signIn_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("siteCode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        // Spaces around the address and its letter case are ignored. The next row shows that the
        // password is compared exactly: "Oefenen" is refused where "oefenen" is taken.
        QTest::newRow("valid, any case") << " Student@Example.com "
                                         << "oefenen"
                                         << "ToviBrisko" << 200 << "";
        QTest::newRow("wrong password") << "student@example.com"
                                        << "Oefenen"
                                        << "ToviBrisko" << 401 << "invalid_credentials";
        // Same status and code as a wrong password, so the answer does not tell whether an address
        // has an account.
        QTest::newRow("unknown address") << "niemand@example.com"
                                         << "oefenen"
                                         << "ToviBrisko" << 401 << "invalid_credentials";
        QTest::newRow("expired") << "verlopen@example.com"
                                 << "oefenen"
                                 << "ToviBrisko" << 403 << "expired";
        QTest::newRow("no products") << "leeg@example.com"
                                     << "oefenen"
                                     << "ToviBrisko" << 403 << "no_products";
        // The password is right here, so the refusal is about the account's dates. The same
        // address is used up later by tooManyFailedSignIns, after which it would get 429 instead
        // of this 403.
        QTest::newRow("not yet valid") << "later@example.com"
                                       << "oefenen"
                                       << "ToviBrisko" << 403 << "not_yet_valid";
        // This row and the next differ in the site code alone: the same address and password are
        // refused on one site and accepted on the other.
        QTest::newRow("other site only") << "anders@example.com"
                                         << "oefenen"
                                         << "ToviBrisko" << 403 << "no_account_for_site";
        QTest::newRow("on its own site") << "anders@example.com"
                                         << "oefenen"
                                         << "ToviCalmira" << 200 << "";
        QTest::newRow("unknown site") << "student@example.com"
                                      << "oefenen"
                                      << "ToviNergens" << 404 << "unknown_site";
    }

    void signIn()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, siteCode);
        QFETCH(int, status);
        QFETCH(QString, code);
        const auto answer = _http->post("/api/auth/login",
            { { "email", email }, { "password", password }, { "siteCode", siteCode } });
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.code(), code);
        // A JWT is three parts joined by dots, so a well-formed access token holds exactly two.
        if (status == 200)
            QVERIFY(answer.json.toObject().value("accessToken").toString().count('.') == 2);
    }

    void studentHasProductsOfBothSites()
    {
        const QJsonObject me = _http->get("/api/auth/me", _student).json.toObject();
        QCOMPARE(me.value("isDemo").toBool(), false);
        QCOMPARE(me.value("user").toObject().value("firstName").toString(), QString("Sanne"));
        // The list has one site id per product, so a site with several products appears several
        // times.
        QList<qint64> sites = ids(me.value("products").toArray(), "siteId");
        // std::unique drops equal neighbours only, so the sort has to come first: 1, 2, 1 becomes
        // 1, 1, 2 and then 1, 2.
        std::sort(sites.begin(), sites.end());
        sites.erase(std::unique(sites.begin(), sites.end()), sites.end());
        QCOMPARE(sites, (QList<qint64> { 1, 2 }));
    }

    // The bodies are raw bytes because some of them, such as a form-style text or a bare list,
    // cannot be written as a QJsonObject.
    void malformedBodiesAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << "/api/auth/login" << QByteArray("email=student@example.com");
        QTest::newRow("a list") << "/api/auth/login" << QByteArray("[]");
        QTest::newRow("email a number")
            << "/api/auth/login"
            << QByteArray(R"({"email":5,"password":"oefenen","siteCode":"ToviBrisko"})");
        QTest::newRow("password missing")
            << "/api/auth/login"
            << QByteArray(R"({"email":"student@example.com","siteCode":"ToviBrisko"})");
        QTest::newRow("demo site null") << "/api/auth/demo" << QByteArray(R"({"siteCode":null})");
        QTest::newRow("product id as text")
            << "/api/tests"
            << QByteArray(
                   R"({"productId":"101","type":"exercise","subjectIds":[11],"numberOfQuestions":3})");
        // A fraction must be refused, not cut down to 101, which is a product the student does
        // have.
        QTest::newRow("product id with fraction")
            << "/api/tests"
            << QByteArray(
                   R"({"productId":101.5,"type":"exercise","subjectIds":[11],"numberOfQuestions":3})");
        QTest::newRow("unknown type")
            << "/api/tests" << QByteArray(R"({"productId":101,"type":"quiz"})");
        QTest::newRow("subject id as text")
            << "/api/tests"
            << QByteArray(
                   R"({"productId":101,"type":"exercise","subjectIds":["11"],"numberOfQuestions":3})");
        // Zero is refused as malformed, whereas a count that is too high is accepted and lowered;
        // see exerciseSelection_data.
        QTest::newRow("no questions asked for")
            << "/api/tests"
            << QByteArray(
                   R"({"productId":101,"type":"exercise","subjectIds":[11],"numberOfQuestions":0})");
        // Leaving the key out differs from sending null: with null the exam covers the whole
        // product, without the key the body is invalid.
        QTest::newRow("main subject key absent")
            << "/api/tests" << QByteArray(R"({"productId":101,"type":"exam","hasTimer":true})");
        QTest::newRow("timer as text")
            << "/api/tests"
            << QByteArray(
                   R"({"productId":101,"type":"exam","mainSubjectId":null,"hasTimer":"ja"})");
    }

    void malformedBodiesAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // The student's token goes along on each path, so a refusal on /api/tests comes from the
        // body and not from a missing sign-in.
        const auto answer = _http->postRaw(path, body, _student);
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.code(), QString("invalid_request"));
    }

    void tokensAreChecked()
    {
        // No token and an unusable token give different codes: "unauthorized" for the first,
        // "invalid_token" for the second.
        QCOMPARE(_http->get("/api/auth/me").code(), QString("unauthorized"));
        QCOMPARE(_http->get("/api/auth/me").status, 401);
        QCOMPARE(_http->get("/api/auth/me", "a.b.c").code(), QString("invalid_token"));
        QString forged = _student;
        // The last character of a base64url part can carry unused bits, so changing it might leave
        // the signature the same; the one before it counts in full. Picking B where an A already
        // stands makes sure the text really changes.
        forged[forged.size() - 2] = forged[forged.size() - 2] == 'A' ? 'B' : 'A';
        QCOMPARE(_http->get("/api/auth/me", forged).code(), QString("invalid_token"));

        // A token of another run of the service is signed with another key.
        ServiceProcess other;
        // This token is well formed and names an existing account, so its signature is what sets
        // it apart from the shared service's own tokens.
        const QString foreign = ServiceHttp(other.origin()).login("student@example.com");
        QCOMPARE(_http->get("/api/auth/me", foreign).status, 401);
    }

    void refreshGivesANewJti()
    {
        const auto refreshed = _http->post("/api/auth/refresh", {}, _student);
        QCOMPARE(refreshed.status, 200);
        const QString token = refreshed.json.toObject().value("accessToken").toString();
        // Checked before the comparison, because an empty jti would also differ from the student's
        // and let the next line pass for the wrong reason.
        QVERIFY(!ContentSealer::jtiOf(token).isEmpty());
        QVERIFY(ContentSealer::jtiOf(token) != ContentSealer::jtiOf(_student));
        QCOMPARE(_http->get("/api/auth/me", token).status, 200);
    }

    void tokensExpire()
    {
        // A process of its own, since so short a lifetime would invalidate the shared student
        // token in the middle of the run.
        ServiceProcess shortLived({ "--token-lifetime", "1" });
        ServiceHttp http(shortLived.origin());
        const QString token = http.login("student@example.com");
        QCOMPARE(http.get("/api/auth/me", token).status, 200);
        // The lifetime of one second is long over after 2.1 seconds, which leaves over a second of
        // margin for times kept in whole seconds.
        QTest::qWait(2100);
        QCOMPARE(http.get("/api/auth/me", token).code(), QString("invalid_token"));
        // An expired token cannot be traded for a new one, so a refresh has to happen while the
        // old token is still valid.
        QCOMPARE(http.post("/api/auth/refresh", {}, token).status, 401);
    }

    // The limit is reached on an address that no later slot signs in with on the shared service,
    // so the block it leaves behind hurts nothing else.
    void tooManyFailedSignIns()
    {
        const QJsonObject wrong { { "email", "later@example.com" }, { "password", "fout" },
            { "siteCode", "ToviBrisko" } };
        // Ten wrong passwords each still get the ordinary 401; the request after them is the first
        // to meet the limit.
        for (int attempt = 0; attempt < 10; ++attempt)
            QCOMPARE(_http->post("/api/auth/login", wrong).status, 401);
        // Even the right password is now met with 429. Without the limit this account would get
        // 403 "not_yet_valid", so the status shows that the limit is looked at first.
        QJsonObject right = wrong;
        right.insert("password", "oefenen");
        QCOMPARE(_http->post("/api/auth/login", right).status, 429);
        // Another address from the same client still gets its own verdict, which shows that
        // failures are counted per address and not for the client as a whole.
        right.insert("email", "verlopen@example.com");
        QCOMPARE(_http->post("/api/auth/login", right).code(), QString("expired"));
    }

    void exerciseCarriesItsAnswersEncrypted()
    {
        // The encrypted fields can be opened only with the token that fetched them, so the same
        // token is kept for both the request and readContent().
        const QString token = _http->demo();
        const QJsonObject test
            = _http->post("/api/tests", exercise(demoProduct, { demoArithmetic }, 3), token)
                  .json.toObject();
        QCOMPARE(test.value("type").toString(), QString("exercise"));
        QCOMPARE(test.value("showsAnswers").toBool(), true);
        // Zero stands for no time limit; an exam without a timer reports the same.
        QCOMPARE(test.value("maxTimeSeconds").toInteger(), 0);
        const QJsonArray questions = test.value("questions").toArray();
        QCOMPARE(questions.size(), 3);
        for (const QJsonValue value : questions) {
            const QJsonObject question = value.toObject();
            QVERIFY(question.value("text").toString().startsWith("enc1:"));
            QVERIFY(!readContent(question.value("feedback").toString(), token).isEmpty());
            // The verdict on each answer is readable without decryption; the texts are what is
            // encrypted. handIn() depends on that.
            QVERIFY(answerWhere(question, true) != 0);
            // The question is looked up by id, because the order in which the questions arrive is
            // not something to rely on.
            if (question.value("questionId").toInteger() == 9201)
                QCOMPARE(readContent(question.value("text").toString(), token),
                    QString("Hoeveel is 6 × 7?"));
        }
        // A fresh nonce per value: the same text never looks the same twice.
        const QJsonObject again
            = _http->post("/api/tests", exercise(demoProduct, { demoArithmetic }, 3), token)
                  .json.toObject();
        QVERIFY(again.value("questions").toArray().at(0).toObject().value("text")
            != questions.at(0).toObject().value("text"));
    }

    // Too high a count is lowered silently, to what the subjects hold (20 becomes 8) or to the
    // product's maximum (99 becomes 40). A selection that yields no questions, or that names a
    // foreign subject, is refused instead.
    void exerciseSelection_data()
    {
        QTest::addColumn<QJsonArray>("subjectIds");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("questions");
        QTest::newRow("within limits") << QJsonArray { 11, 21 } << qint64(5) << 200 << "" << 5;
        QTest::newRow("more than available") << QJsonArray { 13 } << qint64(20) << 200 << "" << 8;
        QTest::newRow("above the product's maximum")
            << QJsonArray { 11, 12, 13, 14, 21, 22 } << qint64(99) << 200 << "" << 40;
        // Refusals expect 0 questions because an error body has no "questions" key, which reads as
        // an empty array.
        QTest::newRow("nothing chosen")
            << QJsonArray {} << qint64(5) << 400 << "invalid_selection" << 0;
        QTest::newRow("only an empty subject")
            << QJsonArray { 15 } << qint64(5) << 400 << "invalid_selection" << 0;
        QTest::newRow("subject of another product")
            << QJsonArray { 41 } << qint64(5) << 400 << "invalid_selection" << 0;
    }

    void exerciseSelection()
    {
        QFETCH(QJsonArray, subjectIds);
        QFETCH(qint64, count);
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(int, questions);
        const auto answer = _http->post("/api/tests", exercise(101, subjectIds, count), _student);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.code(), code);
        QCOMPARE(answer.json.toObject().value("questions").toArray().size(), questions);
    }

    void examHidesItsAnswers()
    {
        const QJsonObject test
            = _http->post("/api/tests", exam(102, QJsonValue(), true), _student).json.toObject();
        QCOMPARE(test.value("type").toString(), QString("exam"));
        QCOMPARE(test.value("showsAnswers").toBool(), false);
        const QJsonArray questions = test.value("questions").toArray();
        QCOMPARE(questions.size(), 30);
        // The time limit grows with the number of questions: 30 questions at 72 seconds each make
        // 2160 seconds.
        QCOMPARE(test.value("maxTimeSeconds").toInteger(), 30 * 72);
        for (const QJsonValue value : questions) {
            const QJsonObject question = value.toObject();
            // The keys must be absent altogether. An encrypted value would not do, since the
            // client holds the token that opens it.
            QVERIFY(!question.contains("correctAnswerId"));
            QVERIFY(!question.contains("feedback"));
            for (const QJsonValue answer : question.value("answers").toArray())
                QVERIFY(!answer.toObject().contains("isCorrect"));
        }
        // Without a timer the limit is 0, however many questions the exam has.
        const QJsonObject untimed
            = _http->post("/api/tests", exam(201, QJsonValue(), false), _student).json.toObject();
        QCOMPARE(untimed.value("maxTimeSeconds").toInteger(), 0);
        QCOMPARE(untimed.value("questions").toArray().size(), 15);
    }

    // The rows hold a flag instead of a token; the slot itself picks the shared student token or
    // signs in to a demo.
    void examRefusals_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        // This main subject is accepted as part of the product but has nothing to ask, hence a
        // different code from the next row, where the main subject belongs elsewhere.
        QTest::newRow("main subject without questions")
            << false << exam(101, 60, true) << 400 << "no_questions";
        QTest::newRow("main subject of another product")
            << false << exam(101, 40, true) << 400 << "invalid_selection";
        // The same product starts an exam when the main subject is null, as examHidesItsAnswers
        // does; naming one is what gets it refused.
        QTest::newRow("exam always covers everything")
            << false << exam(102, 40, true) << 400 << "invalid_selection";
        QTest::newRow("product without exams")
            << false << exam(103, QJsonValue(), true) << 403 << "exam_not_available";
        QTest::newRow("product not owned")
            << false << exam(290, QJsonValue(), true) << 403 << "product_not_found";
        QTest::newRow("demo") << true << exam(demoProduct, QJsonValue(), false) << 403
                              << "demo_exercise_only";
    }

    void examRefusals()
    {
        QFETCH(bool, demo);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, code);
        // The demo sign-in happens only for the row that asks for it.
        const auto answer = _http->post("/api/tests", body, demo ? _http->demo() : _student);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.code(), code);
    }

    void handInScoresPerSubject()
    {
        const QJsonObject test
            = _http->post("/api/tests", exercise(101, { 11, 21 }, 4), _student).json.toObject();
        const auto handedIn = _http->post(submitPath(test), handIn(test), _student);
        QCOMPARE(handedIn.status, 200);
        const QJsonObject detail = handedIn.json.toObject();
        // handIn() answers one of the four questions correctly, so 1 / 4 gives 25 %.
        QCOMPARE(detail.value("correct").toInteger(), 1);
        QCOMPARE(detail.value("total").toInteger(), 4);
        QCOMPARE(detail.value("percentage").toDouble(), 25.0);
        QCOMPARE(detail.value("passed").toBool(), false);
        QCOMPARE(detail.value("type").toString(), QString("exercise"));
        QCOMPARE(detail.value("productName").toString(), QString("Brisko Basis"));
        QVERIFY(detail.value("durationSeconds").toInteger() >= 0);
        // The totals are checked at two levels: subjects add up to their main subject, and main
        // subjects to the whole test. A question counted twice or left out would break one of the
        // sums.
        qint64 mainTotal = 0;
        qint64 mainCorrect = 0;
        for (const QJsonValue value : detail.value("mainSubjects").toArray()) {
            const QJsonObject main = value.toObject();
            qint64 subjectTotal = 0;
            for (const QJsonValue subject : main.value("subjects").toArray())
                subjectTotal += subject.toObject().value("total").toInteger();
            QCOMPARE(subjectTotal, main.value("total").toInteger());
            mainTotal += main.value("total").toInteger();
            mainCorrect += main.value("correct").toInteger();
        }
        QCOMPARE(mainTotal, 4);
        QCOMPARE(mainCorrect, 1);

        // An attempt can be handed in once. Sending the very same body again is refused with a
        // conflict, so a client that repeats a request does not get a second result.
        QCOMPARE(_http->post(submitPath(test), handIn(test), _student).code(),
            QString("already_submitted"));
        QCOMPARE(_http->post(submitPath(test), handIn(test), _student).status, 409);
    }

    void passesAtTheProductsPercentage()
    {
        // Brisko Examentraining passes at 80 %: everything right passes, one wrong of three does
        // not.
        const QJsonObject test
            = _http->post("/api/tests", exercise(102, { 43 }, 3), _student).json.toObject();
        // Taken for its attempt token; the answers it holds are replaced below by a list with each
        // question right.
        QJsonObject body = handIn(test);
        QJsonArray answers;
        for (const QJsonValue question : test.value("questions").toArray())
            answers.append(QJsonObject { { "questionId", question.toObject().value("questionId") },
                { "answerId", answerWhere(question.toObject(), true) } });
        body.insert("answers", answers);
        const QJsonObject detail = _http->post(submitPath(test), body, _student).json.toObject();
        QCOMPARE(detail.value("percentage").toDouble(), 100.0);
        QCOMPARE(detail.value("passed").toBool(), true);
        // A single subject was chosen, so its main subject is the first entry and has to pass
        // along with the test.
        QCOMPARE(
            detail.value("mainSubjects").toArray().at(0).toObject().value("passed").toBool(), true);
    }

    // Each row names the one part of a valid hand-in that gets spoiled. A wrong test or token is
    // an invalid attempt; ids that do not fit the test make an invalid request.
    void handInRefusals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::newRow("wrong attempt token") << "token" << 400 << "invalid_attempt";
        QTest::newRow("unknown test") << "testId" << 400 << "invalid_attempt";
        QTest::newRow("question not in the test") << "question" << 400 << "invalid_request";
        QTest::newRow("answer of another question") << "answer" << 400 << "invalid_request";
    }

    void handInRefusals()
    {
        QFETCH(QString, change);
        QFETCH(int, status);
        QFETCH(QString, code);
        // Not const, because the row for an unknown test changes the id in here.
        QJsonObject test
            = _http->post("/api/tests", exercise(101, { 21 }, 3), _student).json.toObject();
        QJsonObject body = handIn(test);
        QJsonArray answers = body.value("answers").toArray();
        QJsonObject first = answers.at(0).toObject();
        if (change == "token")
            body.insert("attemptToken", "nep");
        // The id is changed in the test and not in the body, since submitPath() reads it from
        // there to build the path.
        if (change == "testId")
            test.insert("testId", 1);
        if (change == "question")
            first.insert("questionId", 9201);
        if (change == "answer")
            first.insert("answerId", 920101);
        // Qt's JSON types are values, so "first" and "answers" are copies; a change reaches the
        // request only when both are put back. For the token and test id rows this writes the same
        // answers again.
        answers.replace(0, first);
        body.insert("answers", answers);
        const auto answer = _http->post(submitPath(test), body, _student);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.code(), code);
    }

    void lateExamHandInIsRefused()
    {
        // One second of exam time and no grace period keep the wait short.
        ServiceProcess quick({ "--exam-time", "1", "--grace", "0" });
        ServiceHttp http(quick.origin());
        const QString token = http.login("student@example.com");
        const QJsonObject timed
            = http.post("/api/tests", exam(102, QJsonValue(), true), token).json.toObject();
        // Both exams start before the wait, so they are equally old at hand-in and the timer is
        // the only difference between them.
        const QJsonObject untimed
            = http.post("/api/tests", exam(102, QJsonValue(), false), token).json.toObject();
        // The option replaces the usual limit, which is 2160 seconds for this exam.
        QCOMPARE(timed.value("maxTimeSeconds").toInteger(), 1);
        QTest::qWait(2200);
        const auto late = http.post(submitPath(timed), handInBlank(timed), token);
        QCOMPARE(late.status, 400);
        QCOMPARE(late.code(), QString("time_up"));
        const auto taken = http.post(submitPath(untimed), handInBlank(untimed), token);
        QCOMPARE(taken.status, 200);
        // A blank hand-in is still accepted and scored, with nothing right.
        QCOMPARE(taken.json.toObject().value("correct").toInteger(), 0);
    }

    void resultsArePerUserAndSite()
    {
        const QJsonObject test
            = _http->post("/api/tests", exercise(201, { 33 }, 3), _student).json.toObject();
        const qint64 userTestId = _http->post(submitPath(test), handIn(test), _student)
                                      .json.toObject()
                                      .value("userTestId")
                                      .toInteger();
        // The newest result comes first, so the one just handed in must be at index 0 of its own
        // site's list and absent from the other site's.
        const QJsonArray siteTwo = _http->get("/api/results?siteId=2", _student).json.toArray();
        QCOMPARE(siteTwo.at(0).toObject().value("userTestId").toInteger(), userTestId);
        QVERIFY(!ids(_http->get("/api/results?siteId=1", _student).json.toArray(), "userTestId")
                     .contains(userTestId));
        // The dates are compared as text, which works for a notation that sorts in time order,
        // such as ISO 8601.
        QVERIFY(siteTwo.at(0).toObject().value("date").toString()
            >= siteTwo.at(1).toObject().value("date").toString());

        // A second user on the same site: this separates "per user" from "per site".
        const QString other = _http->login("anders@example.com", "ToviCalmira");
        QVERIFY(!ids(_http->get("/api/results?siteId=2", other).json.toArray(), "userTestId")
                     .contains(userTestId));
        const QString path = "/api/results/" + QString::number(userTestId);
        // Somebody else's result is reported as not found, not as forbidden, so the answer does
        // not reveal that the id exists.
        QCOMPARE(_http->get(path, other).code(), QString("result_not_found"));
        // Has to come before the owner's own removal: the 204 that follows then also proves that
        // this attempt left the result in place.
        QCOMPARE(_http->remove(path, other).status, 404);

        const auto removed = _http->remove(path, _student);
        QCOMPARE(removed.status, 204);
        QVERIFY(removed.body.isEmpty());
        QCOMPARE(_http->get(path, _student).status, 404);
        // The pages derived from a result disappear with it.
        QCOMPARE(_http->get(path + "/review", _student).code(), QString("result_not_found"));
    }

    void resultListNeedsASite()
    {
        QCOMPARE(_http->get("/api/results", _student).code(), QString("invalid_request"));
        QCOMPARE(
            _http->get("/api/results?siteId=een", _student).code(), QString("invalid_request"));
        // The site id is valid here, so the refusal is about the demo token: a result list needs a
        // real account.
        QCOMPARE(
            _http->get("/api/results?siteId=1", _http->demo()).code(), QString("login_required"));
    }

    void reviewAndRedo()
    {
        const QJsonObject test
            = _http->post("/api/tests", exercise(101, { 22 }, 4), _student).json.toObject();
        const qint64 userTestId = _http->post(submitPath(test), handIn(test), _student)
                                      .json.toObject()
                                      .value("userTestId")
                                      .toInteger();
        const QString path = "/api/results/" + QString::number(userTestId);
        const QJsonArray asked = test.value("questions").toArray();

        const QJsonArray review
            = _http->get(path + "/review", _student).json.toObject().value("questions").toArray();
        // The review keeps the order in which the questions were asked, so the checks below can
        // use the same index in both lists.
        QCOMPARE(ids(review, "questionId"), ids(asked, "questionId"));
        QCOMPARE(review.at(0).toObject().value("givenAnswerId").toInteger(),
            answerWhere(asked.at(0).toObject(), true));
        QCOMPARE(review.at(1).toObject().value("givenAnswerId").toInteger(),
            answerWhere(asked.at(1).toObject(), false));
        // An unanswered question is listed with null as its given answer and is not dropped.
        QVERIFY(review.at(2).toObject().value("givenAnswerId").isNull());
        QCOMPARE(review.at(1).toObject().value("correctAnswerId").toInteger(),
            answerWhere(asked.at(1).toObject(), true));
        // The feedback is encrypted for the token that fetched the review, which is the student's
        // here.
        QVERIFY(
            !readContent(review.at(1).toObject().value("feedback").toString(), _student).isEmpty());

        const QJsonArray redo
            = _http->get(path + "/redo", _student).json.toObject().value("questions").toArray();
        // Redo holds what was wrong or unanswered. Of the four asked, the first was right, so the
        // last three remain, in the same order.
        QCOMPARE(ids(redo, "questionId"), ids(asked, "questionId").mid(1));
        QVERIFY(redo.at(0).toObject().contains("correctAnswerId"));
    }

    void demoResultsAreNotListed()
    {
        const QString token = _http->demo();
        const QJsonObject me = _http->get("/api/auth/me", token).json.toObject();
        QCOMPARE(me.value("isDemo").toBool(), true);
        QCOMPARE(ids(me.value("products").toArray(), "productId"), QList<qint64> { demoProduct });
        const QJsonObject test
            = _http->post("/api/tests", exercise(demoProduct, { 91 }, 3), token).json.toObject();
        const auto handedIn = _http->post(submitPath(test), handIn(test), token);
        QCOMPARE(handedIn.status, 200);
        const qint64 userTestId = handedIn.json.toObject().value("userTestId").toInteger();
        // A demo can review its own test with the token that took it.
        QCOMPARE(_http->get(QString("/api/results/%1/review").arg(userTestId), token).status, 200);
        // demo() signs in anew here, and that second demo does not see the first one's result:
        // demo results belong to one sign-in, not to all demos together.
        QCOMPARE(_http->get(QString("/api/results/%1").arg(userTestId), _http->demo()).status, 404);
        QCOMPARE(
            _http->get("/api/products/101/subjects", token).code(), QString("product_not_found"));
    }

    void siteAndImages()
    {
        QCOMPARE(_http->get("/api/sites/ToviNergens").code(), QString("unknown_site"));
        const QJsonObject site = _http->get("/api/sites/ToviBrisko").json.toObject();
        const QString hero = site.value("heroImageUrl").toString();
        QVERIFY(hero.startsWith(_service->origin() + "/images/"));
        // The address is absolute while get() takes a path, so the origin is cut off first.
        const auto image = _http->get(hero.mid(_service->origin().size()));
        QCOMPARE(image.status, 200);
        QCOMPARE(image.contentType, QByteArray("image/png"));
        // A PNG file starts with the byte 0x89 and then the letters PNG. The hex escape ends at
        // the P, which is not a hex digit.
        QVERIFY(image.body.startsWith("\x89PNG"));
        // %2F is an encoded slash, so this asks for ../data/sites.json. Names that lead out of the
        // image folder must end in 404.
        QCOMPARE(_http->get("/images/..%2Fdata%2Fsites.json").status, 404);
        QCOMPARE(_http->get("/api/onbekend").code(), QString("not_found"));
    }

    void subjectTreeCountsQuestions()
    {
        const QJsonObject tree = _http->get("/api/products/101/subjects", _student).json.toObject();
        QCOMPARE(tree.value("canDoExam").toBool(), true);
        QCOMPARE(tree.value("limits").toObject().value("maxSecondsPerQuestion").toInteger(), 60);
        for (const QJsonValue value : tree.value("mainSubjects").toArray()) {
            // The count of a main subject must equal the sum over its subjects, since a client may
            // show both side by side.
            qint64 sum = 0;
            for (const QJsonValue subject : value.toObject().value("subjects").toArray())
                sum += subject.toObject().value("questionCount").toInteger();
            QCOMPARE(value.toObject().value("questionCount").toInteger(), sum);
        }
    }

    void faultOptions()
    {
        // The login path has no fault, so a token can still be obtained. A pattern that ends in *
        // covers the paths that start with the text before it.
        ServiceProcess faulty({ "--fail", "/api/auth/me=503", "--fail", "/api/results/*=500",
            "--drop", "/api/sites/ToviBrisko", "--hang", "/api/auth/demo" });
        ServiceHttp http(faulty.origin());
        const QString token = http.login("student@example.com");
        const auto failed = http.get("/api/auth/me", token);
        QCOMPARE(failed.status, 503);
        QCOMPARE(failed.code(), QString("server_error"));
        QCOMPARE(http.get("/api/results/90001", token).code(), QString("server_error"));
        QCOMPARE(http.get("/api/results?siteId=1", token).status, 200);
        QCOMPARE(http.get("/api/sites/ToviBrisko").error, QNetworkReply::RemoteHostClosedError);
        // Lowered from the default 10 seconds just before the request that hangs, so the check
        // ends after about one second.
        http.setTransferTimeout(1000);
        const auto hung = http.post("/api/auth/demo", { { "siteCode", "ToviBrisko" } });
        // Qt reports a transfer timeout as a cancelled operation. No answer ever came, so the
        // status keeps its 0.
        QCOMPARE(hung.error, QNetworkReply::OperationCanceledError);
        QCOMPARE(hung.status, 0);
    }

    void faultsForTheFirstRequestsOnly()
    {
        ServiceProcess faulty({ "--fail", "/api/sites/*=503", "--faults-for", "2" });
        ServiceHttp http(faulty.origin());
        QList<int> statuses;
        // The fault is limited to two requests: the first two get 503 and the third is served
        // normally, as a client that retries would see it.
        for (int request = 0; request < 3; ++request)
            statuses << http.get("/api/sites/ToviBrisko").status;
        QCOMPARE(statuses, (QList<int> { 503, 503, 200 }));
    }

    // A large test from the small sample data: every question and answer keeps an id of its own,
    // and a hand-in scores the copies as their originals.
    void questionPoolFillsEverySubject()
    {
        ServiceProcess pooled({ "--question-pool", "300" });
        ServiceHttp http(pooled.origin());
        const QString token = http.login("student@example.com");
        // Without the option this subject gives 8 questions and the product stops at 40, so
        // getting 300 shows that the pool lifts both bounds.
        const auto started = http.post("/api/tests", exercise(101, { 13 }, 300), token);
        QCOMPARE(started.status, 200);
        const QJsonObject test = started.json.toObject();
        const QJsonArray questions = test.value("questions").toArray();
        QCOMPARE(questions.size(), 300);
        const QList<qint64> questionIds = ids(questions, "questionId");
        // A set drops duplicates, so it keeps the full size only when the ids are all different.
        // The answer ids are checked the same way, across all questions.
        QCOMPARE(QSet<qint64>(questionIds.begin(), questionIds.end()).size(), 300);
        QList<qint64> answerIds;
        for (const QJsonValue question : questions)
            answerIds += ids(question.toObject().value("answers").toArray(), "answerId");
        QCOMPARE(QSet<qint64>(answerIds.begin(), answerIds.end()).size(), answerIds.size());
        const auto handedIn = http.post(submitPath(test), handIn(test), token);
        QCOMPARE(handedIn.status, 200);
        // handIn() gives one right answer, which here may belong to a copied question and must
        // still count.
        QCOMPARE(handedIn.json.toObject().value("correct").toInteger(), 1);
    }

    void latencyDelaysAnswers()
    {
        ServiceProcess slow({ "--latency", "400" });
        ServiceHttp http(slow.origin());
        QElapsedTimer clock;
        // Started before the request, so the measured time includes the whole delay of 400
        // milliseconds.
        clock.start();
        QCOMPARE(http.get("/api/sites/ToviBrisko").status, 200);
        QVERIFY(clock.elapsed() >= 400);
    }

    // Started, the service names every sample account and their password in two lines, and
    // each named account takes that password.
    void namesTheSampleAccounts()
    {
        ServiceProcess service;
        const QStringList lines = service.greeting();
        // Must hold before the lines are read by index below.
        QCOMPARE(lines.size(), 2);
        static const QRegularExpression accounts("^Sample accounts: (.+)$");
        static const QRegularExpression password("^Password of each: (\\S+)$");
        const QRegularExpressionMatch named = accounts.match(lines.at(0));
        const QRegularExpressionMatch secret = password.match(lines.at(1));
        QVERIFY2(named.hasMatch(), qPrintable(lines.at(0)));
        QVERIFY2(secret.hasMatch(), qPrintable(lines.at(1)));
        const QStringList emails = named.captured(1).split(", ");
        QCOMPARE(emails.size(), 5);
        QVERIFY(emails.contains("student@example.com"));
        ServiceHttp http(service.origin());
        for (const QString &email : emails) {
            const auto answer = http.post("/api/auth/login",
                { { "email", email }, { "password", secret.captured(1) },
                    { "siteCode", "ToviBrisko" } });
            // Some accounts are refused for another reason, such as "expired", even with the right
            // password. Any code but "invalid_credentials" therefore counts as the password being
            // accepted.
            QVERIFY2(answer.code() != "invalid_credentials", qPrintable(email));
        }
    }

    // A killed service started again on its data folder still takes a test it started and
    // still lists what it took and forgot what it deleted; a demo's test is not kept.
    void startedTestsAndResultsOutliveARestart()
    {
        ServiceProcess service;
        ServiceHttp http(service.origin());
        QString token = http.login("student@example.com");
        const QJsonObject handedIn
            = http.post("/api/tests", exercise(101, { 21 }, 3), token).json.toObject();
        const qint64 userTestId = http.post(submitPath(handedIn), handIn(handedIn), token)
                                      .json.toObject()
                                      .value("userTestId")
                                      .toInteger();
        // Started but not handed in, so that a test is still open when the service is killed.
        const QJsonObject open
            = http.post("/api/tests", exam(102, QJsonValue(), true), token).json.toObject();
        const QList<qint64> listed
            = ids(http.get("/api/results?siteId=1", token).json.toArray(), "userTestId");
        // Two results or more are needed: the last one listed is deleted, and with the newest
        // first that must not be the one just handed in.
        QVERIFY(listed.size() > 1 && listed.contains(userTestId));
        const qint64 deleted = listed.last();
        QCOMPARE(http.remove("/api/results/" + QString::number(deleted), token).status, 204);
        const QString demo = http.demo();
        const QJsonObject demoTest
            = http.post("/api/tests", exercise(demoProduct, { 91 }, 3), demo).json.toObject();

        // Killed and not stopped, so the service gets no chance to save anything on the way out;
        // what the checks below expect must already be on disk.
        service.kill();
        service.restart();
        // A new run signs with a new key, so the old access token is of no use. The attempt tokens
        // of the tests started earlier are still accepted alongside the new one.
        token = http.login("student@example.com");
        const QList<qint64> after
            = ids(http.get("/api/results?siteId=1", token).json.toArray(), "userTestId");
        // The deleted result was the last in the list, so what remains is the old list without its
        // end, in the same order.
        QCOMPARE(after, listed.first(listed.size() - 1));
        QCOMPARE(http.post(submitPath(handedIn), handIn(handedIn), token).code(),
            QString("already_submitted"));
        const auto taken = http.post(submitPath(open), handInBlank(open), token);
        QCOMPARE(taken.status, 200);
        QCOMPARE(taken.json.toObject().value("total").toInteger(),
            open.value("questions").toArray().size());
        // Numbering goes on after the restart; starting over could give a new result the id of an
        // existing one.
        QVERIFY(taken.json.toObject().value("userTestId").toInteger() > userTestId);
        QCOMPARE(http.post(submitPath(demoTest), handIn(demoTest), http.demo()).code(),
            QString("invalid_attempt"));
    }

    void stopsCleanlyOnTerminate()
    {
        // A process of its own, so that stopping it leaves the shared one running.
        ServiceProcess service;
        QVERIFY(service.stop());
    }

private:
    // Members are destroyed in reverse order, so the client goes before the process it talks to.
    std::unique_ptr<ServiceProcess> _service;
    std::unique_ptr<ServiceHttp> _http;
    QString _student;
};

// Sets up a QCoreApplication without a GUI, which is enough for the event loop that network
// requests need. The moc file is included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(ServiceRules)
#include "tst_service_rules.moc"
