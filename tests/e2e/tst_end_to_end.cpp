/*
 * Runs Session and ApiClient against a service process: refused sign-ins, a full round of
 * exercise, exam and results, the demo, token renewal and a very long test. Calls return coroutine
 * tasks, which are waited for one by one; an expected refusal is turned into text and compared.
 * The sign-in, account and demo tests share the service started in initTestCase, while tests that
 * need short-lived tokens, a larger question pool or an outage start their own. The tests for
 * simultaneous refusals and for an outage also count the replies that reach the client's network
 * manager.
 */
#include "api/api_client.h"
#include "api/api_exception.h"
#include "api/content_crypto.h"
#include "content_sealer.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/service_process.h"
#include "support/task_outcome.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString password = "oefenen";

// Each session gets a credential store of its own in memory, so nothing is carried over between
// tests.
std::unique_ptr<Session> signedIn(const ServiceProcess &service, const QString &email)
{
    auto session
        = std::make_unique<Session>(std::make_unique<MemoryCredentialStore>(), service.origin());
    waitForSuccess(session->login(email, password));
    return session;
}

// Every text of the questions is readable, and each has an answer marked correct where the
// kind of test shows one.
bool readable(const QList<Question> &questions)
{
    // Text that still starts with "enc1:" counts as not decrypted. An empty list passes, so the
    // number of questions has to be checked separately.
    return std::all_of(questions.begin(), questions.end(), [](const Question &question) {
        return !question.text.isEmpty() && !question.text.startsWith("enc1:")
            && std::all_of(
                question.answers.begin(), question.answers.end(), [](const Answer &answer) {
                    return !answer.text.isEmpty() && !answer.text.startsWith("enc1:");
                });
    });
}

// The pointer points into the caller's list and is valid only while that list lives unchanged. It
// is null when the id is absent.
const Question *find(const QList<Question> &questions, qint64 questionId)
{
    const auto found = std::find_if(questions.begin(), questions.end(),
        [questionId](const Question &q) { return q.questionId == questionId; });
    return found == questions.end() ? nullptr : &*found;
}

// Gives "code: message" for an ApiException and an empty string when the task succeeds, so both
// outcomes can be compared as values. Any other exception passes through to the caller.
template <typename T> QString refusalOf(QCoro::Task<T> task)
{
    try {
        waitForValue(std::move(task));
    } catch (const ApiException &error) {
        return error.code() + ": " + error.message();
    }
    return {};
}

// Counts the answers that reached the session's client, by path and status.
class AnswerTally
{
public:
    // Looks the manager up among the ApiClient's child objects. Made after the first sign-in, a
    // tally counts only later logins, which are renewals.
    explicit AnswerTally(Session &session)
        : _network(session.api()->findChild<QNetworkAccessManager *>())
    {
        _connection = QObject::connect(
            _network, &QNetworkAccessManager::finished, [this](QNetworkReply *reply) {
                // A reply that never got an HTTP answer has no such attribute and is counted under
                // status 0.
                const int status
                    = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                ++_counts[{ reply->url().path(), status }];
                // Refusals before the first login answer are the expected ones that trigger a
                // renewal; only those after it are recorded with their time.
                if (reply->url().path() == QLatin1String("/api/auth/login"))
                    _signedInAt = QDateTime::currentSecsSinceEpoch();
                else if (status == 401 && _signedInAt)
                    _refusedAfterSignInAt.append(QDateTime::currentSecsSinceEpoch());
                // Runs inside the finished signal, after the answer is counted, so a callback can
                // act before the event loop goes on.
                if (onAnswer)
                    onAnswer(status);
            });
    }
    // The lambda holds this object's address and the manager lives on, so the connection has to
    // end here.
    ~AnswerTally() { QObject::disconnect(_connection); }

    int count(const QString &path, int status) const { return _counts.value({ path, status }); }
    // When refusals arrived after the last sign-in, in seconds since the epoch.
    const QList<qint64> &refusedAfterSignInAt() const { return _refusedAfterSignInAt; }

    std::function<void(int status)> onAnswer;

private:
    QNetworkAccessManager *_network;
    QMetaObject::Connection _connection;
    QHash<std::pair<QString, int>, int> _counts;
    qint64 _signedInAt = 0;
    QList<qint64> _refusedAfterSignInAt;
};

// Reads "exp" from the middle of the token's three dot-separated parts, which is base64url-encoded
// JSON. Unreadable content gives 0.
qint64 expiryOf(const QString &token)
{
    const QByteArray payload = QByteArray::fromBase64(
        token.section('.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(payload).object().value("exp").toInteger();
}

// Waits until every token the service issued so far has expired (a lifetime of 1 second,
// rounded up to the next whole second).
void outliveTheTokens()
{
    // A token issued at 10.1 s would end at 11.1 s, rounded up to 12 s, which is 1.9 s later; the
    // wait lasts until 12.2 s. The event loop keeps running meanwhile.
    QTest::qWait(2100);
}

} // namespace

// The client's ApiClient and Session against the real stand-in service.
class EndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { _service = std::make_unique<ServiceProcess>(); }

    void signInRefusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("wrong password")
            << "student@example.com"
            << "fout"
            << "invalid_credentials: E-mailadres of wachtwoord is niet juist.";
        // From here on the password is right, so the refusal comes from the state of the account.
        QTest::newRow("expired")
            << "verlopen@example.com" << password
            << "expired: Je toegang is verlopen. Verleng je account via de website.";
        QTest::newRow("no products")
            << "leeg@example.com" << password
            << "no_products: Dit account heeft geen producten om mee te oefenen.";
        QTest::newRow("not yet valid")
            << "later@example.com" << password << "not_yet_valid: Je account is nog niet actief.";
        QTest::newRow("other site")
            << "anders@example.com" << password
            << "no_account_for_site: Dit account heeft geen producten voor deze site.";
    }

    void signInRefusals()
    {
        QFETCH(QString, email);
        // Hides the constant of the same name, so that the wrong password of the first row is
        // really sent.
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        Session session(std::make_unique<MemoryCredentialStore>(), _service->origin());
        QCOMPARE(refusalOf(session.login(email, password)), refusal);
        QVERIFY(!session.signedIn());
    }

    // The steps build on each other: the exercise that is started is handed in, listed, reviewed,
    // redone and finally deleted, and its size of 12 returns in the later counts.
    void accountJourney()
    {
        const auto session = signedIn(*_service, "student@example.com");
        ApiClient *api = session->api();
        QCOMPARE(session->displayName(), QString("Sanne"));
        QCOMPARE(session->siteIds(), (QList<qint64> { 1, 2 }));
        QCOMPARE(waitForSuccess(api->me()).user.userId, session->user()->userId);
        const SiteInfo site = waitForSuccess(api->site());
        QVERIFY(site.heroImageUrl->startsWith(_service->origin() + "/images/"));

        const ProductSubjects tree = waitForSuccess(api->subjects(101));
        QCOMPARE(tree.mainSubjects.size(), 4);
        QCOMPARE(tree.mainSubjects.last().questionCount, 0);
        QVERIFY(tree.canDoExam);

        const StartedTest exercise = waitForSuccess(api->startExercise(101, { 21 }, 12));
        QCOMPARE(exercise.questions.size(), 12);
        QVERIFY(readable(exercise.questions));
        // The result of find is used without a null check, so question 2101 has to be among the
        // twelve.
        QCOMPARE(find(exercise.questions, 2101)->text, QString("Hoeveel is 7 × 8?"));
        QVERIFY(exercise.questions.first().correctId().has_value());

        const StartedTest exam = waitForSuccess(api->startExam(102, std::nullopt, true));
        QVERIFY(exam.isExam());
        QCOMPARE(exam.maxTimeSeconds, 30 * 72);
        QVERIFY(readable(exam.questions));
        // Unlike the exercise above, an exam does not give away the correct answers when it
        // starts.
        QVERIFY(!exam.questions.first().correctId().has_value());

        const Question &first = exercise.questions.first();
        // Only the first question is answered, and correctly; the eleven left open still count in
        // the total, which gives 1 out of 12.
        const ResultDetail detail
            = waitForSuccess(api->submit(exercise, { { first.questionId, *first.correctId() } }));
        QCOMPARE(detail.correct, 1);
        QCOMPARE(detail.total, 12);
        QVERIFY(!detail.mainSubjects.isEmpty());

        const QList<ResultSummary> brisko = waitForSuccess(api->results(1));
        QCOMPARE(brisko.first().userTestId, detail.userTestId);
        const QList<ResultSummary> calmira = waitForSuccess(api->results(2));
        QVERIFY(calmira.size() >= 2);
        // Results are kept apart by site: the exercise just handed in appears for site 1 and must
        // be absent for site 2.
        QVERIFY(std::none_of(calmira.begin(), calmira.end(),
            [&](const ResultSummary &r) { return r.userTestId == detail.userTestId; }));
        QCOMPARE(waitForSuccess(api->result(detail.userTestId)).correct, 1);

        const QList<Question> review = waitForSuccess(api->review(detail.userTestId));
        QCOMPARE(review.size(), 12);
        QVERIFY(readable(review));
        QCOMPARE(review.first().givenAnswerId, first.correctId());
        // A question left open has no given answer in the review, but its correct answer is still
        // shown.
        QVERIFY(!review.last().givenAnswerId.has_value());
        QCOMPARE(review.last().correctId(), exercise.questions.last().correctId());
        QVERIFY(review.first().feedback.has_value());

        const QList<Question> redo = waitForSuccess(api->redo(detail.userTestId));
        // Only questions not answered correctly come back: 12 less the 1 correct answer leaves 11.
        QCOMPARE(redo.size(), 11);
        QVERIFY(readable(redo));
        QVERIFY(!find(redo, first.questionId));

        waitForSuccess(api->deleteResult(detail.userTestId));
        QCOMPARE(refusalOf(api->result(detail.userTestId)),
            QString("result_not_found: Resultaat niet gevonden."));
        // Deleting the result does not open the test again, so handing it in a second time is
        // still refused.
        QCOMPARE(refusalOf(api->submit(exercise, {})),
            QString("already_submitted: Deze toets is al ingeleverd."));
    }

    void demo()
    {
        Session session(std::make_unique<MemoryCredentialStore>(), _service->origin());
        waitForSuccess(session.startDemo());
        QVERIFY(session.isDemo());
        QCOMPARE(session.products().size(), 1);
        // The product id comes from the session, as a demo has exactly one product.
        const qint64 product = session.products().first().productId;
        const StartedTest test = waitForSuccess(session.api()->startExercise(product, { 92 }, 3));
        QCOMPARE(find(test.questions, 9201)->text, QString("Hoeveel is 6 × 7?"));
        QCOMPARE(refusalOf(session.api()->startExam(product, std::nullopt, false)),
            QString("demo_exercise_only: In de demo kun je alleen oefenen."));
    }

    void expiredTokenIsRenewedMidRun()
    {
        ServiceProcess shortLived({ "--token-lifetime", "1" });
        const auto session = signedIn(shortLived, "student@example.com");
        ApiClient *api = session->api();
        QVERIFY(readable(waitForSuccess(api->startExercise(101, { 11 }, 3)).questions));
        // Copied, because the renewal replaces the token the client holds.
        const QString before = *api->accessToken();
        // The counter is not tied to this session, so only the difference across the renewal is
        // compared.
        const quint64 derivations = ContentCrypto::keyDerivations();

        QTest::qWait(2100);
        const StartedTest after = waitForSuccess(api->startExercise(101, { 11 }, 3));

        QVERIFY(session->signedIn());
        QVERIFY(ContentSealer::jtiOf(*api->accessToken()) != ContentSealer::jtiOf(before));
        QVERIFY(readable(after.questions));
        // A new token costs one key derivation, however many texts of the three questions are
        // decrypted with it.
        QCOMPARE(ContentCrypto::keyDerivations(), derivations + 1);
    }

    void stormOfRefusalsSharesOneRenewal()
    {
        ServiceProcess shortLived({ "--token-lifetime", "1" });
        const auto session = signedIn(shortLived, "student@example.com");
        AnswerTally tally(*session);
        outliveTheTokens();

        std::vector<QCoro::Task<MeResponse>> requests;
        // A task starts running when it is created, so all fifty calls are under way with the
        // expired token before the first is waited for.
        for (int i = 0; i < 50; ++i)
            requests.push_back(session->api()->me());
        int succeeded = 0;
        for (auto &request : requests) {
            const QString refusal = refusalOf(std::move(request));
            succeeded += refusal.isEmpty() ? 1 : 0;
            // A call whose repeat is refused as well ends with that refusal; it is not tried a
            // third time.
            QVERIFY2(
                refusal.isEmpty() || refusal.startsWith("invalid_token:"), qPrintable(refusal));
        }

        QCOMPARE(tally.count("/api/auth/login", 200), 1);
        // Each of the 50 calls is sent twice, once refused and once repeated after the renewal,
        // which makes 100 answers whether or not the repeats succeed.
        QCOMPARE(tally.count("/api/auth/me", 401) + tally.count("/api/auth/me", 200), 100);
        QCOMPARE(tally.count("/api/auth/me", 200), succeeded);
        // The renewed token lives only a second too: on a slow machine (the checked build beside
        // other work) the last repeats may outlive it. A repeat refused while it was still
        // valid would be a fault.
        const qint64 renewedExpiry = expiryOf(*session->api()->accessToken());
        for (const qint64 refusedAt : tally.refusedAfterSignInAt())
            QVERIFY(refusedAt >= renewedExpiry);
        // If 47 calls succeed, exactly 3 late refusals are expected. A first refusal that came in
        // after the renewal would also be listed and upset this count.
        QCOMPARE(tally.refusedAfterSignInAt().size(), 50 - succeeded);
        QVERIFY(session->signedIn());
    }

    // The largest answers there are, a 2,000-question test (about 2 MB to start, 2 MB to
    // review), pass the cap on answers.
    void longestTestPassesTheAnswerCap()
    {
        ServiceProcess pooled({ "--question-pool", "2000" });
        const auto session = signedIn(pooled, "student@example.com");
        ApiClient *api = session->api();
        // Collects the subjects under every main subject, so the 2,000 questions can be drawn from
        // the whole product.
        QList<qint64> subjectIds;
        for (const MainSubject &main : waitForSuccess(api->subjects(102)).mainSubjects) {
            for (const Subject &subject : main.subjects)
                subjectIds.append(subject.subjectId);
        }

        const StartedTest test = waitForSuccess(api->startExercise(102, subjectIds, 2000));
        QCOMPARE(test.questions.size(), 2000);
        QHash<qint64, qint64> answers;
        // Takes the first answer whether right or wrong, as the score is not checked; what matters
        // is that the review carries 2,000 given answers.
        for (const Question &question : test.questions)
            answers.insert(question.questionId, question.answers.first().answerId);
        const ResultDetail detail = waitForSuccess(api->submit(test, answers));

        const QList<Question> review = waitForSuccess(api->review(detail.userTestId));
        QCOMPARE(review.size(), 2000);
        QVERIFY(readable(review));
    }

    void renewalWithoutNetworkKeepsTheSession()
    {
        ServiceProcess service({ "--token-lifetime", "1" });
        const auto session = signedIn(service, "student@example.com");
        const QString token = *session->api()->accessToken();
        AnswerTally tally(*session);
        // The service goes away right after refusing the token, before the sign-in that would
        // renew it.
        tally.onAnswer = [&service](int status) {
            if (status == 401)
                service.stop();
        };
        outliveTheTokens();

        // The caller sees the network error of the failed renewal, not the refusal of the token
        // that led to it.
        QCOMPARE(refusalOf(session->api()->me()),
            QString("network: Geen verbinding met de server. Controleer je internetverbinding."));
        QCOMPARE(tally.count("/api/auth/me", 401), 1);
        QVERIFY(session->signedIn());
        // The expired token stays in place, so the session can try the renewal again later.
        QCOMPARE(session->api()->accessToken(), token);
        QCOMPARE(session->displayName(), QString("Sanne"));

        // Cleared before the restart: the old token is refused once more, and the callback would
        // stop the service again.
        tally.onAnswer = nullptr;
        service.restart();
        // The test does not sign in itself; the session renews the token with what it kept through
        // the outage.
        QCOMPARE(waitForSuccess(session->api()->me()).user.firstName, QString("Sanne"));
        QVERIFY(session->signedIn());
        QVERIFY(session->api()->accessToken() != token);
    }

private:
    std::unique_ptr<ServiceProcess> _service;
};

// Needs no display, but still provides the event loop that the network replies and coroutines
// depend on.
QTEST_GUILESS_MAIN(EndToEnd)
#include "tst_end_to_end.moc"
