#include "api/api_client.h"
#include "api/api_exception.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/scripted_server.h"
#include "support/task_outcome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString emailKey = QStringLiteral("vt_email");
const QString tokenKey = QStringLiteral("vt_token");
const QString passwordKey = QStringLiteral("vt_password");
const QString mePath = QStringLiteral("/api/auth/me");
const QString loginPath = QStringLiteral("/api/auth/login");
const QString demoPath = QStringLiteral("/api/auth/demo");
const QString refreshPath = QStringLiteral("/api/auth/refresh");
const QString sitePath = QStringLiteral("/api/sites/ToviBrisko");
const QByteArray goodPassword = "oefenen";

// Two products on two sites, the first listed twice.
QByteArray accountJson(bool isDemo)
{
    return QByteArray(R"("isDemo":)") + (isDemo ? "true" : "false")
        + R"(,"user":{"userId":1,"firstName":" Anna "},"products":[)"
          R"({"productId":5,"siteId":1,"name":"A"},{"productId":5,"siteId":1,"name":"A again"},)"
          R"({"productId":6,"siteId":2,"name":"B"}])";
}

ScriptedResponse tokenAnswer(const QByteArray &token, bool isDemo)
{
    return ScriptedResponse::json(
        200, R"({"accessToken":")" + token + "\"," + accountJson(isDemo) + "}");
}

ScriptedResponse refusal(const QByteArray &code)
{
    return ScriptedResponse::json(401, R"({"code":")" + code + "\"}");
}

// A stand-in for the service's sign-in side: it issues numbered tokens and accepts exactly
// those it issued (or was told to accept).
struct SessionFixture
{
    ScriptedServer server;
    QHash<QByteArray, bool> acceptedTokens;
    int issuedTokens = 0;
    int signOuts = 0;
    MemoryCredentialStore *store = nullptr;
    std::unique_ptr<Session> session;

    explicit SessionFixture(std::optional<QString> origin = std::nullopt)
    {
        server.on(loginPath, [this](const ReceivedRequest &request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            if (body.value(QLatin1String("password")).toString().toUtf8() != goodPassword)
                return refusal("invalid_credentials");
            return issue(false);
        });
        server.on(demoPath, [this](const ReceivedRequest &) { return issue(true); });
        server.on(mePath, [this](const ReceivedRequest &request) {
            const QByteArray token = request.header("Authorization").value_or("Bearer ").mid(7);
            if (!acceptedTokens.contains(token))
                return refusal("invalid_token");
            return ScriptedResponse::json(
                200, "{" + accountJson(acceptedTokens.value(token)) + "}");
        });
        server.on(sitePath,
            ScriptedResponse::json(200, R"({"heroImageUrl":"https://img.example/hero.jpg"})"));
        auto ownedStore = std::make_unique<MemoryCredentialStore>();
        store = ownedStore.get();
        session
            = std::make_unique<Session>(std::move(ownedStore), origin.value_or(server.origin()));
        QObject::connect(session.get(), &Session::signedOut, [this] { ++signOuts; });
    }

    ScriptedResponse issue(bool isDemo)
    {
        const QByteArray token = (isDemo ? "demo-" : "acc-") + QByteArray::number(++issuedTokens);
        acceptedTokens.insert(token, isDemo);
        return tokenAnswer(token, isDemo);
    }

    void remember(const QString &email, const QByteArray &password)
    {
        store->setEntry(emailKey, email);
        store->setEntry(passwordKey, QString::fromUtf8(password));
    }

    // Restores and waits until the site information, which announces itself, has arrived.
    bool restoreAndSettle()
    {
        waitForValue(session->restore());
        return QTest::qWaitFor([this] { return session->site().has_value(); });
    }

    qsizetype requestsTo(const QString &path) const { return server.requestsTo(path).size(); }

    QNetworkAccessManager *network() const
    {
        return session->api()->findChild<QNetworkAccessManager *>();
    }
};

// Counts the change signals of one session, each on its own.
struct Announcements
{
    explicit Announcements(Session *session)
        : restoring(session, &Session::restoringChanged)
        , user(session, &Session::userChanged)
        , rememberedEmail(session, &Session::rememberedEmailChanged)
        , autoLoginError(session, &Session::autoLoginErrorChanged)
        , site(session, &Session::siteChanged)
    {
    }

    qsizetype total() const
    {
        return restoring.size() + user.size() + rememberedEmail.size() + autoLoginError.size()
            + site.size();
    }

    QSignalSpy restoring;
    QSignalSpy user;
    QSignalSpy rememberedEmail;
    QSignalSpy autoLoginError;
    QSignalSpy site;
};

QString closedOrigin()
{
    ScriptedServer gone;
    return gone.origin();
}

} // namespace

Q_DECLARE_METATYPE(ScriptedResponse)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoreWithNoEntries();
    void restoreWithStoredToken_data();
    void restoreWithStoredToken();
    void restoreWithRefusedTokenSignsInAutomatically();
    void restoreWithRememberedCredentialsOnly();
    void restoreWithNetworkDown();
    void automaticSignInRefusals_data();
    void automaticSignInRefusals();
    void restoreEndsWhenMeIsMalformed();
    void refusedDemoTokenAtStartIsNotRenewedAsDemo();
    void signOutWhileMeIsInFlightIsNotOverwritten();
    void lateRefreshAfterSignOutStoresNoToken();
    void loginRemembersAndSignsIn();
    void refusedLoginChangesNothing();
    void startDemoLeavesRememberedCredentials();
    void logout_data();
    void logout();
    void refusedDemoSessionRenewsAsDemo();
    void refusedAccountSessionSignsInAgain();
    void failedRenewalSignsOut();
    void retryAutoLoginAnnounces_data();
    void retryAutoLoginAnnounces();
    void failingReadsCountAsAbsent();
    void failingWritesStillSignIn();
    void failingRemovalsStillSignOut();
};

void TestSession::restoreWithNoEntries()
{
    SessionFixture fixture;
    Announcements changes(fixture.session.get());
    QVERIFY(fixture.session->restoring());

    waitForValue(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->rememberedEmailText(), QString());
    QCOMPARE(changes.restoring.size(), 1);
    QTRY_COMPARE(fixture.session->heroImageUrl(), QStringLiteral("https://img.example/hero.jpg"));
    QCOMPARE(fixture.server.requests().size(), 1);
    QCOMPARE(fixture.server.requests().first().target, sitePath.toUtf8());
}

void TestSession::restoreWithStoredToken_data()
{
    QTest::addColumn<bool>("isDemo");
    QTest::addColumn<QString>("storedAfterwards");

    QTest::newRow("account, renewed in the background") << false << "acc-1";
    QTest::newRow("demo, not renewed") << true << "stored";
}

void TestSession::restoreWithStoredToken()
{
    QFETCH(bool, isDemo);
    QFETCH(QString, storedAfterwards);
    SessionFixture fixture;
    fixture.acceptedTokens.insert("stored", isDemo);
    fixture.server.on(
        refreshPath, [&fixture](const ReceivedRequest &) { return fixture.issue(false); });
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    fixture.store->setEntry(emailKey, QStringLiteral("anna@example.com"));

    waitForValue(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.session->isDemo(), isDemo);
    QCOMPARE(fixture.session->displayName(), QStringLiteral("Anna"));
    QCOMPARE(fixture.session->rememberedEmail(), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.session->products().size(), 2);
    QCOMPARE(fixture.session->products().first().name, QStringLiteral("A"));
    QCOMPARE(fixture.session->siteIds(), (QList<qint64> { 1, 2 }));
    QTRY_COMPARE(fixture.store->entry(tokenKey), storedAfterwards);
    QCOMPARE(fixture.session->api()->accessToken(), storedAfterwards);
    QCOMPARE(fixture.requestsTo(refreshPath), isDemo ? 0 : 1);
    QCOMPARE(fixture.requestsTo(loginPath), 0);
}

void TestSession::restoreWithRefusedTokenSignsInAutomatically()
{
    SessionFixture fixture;
    fixture.store->setEntry(tokenKey, QStringLiteral("expired"));
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);
    Announcements changes(fixture.session.get());

    waitForValue(fixture.session->restore());

    QVERIFY(fixture.session->signedIn());
    QVERIFY(!fixture.session->restoring());
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("acc-1"));
    QCOMPARE(fixture.requestsTo(mePath), 2);
    QCOMPARE(fixture.requestsTo(loginPath), 1);
    QCOMPARE(fixture.signOuts, 0);
    QCOMPARE(fixture.session->autoLoginError(), std::nullopt);
    QCOMPARE(changes.restoring.size(), 1);
    QVERIFY(!changes.user.isEmpty());
}

void TestSession::restoreWithRememberedCredentialsOnly()
{
    SessionFixture fixture;
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);

    waitForValue(fixture.session->restore());

    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.requestsTo(mePath), 0);
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("acc-1"));
}

void TestSession::restoreWithNetworkDown()
{
    SessionFixture fixture(closedOrigin());
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);

    waitForValue(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->autoLoginErrorCode(), QStringLiteral("network"));
    QCOMPARE(fixture.session->autoLoginError(),
        QStringLiteral(
            "Geen verbinding met de server. Controleer je internet en probeer het opnieuw."));
    QCOMPARE(fixture.session->rememberedEmailText(), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("stored"));
    QCOMPARE(fixture.store->entry(passwordKey), QString::fromUtf8(goodPassword));
    QCOMPARE(fixture.signOuts, 0);
}

void TestSession::automaticSignInRefusals_data()
{
    QTest::addColumn<ScriptedResponse>("answer");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("passwordKept");

    QTest::newRow("invalid_credentials forgets the password")
        << refusal("invalid_credentials") << "invalid_credentials"
        << "Je wachtwoord is gewijzigd of niet meer geldig. Log opnieuw in." << false;
    QTest::newRow("another code shows its message")
        << ScriptedResponse::json(403, R"({"code":"expired"})") << "expired"
        << "Je toegang is verlopen. Verleng je account via de website." << true;
    QTest::newRow("a malformed answer is a general failure")
        << ScriptedResponse::json(200, R"({"accessToken":"acc-9","user":"Anna"})") << ""
        << "Er ging iets mis." << true;
}

void TestSession::automaticSignInRefusals()
{
    QFETCH(ScriptedResponse, answer);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(bool, passwordKept);
    SessionFixture fixture;
    fixture.server.on(loginPath, answer);
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);

    waitForValue(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->autoLoginErrorCodeText(), code);
    QCOMPARE(fixture.session->autoLoginErrorText(), message);
    QCOMPARE(fixture.store->entry(passwordKey).has_value(), passwordKept);
    QCOMPARE(fixture.store->entry(emailKey), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.session->rememberedEmailText(), QStringLiteral("anna@example.com"));
}

void TestSession::restoreEndsWhenMeIsMalformed()
{
    SessionFixture fixture;
    fixture.server.on(mePath, ScriptedResponse::json(200, R"({"user":{"userId":"one"}})"));
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));

    waitForValue(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
}

void TestSession::refusedDemoTokenAtStartIsNotRenewedAsDemo()
{
    SessionFixture fixture;
    fixture.store->setEntry(tokenKey, QStringLiteral("demo-old"));

    waitForValue(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.requestsTo(demoPath), 0);
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
    QCOMPARE(fixture.signOuts, 1);
}

void TestSession::signOutWhileMeIsInFlightIsNotOverwritten()
{
    SessionFixture fixture;
    ScriptedResponse heldMe = ScriptedResponse::json(200, "{" + accountJson(false) + "}");
    heldMe.held = true;
    fixture.server.on(mePath, heldMe);
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);

    QCoro::Task<> restoring = fixture.session->restore();
    QTRY_COMPARE(fixture.requestsTo(mePath), 1);
    waitForValue(fixture.session->logout());
    fixture.server.releaseHeld();
    waitForValue(std::move(restoring));

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
    QCOMPARE(fixture.requestsTo(loginPath), 0);
    QCOMPARE(fixture.requestsTo(refreshPath), 0);
}

void TestSession::lateRefreshAfterSignOutStoresNoToken()
{
    SessionFixture fixture;
    fixture.acceptedTokens.insert("stored", false);
    ScriptedResponse heldRefresh = tokenAnswer("refreshed", false);
    heldRefresh.held = true;
    fixture.server.on(refreshPath, heldRefresh);
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    int finishedReplies = 0;
    connect(fixture.network(), &QNetworkAccessManager::finished, this, [&] { ++finishedReplies; });

    waitForValue(fixture.session->restore());
    QTRY_COMPARE(fixture.requestsTo(refreshPath), 1);
    const int finishedBeforeRefresh = finishedReplies;
    waitForValue(fixture.session->logout());
    fixture.server.releaseHeld();
    QTRY_COMPARE(finishedReplies, finishedBeforeRefresh + 1);
    QCoreApplication::processEvents();

    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
}

void TestSession::loginRemembersAndSignsIn()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    Announcements changes(fixture.session.get());

    waitForValue(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));

    QVERIFY(fixture.session->signedIn());
    QVERIFY(!fixture.session->isDemo());
    QCOMPARE(changes.user.size(), 1);
    QCOMPARE(changes.rememberedEmail.size(), 1);
    QCOMPARE(fixture.session->rememberedEmail(), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.store->entry(emailKey), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.store->entry(passwordKey), QString::fromUtf8(goodPassword));
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("acc-1"));
    QCOMPARE(fixture.session->api()->accessToken(), QStringLiteral("acc-1"));
}

void TestSession::refusedLoginChangesNothing()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    Announcements changes(fixture.session.get());

    const auto outcome = waitForOutcome(
        fixture.session->login(QStringLiteral("anna@example.com"), QStringLiteral("fout")));

    QVERIFY(outcome.apiFailure());
    QCOMPARE(outcome.apiFailure()->code(), QStringLiteral("invalid_credentials"));
    QCOMPARE(changes.total(), 0);
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->rememberedEmail(), std::nullopt);
    QCOMPARE(fixture.store->entry(emailKey), std::nullopt);
    QCOMPARE(fixture.store->entry(passwordKey), std::nullopt);
}

void TestSession::startDemoLeavesRememberedCredentials()
{
    SessionFixture fixture;
    fixture.store->setEntry(emailKey, QStringLiteral("anna@example.com"));
    QVERIFY(fixture.restoreAndSettle());

    waitForValue(fixture.session->startDemo());

    QVERIFY(fixture.session->signedIn());
    QVERIFY(fixture.session->isDemo());
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("demo-1"));
    QCOMPARE(fixture.store->entry(emailKey), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.session->rememberedEmail(), QStringLiteral("anna@example.com"));
}

void TestSession::logout_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<std::optional<QString>>("rememberedAfterwards");

    QTest::newRow("after an account forgets the address") << false << std::optional<QString>();
    QTest::newRow("after a demo keeps an earlier account's address")
        << true << std::optional<QString>(QStringLiteral("anna@example.com"));
}

void TestSession::logout()
{
    QFETCH(bool, demo);
    QFETCH(std::optional<QString>, rememberedAfterwards);
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    waitForValue(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));
    if (demo)
        waitForValue(fixture.session->startDemo());
    Announcements changes(fixture.session.get());

    waitForValue(fixture.session->logout());

    QVERIFY(!fixture.session->signedIn());
    QVERIFY(!fixture.session->isDemo());
    QVERIFY(fixture.session->products().isEmpty());
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
    QCOMPARE(changes.user.size(), 1);
    QCOMPARE(fixture.signOuts, 1);
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
    QCOMPARE(fixture.store->entry(passwordKey), std::nullopt);
    QCOMPARE(fixture.store->entry(emailKey), rememberedAfterwards);
    QCOMPARE(fixture.session->rememberedEmail(), rememberedAfterwards);
}

void TestSession::refusedDemoSessionRenewsAsDemo()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    waitForValue(fixture.session->startDemo());
    fixture.acceptedTokens.remove("demo-1");

    const MeResponse me = waitForValue(fixture.session->api()->me());

    QVERIFY(me.isDemo);
    QVERIFY(fixture.session->isDemo());
    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("demo-2"));
    QCOMPARE(fixture.requestsTo(loginPath), 0);
    QCOMPARE(fixture.signOuts, 0);
}

void TestSession::refusedAccountSessionSignsInAgain()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    waitForValue(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));
    fixture.acceptedTokens.remove("acc-1");

    waitForValue(fixture.session->api()->me());

    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("acc-2"));
    QCOMPARE(fixture.requestsTo(demoPath), 0);
    QCOMPARE(fixture.signOuts, 0);
}

void TestSession::failedRenewalSignsOut()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    waitForValue(fixture.session->startDemo());
    fixture.acceptedTokens.clear();
    fixture.server.on(demoPath, ScriptedResponse::json(503, R"({"code":"server_error"})"));
    Announcements changes(fixture.session.get());

    const auto outcome = waitForOutcome(fixture.session->api()->me());

    QVERIFY(outcome.apiFailure());
    QCOMPARE(outcome.apiFailure()->code(), QStringLiteral("invalid_token"));
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.signOuts, 1);
    QCOMPARE(changes.user.size(), 1);
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
}

void TestSession::retryAutoLoginAnnounces_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("signedIn");

    QTest::newRow("success") << goodPassword << true;
    QTest::newRow("refusal") << QByteArray("gewijzigd") << false;
}

void TestSession::retryAutoLoginAnnounces()
{
    QFETCH(QByteArray, password);
    QFETCH(bool, signedIn);
    SessionFixture fixture;
    fixture.remember(QStringLiteral("anna@example.com"), password);
    Announcements changes(fixture.session.get());

    const bool result = waitForValue(fixture.session->retryAutoLogin());

    QCOMPARE(result, signedIn);
    QCOMPARE(fixture.session->signedIn(), signedIn);
    QCOMPARE(changes.user.size(), signedIn ? 1 : 0);
    QCOMPARE(changes.autoLoginError.size(), signedIn ? 0 : 1);
    QCOMPARE(fixture.session->autoLoginErrorCodeText(),
        signedIn ? QString() : QStringLiteral("invalid_credentials"));
}

void TestSession::failingReadsCountAsAbsent()
{
    SessionFixture fixture;
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);
    fixture.store->setFailingReads(true);

    waitForValue(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->rememberedEmail(), std::nullopt);
    QCOMPARE(fixture.requestsTo(mePath), 0);
    QCOMPARE(fixture.requestsTo(loginPath), 0);
}

void TestSession::failingWritesStillSignIn()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    fixture.store->setFailingWrites(true);

    waitForValue(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));

    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.session->rememberedEmail(), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.session->api()->accessToken(), QStringLiteral("acc-1"));
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
}

void TestSession::failingRemovalsStillSignOut()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    waitForValue(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));
    fixture.store->setFailingRemovals(true);
    Announcements changes(fixture.session.get());

    waitForValue(fixture.session->logout());

    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
    QCOMPARE(fixture.session->rememberedEmail(), std::nullopt);
    QCOMPARE(changes.user.size(), 1);
    QCOMPARE(fixture.signOuts, 1);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
