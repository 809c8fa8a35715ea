/*
 * Drives a Session against a scripted server and a replaceable credential store, then checks
 * tokens, stored entries, change signals and request counts. SessionFixture plays the service:
 * tokens it issues go into acceptedTokens, and the "me" route looks up the bearer token there, so
 * removing a token makes the next request trigger a renewal. A test replaces a route with
 * server.on to script other answers. Held answers let it place a sign-out or a newer sign-in
 * between a request and its reply. Signals are counted from the moment Announcements is built, so
 * preparation has to finish before that.
 */
#include "api/api_client.h"
#include "api/api_exception.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/client_traffic.h"
#include "support/closed_origin.h"
#include "support/scripted_server.h"
#include "support/task_outcome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorotimer.h>

#include <functional>

namespace {

// These three keys are the names under which the session stores its entries. The tests write and
// read the store directly, so the keys must match those of the session exactly.
const QString emailKey = QStringLiteral("vt_email");
const QString tokenKey = QStringLiteral("vt_token");
const QString passwordKey = QStringLiteral("vt_password");
const QString mePath = QStringLiteral("/api/auth/me");
const QString loginPath = QStringLiteral("/api/auth/login");
const QString demoPath = QStringLiteral("/api/auth/demo");
// The fixture installs no route for this path. A test that expects a background refresh has to
// script one itself.
const QString refreshPath = QStringLiteral("/api/auth/refresh");
const QString sitePath = QStringLiteral("/api/sites/ToviBrisko");
// signIn() compares the password it receives with these bytes as UTF-8, and any e-mail address is
// accepted with it.
const QByteArray goodPassword = "oefenen";

// Two products on two sites, the first listed twice.
QByteArray accountJson(bool isDemo)
{
    // Gives object members without the outer braces, so that tokenAnswer() can put an access token
    // in front and the "me" route can wrap them as they are. The spaces around the name and the
    // repeated product 5 are there for restoreWithStoredToken, which expects "Anna", two products,
    // and "A" rather than "A again".
    return QByteArray(R"("isDemo":)") + (isDemo ? "true" : "false")
        + R"(,"user":{"userId":1,"firstName":" Anna "},"products":[)"
          R"({"productId":5,"siteId":1,"name":"A"},{"productId":5,"siteId":1,"name":"A again"},)"
          R"({"productId":6,"siteId":2,"name":"B"}])";
}

ScriptedResponse tokenAnswer(const QByteArray &token, bool isDemo)
{
    // The raw string stops right after the quote that opens the token, and the next literal closes
    // it. Token acc-1 gives {"accessToken":"acc-1","isDemo":false,...}. The token is inserted
    // without escaping, so it must not contain quotes or backslashes.
    return ScriptedResponse::json(
        200, R"({"accessToken":")" + token + "\"," + accountJson(isDemo) + "}");
}

ScriptedResponse refusal(const QByteArray &code)
{
    // The same 401 shape serves a refused token and a refused password; the code alone tells them
    // apart. It is inserted without escaping.
    return ScriptedResponse::json(401, R"({"code":")" + code + "\"}");
}

// A keyring that answers each read only when the test says so, in any order.
class HeldReadsStore : public CredentialStore
{
public:
    // Filled by the test directly. A read looks here after it has been answered, so it returns the
    // value of that moment and not of the moment it was asked.
    QHash<QString, QString> entries;
    // Keys asked for and not answered yet, in the order they were asked for.
    QStringList waiting;

    // Takes out one occurrence, and does nothing when the key is not waiting. Two reads of the
    // same key would both stay suspended until the key has been answered twice.
    void answer(const QString &key) { waiting.removeOne(key); }

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // A QCoro task runs at once until its first suspension, so the key is listed before read()
        // returns to the caller. The key is taken by value because it has to survive in the
        // coroutine across the suspensions below.
        waiting.append(key);
        // Polls instead of being resumed by answer(), so the test has to keep the event loop
        // running, with QTRY_COMPARE or qWait, before an answered read can continue.
        while (waiting.contains(key))
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        // An absent key gives no value at all, which is different from a stored empty string.
        if (!entries.contains(key))
            co_return std::nullopt;
        co_return entries.value(key);
    }

    // Writes and removals finish without suspending; reads are the part whose timing the tests
    // control.
    QCoro::Task<> write(QString key, QString value) override
    {
        entries.insert(key, value);
        co_return;
    }

    QCoro::Task<> remove(QString key) override
    {
        entries.remove(key);
        co_return;
    }
};

// A stand-in for the service's sign-in side: it issues numbered tokens and accepts exactly
// those it issued (or was told to accept).
struct SessionFixture
{
    // Declared before the session, so it is destroyed after it: the session still has its server
    // while it is being torn down.
    ScriptedServer server;
    // Maps each accepted token to whether it belongs to a demo, so that "me" describes the same
    // kind of account as the sign-in that issued the token.
    QHash<QByteArray, bool> acceptedTokens;
    // Sign-ins of these addresses, and demo starts while holdDemos is set, stay unanswered until
    // server.releaseHeld().
    QSet<QString> heldEmails;
    bool holdDemos = false;
    // One counter for both kinds of token: an account sign-in followed by a demo gives acc-1 and
    // then demo-2. Expected values such as "acc-2" therefore also prove how many tokens were
    // issued before.
    int issuedTokens = 0;
    // Counts the signedOut signal from construction on, so it includes sign-outs during a test's
    // preparation.
    int signOuts = 0;
    // Points into the store owned by the session. It stays null when a test brings its own store,
    // and then remember() and direct entry access cannot be used.
    MemoryCredentialStore *store = nullptr;
    std::unique_ptr<Session> session;

    // Without an origin the session talks to the fixture's own server. Passing another origin,
    // such as closedOrigin(), leaves that server unused.
    explicit SessionFixture(std::optional<QString> origin = std::nullopt,
        std::unique_ptr<CredentialStore> otherStore = nullptr)
    {
        // The handlers read the fixture's members when a request arrives, so a test can change
        // accepted tokens and holds after construction.
        server.on(loginPath, [this](const ReceivedRequest &request) { return signIn(request); });
        server.on(demoPath, [this](const ReceivedRequest &) {
            // The token is issued and accepted when the request arrives, even if the answer is
            // held. A demo answer released late thus carries a token the service would honour.
            ScriptedResponse answer = issue(true);
            answer.held = holdDemos;
            return answer;
        });
        server.on(mePath, [this](const ReceivedRequest &request) {
            // "Bearer " is seven characters, so mid(7) leaves the bare token. A request without
            // the header falls back to the prefix alone, gives an empty token, and is refused
            // because the fixture issues none like it.
            const QByteArray token = request.header("Authorization").value_or("Bearer ").mid(7);
            if (!acceptedTokens.contains(token))
                return refusal("invalid_token");
            return ScriptedResponse::json(
                200, "{" + accountJson(acceptedTokens.value(token)) + "}");
        });
        server.on(sitePath,
            ScriptedResponse::json(200, R"({"heroImageUrl":"https://img.example/hero.jpg"})"));
        std::unique_ptr<CredentialStore> ownedStore = std::move(otherStore);
        if (!ownedStore) {
            auto memoryStore = std::make_unique<MemoryCredentialStore>();
            // The pointer has to be taken before the move, which leaves memoryStore empty.
            store = memoryStore.get();
            ownedStore = std::move(memoryStore);
        }
        session
            = std::make_unique<Session>(std::move(ownedStore), origin.value_or(server.origin()));
        QObject::connect(session.get(), &Session::signedOut, [this] { ++signOuts; });
    }

    // Also used by tests that replaced the login route for a while and want the normal behaviour
    // back.
    ScriptedResponse signIn(const ReceivedRequest &request)
    {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // Any address with the right password gets a fresh account token; anything else, including
        // a body that is not a JSON object, is refused with invalid_credentials.
        ScriptedResponse answer
            = body.value(QLatin1String("password")).toString().toUtf8() == goodPassword
            ? issue(false)
            : refusal("invalid_credentials");
        // Holding applies to refusals as well as successes, which lets
        // lateRetryDoesNotTouchANewerSignIn delay both outcomes of an old sign-in.
        answer.held = heldEmails.contains(body.value(QLatin1String("email")).toString());
        return answer;
    }

    // Issues the next token and registers it as accepted. Tests also use it as a refresh route.
    ScriptedResponse issue(bool isDemo)
    {
        const QByteArray token = (isDemo ? "demo-" : "acc-") + QByteArray::number(++issuedTokens);
        acceptedTokens.insert(token, isDemo);
        return tokenAnswer(token, isDemo);
    }

    // Writes to the store behind the session's back, so the session notices at its next read. When
    // called before a restore, that restore signs in automatically with these credentials.
    void remember(const QString &email, const QByteArray &password)
    {
        store->setEntry(emailKey, email);
        store->setEntry(passwordKey, QString::fromUtf8(password));
    }

    // Restores and waits until the site information, which announces itself, has arrived.
    bool restoreAndSettle()
    {
        // The restore task may finish before the site information is in. Waiting for both keeps a
        // late siteChanged out of the signals that a test counts afterwards. qWaitFor gives false
        // when its time runs out.
        waitForSuccess(session->restore());
        return QTest::qWaitFor([this] { return session->site().has_value(); });
    }

    qsizetype requestsTo(const QString &path) const { return server.requestsTo(path).size(); }

    // Signs in with an account, or starts the demo, after a restore with an empty store.
    bool signInAs(bool demo)
    {
        // A failed restore is reported through the return value, so callers wrap the call in
        // QVERIFY to stop the test.
        if (!restoreAndSettle())
            return false;
        if (demo)
            waitForSuccess(session->startDemo());
        else
            waitForSuccess(session->login(
                QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));
        return session->signedIn();
    }

    // The service stops accepting the token the session holds.
    void refuseCurrentToken() { acceptedTokens.remove(session->api()->accessToken()->toUtf8()); }
};

// Counts the change signals of one session, each on its own.
struct Announcements
{
    // The spies start recording here. Build this after the preparing steps, unless the signals of
    // those steps are to be counted too.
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
        // A total of zero shows that none of the five signals was emitted, which
        // refusedLoginChangesNothing relies on.
        return restoring.size() + user.size() + rememberedEmail.size() + autoLoginError.size()
            + site.size();
    }

    QSignalSpy restoring;
    QSignalSpy user;
    QSignalSpy rememberedEmail;
    QSignalSpy autoLoginError;
    QSignalSpy site;
};

// A step of a test on the fixture, before or while its announcements are counted.
using Step = std::function<void(SessionFixture &)>;

// Shared by the tests that fetch a "demo" column and run once for each kind of session.
void addAccountAndDemoRows()
{
    QTest::addColumn<bool>("demo");

    QTest::newRow("account") << false;
    QTest::newRow("demo") << true;
}

} // namespace

// QTest::addColumn and QFETCH carry values through Qt's meta-type system. The macro specialises a
// Qt template and therefore has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(ScriptedResponse)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(Step)

class TestSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies
    // its rows. Every test builds its own fixture, so counters and tokens start afresh for each
    // row.
    void restoreWithNoEntries();
    void restoreAsksForItsEntriesAtOnce();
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
    void announcesWhatNoTextShows_data();
    void announcesWhatNoTextShows();
    void failingReadsCountAsAbsent();
    void failingWritesStillSignIn();
    void failingRemovalsStillSignOut();
    void lateRenewalDoesNotUndoASignOut_data();
    void lateRenewalDoesNotUndoASignOut();
    void lateRetryDoesNotTouchANewerSignIn_data();
    void lateRetryDoesNotTouchANewerSignIn();
    void unreachableRenewalKeepsTheSession_data();
    void unreachableRenewalKeepsTheSession();
    void signInClearsAnEarlierAutomaticSignInError_data();
    void signInClearsAnEarlierAutomaticSignInError();
    void refusedRenewalSignsOutAndKeepsItsError();
    void failedBackgroundRefreshKeepsTheToken_data();
    void failedBackgroundRefreshKeepsTheToken();
    void sessionRequestsWaitThirtySeconds();
};

void TestSession::restoreWithNoEntries()
{
    SessionFixture fixture;
    Announcements changes(fixture.session.get());
    // A new session counts as restoring before restore() has been called, so the single
    // restoringChanged below is the change from true to false.
    QVERIFY(fixture.session->restoring());

    waitForSuccess(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->rememberedEmailText(), QString());
    QCOMPARE(changes.restoring.size(), 1);
    // The site information is not part of what restore() waits for, so its arrival is polled for.
    QTRY_COMPARE(fixture.session->heroImageUrl(), QStringLiteral("https://img.example/hero.jpg"));
    // With an empty store nothing is asked about a user: the site information is the one request.
    QCOMPARE(fixture.server.requests().size(), 1);
    QCOMPARE(fixture.server.requests().first().target, sitePath.toUtf8());
}

// Checks the order of store reads by answering them one at a time. The session needs its own store
// here, so the fixture's store pointer is null.
void TestSession::restoreAsksForItsEntriesAtOnce()
{
    auto heldStore = std::make_unique<HeldReadsStore>();
    HeldReadsStore *store = heldStore.get();
    store->entries
        = { { emailKey, QStringLiteral("anna@example.com") }, { passwordKey, goodPassword } };
    SessionFixture fixture(std::nullopt, std::move(heldStore));
    // The task is kept instead of waited for, because the test has to answer reads while the
    // restore is suspended.
    QCoro::Task<> restoring = fixture.session->restore();

    // Address and token are requested together, without the second waiting for the first. The
    // password is not asked for yet.
    QTRY_COMPARE(store->waiting, (QStringList { emailKey, tokenKey }));
    // The token's answer comes first, but nothing happens before the address is known.
    store->answer(tokenKey);
    // Something that must not happen cannot be waited for, so the session gets 20 ms of event loop
    // in which a premature step would show.
    QTest::qWait(20);
    QCOMPARE(fixture.session->rememberedEmail(), std::nullopt);
    QCOMPARE(fixture.requestsTo(loginPath), 0);
    store->answer(emailKey);
    // No token was stored, so the restore goes on to the automatic sign-in. That reads the address
    // again along with the password, which is why emailKey appears a second time.
    QTRY_COMPARE(store->waiting, (QStringList { emailKey, passwordKey }));
    QCOMPARE(fixture.session->rememberedEmail(), QStringLiteral("anna@example.com"));

    store->answer(passwordKey);
    // The password alone must not start a sign-in; the request goes out after the address has been
    // answered too.
    QTest::qWait(20);
    QCOMPARE(fixture.requestsTo(loginPath), 0);
    store->answer(emailKey);
    waitForSuccess(std::move(restoring));
    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.requestsTo(loginPath), 1);
}

void TestSession::restoreWithStoredToken_data()
{
    QTest::addColumn<bool>("isDemo");
    QTest::addColumn<QString>("storedAfterwards");

    // The refresh route calls issue(false), and this is the first token of the fixture, hence
    // acc-1. The demo keeps the token it was stored with.
    QTest::newRow("account, renewed in the background") << false << "acc-1";
    QTest::newRow("demo, not renewed") << true << "stored";
}

void TestSession::restoreWithStoredToken()
{
    QFETCH(bool, isDemo);
    QFETCH(QString, storedAfterwards);
    SessionFixture fixture;
    // Registers the stored token as if the service had issued it earlier, so "me" accepts it
    // without a sign-in.
    fixture.acceptedTokens.insert("stored", isDemo);
    fixture.server.on(
        refreshPath, [&fixture](const ReceivedRequest &) { return fixture.issue(false); });
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    fixture.store->setEntry(emailKey, QStringLiteral("anna@example.com"));

    waitForSuccess(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.session->isDemo(), isDemo);
    QCOMPARE(fixture.session->displayName(), QStringLiteral("Anna"));
    QCOMPARE(fixture.session->rememberedEmail(), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.session->products().size(), 2);
    QCOMPARE(fixture.session->products().first().name, QStringLiteral("A"));
    QCOMPARE(fixture.session->siteIds(), (QList<qint64> { 1, 2 }));
    // The refresh runs on after the restore has ended, so the new token is polled for. In the demo
    // row the value already matches and this passes at once.
    QTRY_COMPARE(fixture.store->entry(tokenKey), storedAfterwards);
    // Compared without waiting: once the store holds the new token, the client must be using it as
    // well.
    QCOMPARE(fixture.session->api()->accessToken(), storedAfterwards);
    QCOMPARE(fixture.requestsTo(refreshPath), isDemo ? 0 : 1);
    QCOMPARE(fixture.requestsTo(loginPath), 0);
}

void TestSession::restoreWithRefusedTokenSignsInAutomatically()
{
    SessionFixture fixture;
    // This token is not in acceptedTokens, so "me" answers 401 and the session has to fall back on
    // the remembered credentials.
    fixture.store->setEntry(tokenKey, QStringLiteral("expired"));
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);
    Announcements changes(fixture.session.get());

    waitForSuccess(fixture.session->restore());

    QVERIFY(fixture.session->signedIn());
    QVERIFY(!fixture.session->restoring());
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("acc-1"));
    // The first "me" is refused; after the sign-in it is repeated with acc-1. The recovery counts
    // neither as a sign-out nor as an automatic sign-in error.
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

    waitForSuccess(fixture.session->restore());

    QVERIFY(fixture.session->signedIn());
    // Without a stored token there is nothing to check, and the sign-in answer already describes
    // the user, so "me" is not requested.
    QCOMPARE(fixture.requestsTo(mePath), 0);
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("acc-1"));
}

void TestSession::restoreWithNetworkDown()
{
    // Every request of this session fails to connect, both the check of the token and any sign-in.
    SessionFixture fixture(closedOrigin());
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);

    waitForSuccess(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->autoLoginErrorCode(), QStringLiteral("network"));
    QCOMPARE(fixture.session->autoLoginError(),
        QStringLiteral(
            "Geen verbinding met de server. Controleer je internet en probeer het opnieuw."));
    QCOMPARE(fixture.session->rememberedEmailText(), QStringLiteral("anna@example.com"));
    // A failed connection says nothing about whether the token or password is still valid, so both
    // stay stored for a later attempt.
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

    // A refused password would be refused again, so invalid_credentials removes it. The other rows
    // say nothing against the password itself and keep it.
    QTest::newRow("invalid_credentials forgets the password")
        << refusal("invalid_credentials") << "invalid_credentials"
        << "Je wachtwoord is gewijzigd of niet meer geldig. Log opnieuw in." << false;
    QTest::newRow("another code shows its message")
        << ScriptedResponse::json(403, R"({"code":"expired"})") << "expired"
        << "Je toegang is verlopen. Verleng je account via de website." << true;
    // The status is 200 but "user" is a string instead of an object. The answer cannot be used,
    // and as it carries no service code the code text is empty.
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
    // Replaces the fixture's login route, so every sign-in in this test gets the answer of the
    // row.
    fixture.server.on(loginPath, answer);
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);

    waitForSuccess(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->autoLoginErrorCodeText(), code);
    QCOMPARE(fixture.session->autoLoginErrorText(), message);
    QCOMPARE(fixture.store->entry(passwordKey).has_value(), passwordKept);
    // The address stays remembered in every row, also when the password is forgotten.
    QCOMPARE(fixture.store->entry(emailKey), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.session->rememberedEmailText(), QStringLiteral("anna@example.com"));
}

void TestSession::restoreEndsWhenMeIsMalformed()
{
    SessionFixture fixture;
    // The user id is text where a number is expected. No credentials are remembered, so no
    // automatic sign-in can follow, and the restore still has to end normally instead of leaving
    // the session in its restoring state.
    fixture.server.on(mePath, ScriptedResponse::json(200, R"({"user":{"userId":"one"}})"));
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));

    waitForSuccess(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
}

void TestSession::refusedDemoTokenAtStartIsNotRenewedAsDemo()
{
    SessionFixture fixture;
    // Just a token is stored, with nothing beside it that marks it as a demo's. Its prefix means
    // something to the tests alone, and the session must not start a new demo because of it.
    fixture.store->setEntry(tokenKey, QStringLiteral("demo-old"));

    waitForSuccess(fixture.session->restore());

    QVERIFY(!fixture.session->restoring());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.requestsTo(demoPath), 0);
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
    // Dropping the refused token is announced as a sign-out, although no user had been signed in
    // yet.
    QCOMPARE(fixture.signOuts, 1);
}

void TestSession::signOutWhileMeIsInFlightIsNotOverwritten()
{
    SessionFixture fixture;
    ScriptedResponse heldMe = ScriptedResponse::json(200, "{" + accountJson(false) + "}");
    // Holding the answer keeps the restore suspended in the middle of its "me" request, so that
    // the sign-out can overtake it.
    heldMe.held = true;
    fixture.server.on(mePath, heldMe);
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);

    QCoro::Task<> restoring = fixture.session->restore();
    // The request must have reached the server before the sign-out, otherwise the two would not
    // overlap.
    QTRY_COMPARE(fixture.requestsTo(mePath), 1);
    waitForSuccess(fixture.session->logout());
    fixture.server.releaseHeld();
    // The held answer is a success. The restore has to finish without signing the user in,
    // starting a refresh or trying the remembered credentials.
    waitForSuccess(std::move(restoring));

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
    // The restore itself can complete because "me" is answered at once; the background refresh is
    // what stays open.
    heldRefresh.held = true;
    fixture.server.on(refreshPath, heldRefresh);
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    // Counts what arrives at the client. The session shows no change when it ignores a late
    // refresh, so the test needs another way to tell that the answer is in.
    ClientTraffic traffic(fixture.session->api());

    waitForSuccess(fixture.session->restore());
    QTRY_COMPARE(fixture.requestsTo(refreshPath), 1);
    const qsizetype arrivedBeforeRefresh = traffic.arrived();
    waitForSuccess(fixture.session->logout());
    fixture.server.releaseHeld();
    QTRY_COMPARE(traffic.arrived(), arrivedBeforeRefresh + 1);
    // Lets work queued by the arrival run first; otherwise the checks below could pass before a
    // late token had a chance to be stored.
    QCoreApplication::processEvents();

    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
}

void TestSession::loginRemembersAndSignsIn()
{
    SessionFixture fixture;
    // Settling first means the signals counted below come from the sign-in alone.
    QVERIFY(fixture.restoreAndSettle());
    Announcements changes(fixture.session.get());

    waitForSuccess(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));

    QVERIFY(fixture.session->signedIn());
    QVERIFY(!fixture.session->isDemo());
    QCOMPARE(changes.user.size(), 1);
    QCOMPARE(changes.rememberedEmail.size(), 1);
    QCOMPARE(fixture.session->rememberedEmail(), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.store->entry(emailKey), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.store->entry(passwordKey), QString::fromUtf8(goodPassword));
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("acc-1"));
    // The client and the store must hold the same token after a sign-in.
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
    // Would fail on a siteChanged left over from the restore, which is why the test settles before
    // it starts counting.
    QCOMPARE(changes.total(), 0);
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->rememberedEmail(), std::nullopt);
    QCOMPARE(fixture.store->entry(emailKey), std::nullopt);
    QCOMPARE(fixture.store->entry(passwordKey), std::nullopt);
}

void TestSession::startDemoLeavesRememberedCredentials()
{
    SessionFixture fixture;
    // An address without a password is not enough for an automatic sign-in. The token demo-1 below
    // confirms it: an account token issued first would have made it demo-2.
    fixture.store->setEntry(emailKey, QStringLiteral("anna@example.com"));
    QVERIFY(fixture.restoreAndSettle());

    waitForSuccess(fixture.session->startDemo());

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

    // Signing out of an account also removes its address. A demo does not own the remembered
    // address, so signing out of it leaves the address alone.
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
    waitForSuccess(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));
    // The demo starts on top of the signed-in account, so the address and password of that account
    // are still stored when the demo is signed out.
    if (demo)
        waitForSuccess(fixture.session->startDemo());
    Announcements changes(fixture.session.get());

    waitForSuccess(fixture.session->logout());

    QVERIFY(!fixture.session->signedIn());
    QVERIFY(!fixture.session->isDemo());
    QVERIFY(fixture.session->products().isEmpty());
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
    QCOMPARE(changes.user.size(), 1);
    QCOMPARE(fixture.signOuts, 1);
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
    // The password goes in both rows, even where the address stays.
    QCOMPARE(fixture.store->entry(passwordKey), std::nullopt);
    QCOMPARE(fixture.store->entry(emailKey), rememberedAfterwards);
    QCOMPARE(fixture.session->rememberedEmail(), rememberedAfterwards);
}

void TestSession::refusedDemoSessionRenewsAsDemo()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    waitForSuccess(fixture.session->startDemo());
    // The next request gets a 401. The session then starts a new demo and the request is repeated
    // with its token, so the caller sees a plain success.
    fixture.acceptedTokens.remove("demo-1");

    const MeResponse me = waitForSuccess(fixture.session->api()->me());

    QVERIFY(me.isDemo);
    QVERIFY(fixture.session->isDemo());
    QVERIFY(fixture.session->signedIn());
    // demo-2 is the token of the renewal; demo-1 came from startDemo().
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("demo-2"));
    QCOMPARE(fixture.requestsTo(loginPath), 0);
    QCOMPARE(fixture.signOuts, 0);
}

void TestSession::refusedAccountSessionSignsInAgain()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    waitForSuccess(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));
    // As with the demo, but the renewal signs in with the credentials that login() stored, giving
    // acc-2.
    fixture.acceptedTokens.remove("acc-1");

    waitForSuccess(fixture.session->api()->me());

    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("acc-2"));
    QCOMPARE(fixture.requestsTo(demoPath), 0);
    QCOMPARE(fixture.signOuts, 0);
}

void TestSession::failedRenewalSignsOut()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    waitForSuccess(fixture.session->startDemo());
    fixture.acceptedTokens.clear();
    // The service does answer the renewal, with an error. That ends the session, in contrast to
    // unreachableRenewalKeepsTheSession, where the connection breaks.
    fixture.server.on(demoPath, ScriptedResponse::json(503, R"({"code":"server_error"})"));
    Announcements changes(fixture.session.get());

    const auto outcome = waitForOutcome(fixture.session->api()->me());

    QVERIFY(outcome.apiFailure());
    // The caller gets the refusal of its own request, not the server_error of the renewal behind
    // it.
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

    // Called without a restore before it: the retry reads the credentials from the store itself.
    const bool result = waitForSuccess(fixture.session->retryAutoLogin());

    QCOMPARE(result, signedIn);
    QCOMPARE(fixture.session->signedIn(), signedIn);
    QCOMPARE(changes.user.size(), signedIn ? 1 : 0);
    // No earlier error exists to be cleared, so a successful retry has no error change to
    // announce.
    QCOMPARE(changes.autoLoginError.size(), signedIn ? 0 : 1);
    QCOMPARE(fixture.session->autoLoginErrorCodeText(),
        signedIn ? QString() : QStringLiteral("invalid_credentials"));
}

void TestSession::announcesWhatNoTextShows_data()
{
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("act");
    // restoring, user, remembered e-mail, automatic sign-in error, site
    QTest::addColumn<QList<qsizetype>>("announced");

    using Counts = QList<qsizetype>;
    // A failing QVERIFY inside a lambda returns from the lambda only. The test therefore checks
    // currentTestFailed() after preparing.
    const Step restore = [](SessionFixture &fixture) { QVERIFY(fixture.restoreAndSettle()); };
    // Leaves a signed-in session whose token the service no longer accepts, so the following "me"
    // renews it by signing in again.
    const Step signInAndLoseTheToken = [](SessionFixture &fixture) {
        QVERIFY(fixture.signInAs(false));
        fixture.refuseCurrentToken();
    };
    const Step askWhoIsSignedIn
        = [](SessionFixture &fixture) { waitForSuccess(fixture.session->api()->me()); };
    const Step siteWithoutImage = [](SessionFixture &fixture) {
        fixture.server.on(sitePath, ScriptedResponse::json(200, "{}"));
    };
    const Step emptyAddress
        = [](SessionFixture &fixture) { fixture.store->setEntry(emailKey, QString()); };
    const Step refusalWithoutWords = [](SessionFixture &fixture) {
        fixture.remember(QStringLiteral("anna@example.com"), goodPassword);
        fixture.server.on(loginPath, ScriptedResponse::json(401, R"({"code":"","message":""})"));
    };

    // Its products may have changed.
    QTest::newRow("the same user signed in again")
        << signInAndLoseTheToken << askWhoIsSignedIn << Counts { 0, 1, 0, 0, 0 };
    // The hero image address stays empty, yet siteChanged has to be emitted, because the
    // information itself has arrived.
    QTest::newRow("site information without a hero image")
        << siteWithoutImage << restore << Counts { 1, 0, 0, 0, 1 };
    // The login page offers the demo only while no address is remembered.
    QTest::newRow("an empty remembered address")
        << emptyAddress << restore << Counts { 1, 0, 1, 0, 1 };
    // The address counts once because the restore reads it. The error counts once although both
    // its texts are empty: having an error is itself the change.
    QTest::newRow("a refusal with an empty code and message")
        << refusalWithoutWords << restore << Counts { 1, 0, 1, 1, 1 };
}

// Each signal also stands for what its texts cannot show.
void TestSession::announcesWhatNoTextShows()
{
    QFETCH(Step, prepare);
    QFETCH(Step, act);
    QFETCH(QList<qsizetype>, announced);
    SessionFixture fixture;
    prepare(fixture);
    // A preparation that failed would make the counts meaningless, so the test stops here.
    QVERIFY(!QTest::currentTestFailed());
    Announcements changes(fixture.session.get());

    act(fixture);

    QCOMPARE(
        (QList<qsizetype> { changes.restoring.size(), changes.user.size(),
            changes.rememberedEmail.size(), changes.autoLoginError.size(), changes.site.size() }),
        announced);
}

void TestSession::failingReadsCountAsAbsent()
{
    SessionFixture fixture;
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);
    // The entries are present but cannot be read. The session treats them as absent, so no request
    // uses the token or the password.
    fixture.store->setFailingReads(true);

    waitForSuccess(fixture.session->restore());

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
    // Set after settling, so the sign-in is the first thing to meet the failing store.
    fixture.store->setFailingWrites(true);

    waitForSuccess(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));

    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.session->rememberedEmail(), QStringLiteral("anna@example.com"));
    QCOMPARE(fixture.session->api()->accessToken(), QStringLiteral("acc-1"));
    // The write failed, so the session lives in memory alone: the client has the token and the
    // store has none.
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
}

void TestSession::failingRemovalsStillSignOut()
{
    SessionFixture fixture;
    QVERIFY(fixture.restoreAndSettle());
    waitForSuccess(fixture.session->login(
        QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));
    // Set after the sign-in, so there are entries whose removal fails. The sign-out still has to
    // clear the session's own state and announce itself once.
    fixture.store->setFailingRemovals(true);
    Announcements changes(fixture.session.get());

    waitForSuccess(fixture.session->logout());

    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
    QCOMPARE(fixture.session->rememberedEmail(), std::nullopt);
    QCOMPARE(changes.user.size(), 1);
    QCOMPARE(fixture.signOuts, 1);
}

void TestSession::lateRenewalDoesNotUndoASignOut_data()
{
    addAccountAndDemoRows();
}

void TestSession::lateRenewalDoesNotUndoASignOut()
{
    QFETCH(bool, demo);
    SessionFixture fixture;
    QVERIFY(fixture.signInAs(demo));
    fixture.refuseCurrentToken();
    // Set after signInAs(), whose own sign-in would otherwise be held as well. Both holds are set,
    // and the row decides which one matters.
    fixture.heldEmails.insert(QStringLiteral("anna@example.com"));
    fixture.holdDemos = true;
    const QString renewalPath = demo ? demoPath : loginPath;

    QCoro::Task<MeResponse> request = fixture.session->api()->me();
    // The first request to this path was the sign-in of the preparation; the second is the
    // renewal, now held by the server.
    QTRY_COMPARE(fixture.requestsTo(renewalPath), qsizetype(2));
    waitForSuccess(fixture.session->logout());
    fixture.server.releaseHeld();
    const auto outcome = waitForOutcome(std::move(request));

    // Any failure will do here; what matters is that the request ends and the session stays signed
    // out.
    QVERIFY(outcome.failure);
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->api()->accessToken(), std::nullopt);
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
    // The one sign-out is that of logout(). The late renewal must not add another, and its token,
    // which the service already accepts, must not be kept.
    QCOMPARE(fixture.signOuts, 1);
}

void TestSession::lateRetryDoesNotTouchANewerSignIn_data()
{
    QTest::addColumn<QByteArray>("oldPassword");

    // The old sign-in can end in two ways, and each could do harm: a success could replace the
    // newer token, a refusal could delete the newer password.
    QTest::newRow("old password accepted") << goodPassword;
    QTest::newRow("old password refused") << QByteArray("gewijzigd");
}

void TestSession::lateRetryDoesNotTouchANewerSignIn()
{
    QFETCH(QByteArray, oldPassword);
    SessionFixture fixture;
    const QString oldEmail = QStringLiteral("oud@example.com");
    const QString newEmail = QStringLiteral("nieuw@example.com");
    QVERIFY(fixture.restoreAndSettle());
    // Remembered after the restore, because the restore would otherwise sign in with these
    // credentials itself.
    fixture.remember(oldEmail, oldPassword);
    // Holds the old address alone, so the newer sign-in is answered while the retry still waits.
    fixture.heldEmails.insert(oldEmail);

    QCoro::Task<bool> retry = fixture.session->retryAutoLogin();
    QTRY_COMPARE(fixture.requestsTo(loginPath), qsizetype(1));
    waitForSuccess(fixture.session->login(newEmail, QString::fromUtf8(goodPassword)));
    const QString newToken = *fixture.session->api()->accessToken();
    fixture.server.releaseHeld();
    const bool retried = waitForSuccess(std::move(retry));

    // The retry reports false even when its password was accepted, because its result was not
    // used.
    QVERIFY(!retried);
    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.session->api()->accessToken(), newToken);
    QCOMPARE(fixture.store->entry(tokenKey), newToken);
    QCOMPARE(fixture.store->entry(emailKey), newEmail);
    // invalid_credentials normally removes the stored password. By now that is the password of the
    // newer sign-in, so it must stay.
    QCOMPARE(fixture.store->entry(passwordKey), QString::fromUtf8(goodPassword));
    QCOMPARE(fixture.session->autoLoginError(), std::nullopt);
    QCOMPARE(fixture.session->autoLoginErrorCode(), std::nullopt);
}

void TestSession::unreachableRenewalKeepsTheSession_data()
{
    addAccountAndDemoRows();
}

void TestSession::unreachableRenewalKeepsTheSession()
{
    QFETCH(bool, demo);
    SessionFixture fixture;
    QVERIFY(fixture.signInAs(demo));
    const QString token = *fixture.session->api()->accessToken();
    fixture.refuseCurrentToken();
    const QString renewalPath = demo ? demoPath : loginPath;
    // The connection breaks partway through the answer, so the client sees a network failure and
    // not a decision of the service.
    fixture.server.on(renewalPath,
        ScriptedResponse { .body = "{}", .fault = ScriptedResponse::Fault::DropMidBody });

    const auto outcome = waitForOutcome(fixture.session->api()->me());

    QVERIFY(outcome.apiFailure());
    QCOMPARE(outcome.apiFailure()->code(), QStringLiteral("network"));
    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.session->isDemo(), demo);
    QCOMPARE(fixture.session->api()->accessToken(), token);
    QCOMPARE(fixture.store->entry(tokenKey), token);
    // login() stored a password and startDemo() did not, so only the account row has one to keep.
    QCOMPARE(fixture.store->entry(passwordKey).has_value(), !demo);
    QCOMPARE(fixture.signOuts, 0);

    // Once the service answers again, the kept session has to recover on its next request, without
    // a new sign-in by the user.
    fixture.server.on(renewalPath, [&fixture, demo](const ReceivedRequest &request) {
        return demo ? fixture.issue(true) : fixture.signIn(request);
    });
    const MeResponse me = waitForSuccess(fixture.session->api()->me());

    QCOMPARE(me.isDemo, demo);
    QVERIFY(fixture.session->signedIn());
    // The old token is still refused, so success is possible only with a newly issued one.
    QVERIFY(fixture.session->api()->accessToken() != token);
    QCOMPARE(fixture.store->entry(tokenKey), fixture.session->api()->accessToken());
}

void TestSession::signInClearsAnEarlierAutomaticSignInError_data()
{
    QTest::addColumn<bool>("retry");

    QTest::newRow("manual sign-in") << false;
    QTest::newRow("successful retry") << true;
}

void TestSession::signInClearsAnEarlierAutomaticSignInError()
{
    QFETCH(bool, retry);
    SessionFixture fixture;
    fixture.remember(QStringLiteral("anna@example.com"), goodPassword);
    // The automatic sign-in during the restore fails with a code that keeps the password, so a
    // retry remains possible.
    fixture.server.on(loginPath, ScriptedResponse::json(503, R"({"code":"server_error"})"));
    QVERIFY(fixture.restoreAndSettle());
    QCOMPARE(fixture.session->autoLoginErrorCodeText(), QStringLiteral("server_error"));
    fixture.server.on(
        loginPath, [&fixture](const ReceivedRequest &request) { return fixture.signIn(request); });

    if (retry)
        QVERIFY(waitForSuccess(fixture.session->retryAutoLogin()));
    else
        waitForSuccess(fixture.session->login(
            QStringLiteral("anna@example.com"), QString::fromUtf8(goodPassword)));
    QVERIFY(fixture.session->signedIn());
    // Cleared by the sign-in already. The checks after logout() make sure that the old error does
    // not come back once nobody is signed in.
    QCOMPARE(fixture.session->autoLoginErrorText(), QString());
    waitForSuccess(fixture.session->logout());

    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.session->autoLoginError(), std::nullopt);
    QCOMPARE(fixture.session->autoLoginErrorCode(), std::nullopt);
}

void TestSession::refusedRenewalSignsOutAndKeepsItsError()
{
    SessionFixture fixture;
    QVERIFY(fixture.signInAs(false));
    fixture.refuseCurrentToken();
    // The sign-in of the preparation has succeeded by now, so this refusal meets the renewal.
    fixture.server.on(loginPath, refusal("invalid_credentials"));

    const auto outcome = waitForOutcome(fixture.session->api()->me());

    QVERIFY(outcome.apiFailure());
    // The caller gets the refusal of its token, while the reason the renewal failed is kept in the
    // automatic sign-in error.
    QCOMPARE(outcome.apiFailure()->code(), QStringLiteral("invalid_token"));
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.signOuts, 1);
    QCOMPARE(fixture.session->autoLoginErrorCodeText(), QStringLiteral("invalid_credentials"));
    QCOMPARE(fixture.session->autoLoginErrorText(),
        QStringLiteral("Je wachtwoord is gewijzigd of niet meer geldig. Log opnieuw in."));
    QCOMPARE(fixture.store->entry(tokenKey), std::nullopt);
    QCOMPARE(fixture.store->entry(passwordKey), std::nullopt);
    // Unlike logout() on an account, this sign-out keeps the address and forgets just the token
    // and the password.
    QCOMPARE(fixture.store->entry(emailKey), QStringLiteral("anna@example.com"));
}

void TestSession::failedBackgroundRefreshKeepsTheToken_data()
{
    QTest::addColumn<ScriptedResponse>("refreshAnswer");

    QTest::newRow("server error") << ScriptedResponse::json(500, R"({"code":"server_error"})");
    QTest::newRow("connection dropped")
        << ScriptedResponse { .body = "{}", .fault = ScriptedResponse::Fault::DropMidBody };
    // The status is 200 but the token is a number, so there is no usable token to replace the
    // stored one.
    QTest::newRow("malformed") << ScriptedResponse::json(200, R"({"accessToken":7})");
}

void TestSession::failedBackgroundRefreshKeepsTheToken()
{
    QFETCH(ScriptedResponse, refreshAnswer);
    SessionFixture fixture;
    fixture.acceptedTokens.insert("stored", false);
    fixture.server.on(refreshPath, refreshAnswer);
    fixture.store->setEntry(tokenKey, QStringLiteral("stored"));
    // Built before the restore so that all three answers are counted. A failed refresh changes
    // nothing visible, so its arrival has to be observed here.
    ClientTraffic traffic(fixture.session->api());

    QVERIFY(fixture.restoreAndSettle());
    QTRY_COMPARE(fixture.requestsTo(refreshPath), qsizetype(1));
    // The site information, me and the refresh.
    QTRY_COMPARE(traffic.arrived(), 3);
    // Gives the handling of the last arrival a chance to run before the unchanged state is
    // checked.
    QCoreApplication::processEvents();

    QVERIFY(fixture.session->signedIn());
    QCOMPARE(fixture.session->api()->accessToken(), QStringLiteral("stored"));
    QCOMPARE(fixture.store->entry(tokenKey), QStringLiteral("stored"));
    QCOMPARE(fixture.signOuts, 0);
}

void TestSession::sessionRequestsWaitThirtySeconds()
{
    SessionFixture fixture;

    QCOMPARE(fixture.session->api()->timeLimit(), std::chrono::milliseconds(30000));
    // A client built directly has the same limit, so the session neither shortens nor extends it.
    QCOMPARE(
        ApiClient(QStringLiteral("https://example.com"), QStringLiteral("ToviBrisko")).timeLimit(),
        std::chrono::milliseconds(30000));
}

// Runs the tests with a QCoreApplication, which supplies the event loop for the server and the
// timers without needing a display.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
