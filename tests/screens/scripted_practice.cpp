/*
 * Stands in for a practice service in tests of the setup screen. The constructor registers the
 * answers for the login, the subject tree and the start of a test, then signs the session in
 * against them. open() returns a setup screen state on that session once its load has ended, and
 * lastStart() reads back what the screen sent. The free functions build the JSON texts that go
 * into those answers.
 */
#include "scripted_practice.h"

#include "content_sealer.h"

#include "state/memory_credential_store.h"
#include "support/sample_sign_in.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <numeric>

namespace {

// Question content is decrypted under a key derived from the token's "jti".
QByteArray token()
{
    return ContentSealer::tokenWithJti(QStringLiteral("setup")).toLatin1();
}

} // namespace

// The server is declared before the session in the class, so its origin can be read while the
// session is being built.
ScriptedPractice::ScriptedPractice(QByteArray subjects)
    : session(std::make_unique<MemoryCredentialStore>(), server.origin())
{
    server.on(QStringLiteral("/api/auth/login"),
        ScriptedResponse::json(200,
            R"({"accessToken":")" + token()
                + R"(","user":{"userId":1},"products":[{"productId":7,"siteId":1,"name":"Zeven"}]})"));
    // The path carries the same product id that open() gives the screen, so the tree requested is
    // the one given here.
    server.on(QStringLiteral("/api/products/%1/subjects").arg(productId),
        ScriptedResponse::json(200, subjects));
    answerStarts(ScriptedResponse::json(200, startedTest(3)));
    // Signing in comes last because it needs the login answer registered above.
    signIn(session);
}

std::unique_ptr<SetupScreenState> ScriptedPractice::open(bool openAsExam, bool listedWithExam)
{
    Product product;
    product.productId = productId;
    product.name = QStringLiteral("Zeven");
    product.canDoExam = listedWithExam;
    auto state = std::make_unique<SetupScreenState>();
    state->setProduct(product);
    state->setOpenAsExam(openAsExam);
    state->setScope(&scope);
    // Callers check what the load ended in, which also shows a load that never ended.
    static_cast<void>(QTest::qWaitFor(
        [&state] { return state->loadState().ready() || !state->loadState().error.isEmpty(); }));
    return state;
}

void ScriptedPractice::answerStarts(ScriptedResponse response)
{
    server.on(QStringLiteral("/api/tests"), std::move(response));
}

QJsonObject ScriptedPractice::lastStart() const
{
    const QList<ReceivedRequest> starts = server.requestsTo(QStringLiteral("/api/tests"));
    // constLast() may not be called on an empty list, so no start yet gives an empty object.
    return starts.isEmpty() ? QJsonObject()
                            : QJsonDocument::fromJson(starts.constLast().body).object();
}

QByteArray subjectTree(const QByteArray &limits, const QByteArray &mainSubjects, bool canDoExam,
    bool examAllMainSubjects)
{
    return R"({"productId":7,"canDoExam":)" + QByteArray(canDoExam ? "true" : "false")
        + R"(,"examAllMainSubjects":)" + QByteArray(examAllMainSubjects ? "true" : "false")
        + R"(,"limits":)" + limits + R"(,"mainSubjects":[)" + mainSubjects + "]}";
}

// Builds the subjects first and sums their counts for the main subject. For example, id 10 with
// counts 25 and 25 gives subjects 11 and 12 under a main subject of 50 questions.
QByteArray mainSubject(qint64 id, const QList<qint64> &questionCounts)
{
    QJsonArray subjects;
    for (int i = 0; i < questionCounts.size(); ++i) {
        subjects.append(QJsonObject { { "subjectId", id + i + 1 },
            { "name", QStringLiteral("Onderwerp %1").arg(id + i + 1) },
            { "questionCount", questionCounts.at(i) } });
    }
    // The sum starts from a qint64 zero, because std::accumulate adds in the type of its start
    // value.
    const QJsonObject main { { "subjectId", id }, { "name", QStringLiteral("Hoofd %1").arg(id) },
        { "questionCount",
            std::accumulate(questionCounts.cbegin(), questionCounts.cend(), qint64(0)) },
        { "subjects", subjects } };
    return QJsonDocument(main).toJson(QJsonDocument::Compact);
}

QByteArray examLimits(int examQuestions, int seconds)
{
    return QStringLiteral(R"({"examQuestions":%1,"maxSecondsPerQuestion":%2})")
        .arg(examQuestions)
        .arg(seconds)
        .toUtf8();
}

QByteArray threeMainSubjects()
{
    return mainSubject(10, { 20 }) + "," + mainSubject(20, { 30 }) + "," + mainSubject(30, { 5 });
}

QByteArray startedTest(int questions)
{
    QJsonArray list;
    // Question ids run from 1, so startedTest(3) lists questions 1, 2 and 3.
    for (int i = 1; i <= questions; ++i)
        list.append(QJsonObject { { "questionId", i }, { "text", QStringLiteral("Vraag") } });
    return QJsonDocument(
        QJsonObject { { "testId", 5 }, { "attemptToken", "poging" }, { "questions", list } })
        .toJson(QJsonDocument::Compact);
}
