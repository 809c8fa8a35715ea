/*
 * Drives a LoginScreenState through typed sign-ins, the demo and automatic sign-in, and checks the
 * messages, buttons and busy flags it shows. Each test builds a Fixture, which fills a credential
 * store, restores a session from it and only then gives the state its scope. Requests end later,
 * through the event loop, so a test checks the flags right after the call and waits with QTRY_ for
 * the end. One service process is shared; tests that need the service gone use closedOrigin() or a
 * process of their own.
 */
#include "brand/brand.h"
#include "screens/login/login_screen_state.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/closed_origin.h"
#include "support/service_process.h"
#include "support/task_outcome.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString password = QStringLiteral("oefenen");

// A session with an in-memory store, pointed at origin and done restoring.
struct Fixture
{
    // The wait for restore() comes before setScope(), so tests of the automatic sign-in find its
    // outcome on the state without waiting themselves.
    explicit Fixture(const QString &origin, const QHash<QString, QString> &storedEntries = {})
    {
        auto memory = std::make_unique<MemoryCredentialStore>();
        // Taken before the move below, which leaves `memory` null; the tests read the saved
        // credentials through this pointer.
        store = memory.get();
        for (auto entry = storedEntries.begin(); entry != storedEntries.end(); ++entry)
            store->setEntry(entry.key(), entry.value());
        session = std::make_unique<Session>(std::move(memory), origin);
        waitForSuccess(session->restore());
        scope = std::make_unique<SessionScope>(session.get());
        state.setScope(scope.get());
    }

    // Borrowed: the session owns the store, so this is valid only while `session` lives.
    MemoryCredentialStore *store;
    // Members are destroyed in reverse order: the state goes before the scope it points to, and
    // the scope before its session.
    std::unique_ptr<Session> session;
    std::unique_ptr<SessionScope> scope;
    LoginScreenState state;
};

// Returns with the request still running, so callers wait for busy() to turn false or for the
// session to be signed in.
void submit(LoginScreenState &state, const QString &email, const QString &typedPassword)
{
    state.setEmail(email);
    state.setPassword(typedPassword);
    state.login();
}

} // namespace

class LoginScreenStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each slot as a test, this one once before the others. A slot ending in _data
    // gives the rows for the slot of the same name, so the two must be renamed together.
    void initTestCase();
    void refusedSignInShowsMessageAndButton_data();
    void refusedSignInShowsMessageAndButton();
    void unreachableServiceShowsMessageWithoutRetry();
    void validationOnlyOnSignIn_data();
    void validationOnlyOnSignIn();
    void signInSendsTrimmedAddressAndPasswordAsTyped();
    void busyWhileSigningIn();
    void screenGoneWhileSigningIn();
    void failedAutomaticSignInGreetsTheUser();
    void retryOfAutomaticSignIn();
    void demo();
    void demoFailure();

private:
    // Shared by the tests, so none may stop it: the ones after it would find no service.
    std::unique_ptr<ServiceProcess> _service;
};

void LoginScreenStateTest::initTestCase()
{
    _service = std::make_unique<ServiceProcess>();
}

// Each row is an account and the code with which the service refuses it. The order button belongs
// to expired, no_products and no_account_for_site; a wrong password or an account not yet valid
// brings none. The label is compared only where the button shows.
void LoginScreenStateTest::refusedSignInShowsMessageAndButton_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("typedPassword");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("orderButton");
    QTest::addColumn<QString>("orderLabel");

    // Built from the current brand's title, so the rows hold whichever brand is set. Only the
    // expired account has a label of its own.
    const QString order = QStringLiteral("Bestel ") + Brand::current().appTitle;
    QTest::newRow("wrong password") << "student@example.com"
                                    << "fout"
                                    << "invalid_credentials"
                                    << "E-mailadres of wachtwoord is niet juist." << false << order;
    QTest::newRow("expired") << "verlopen@example.com" << password << "expired"
                             << "Je toegang is verlopen. Verleng je account via de website." << true
                             << "Verlengen of opnieuw bestellen";
    QTest::newRow("no products") << "leeg@example.com" << password << "no_products"
                                 << "Dit account heeft geen producten om mee te oefenen." << true
                                 << order;
    QTest::newRow("other site") << "anders@example.com" << password << "no_account_for_site"
                                << "Dit account heeft geen producten voor deze site." << true
                                << order;
    QTest::newRow("not yet valid") << "later@example.com" << password << "not_yet_valid"
                                   << "Je account is nog niet actief." << false << order;
}

// After a refusal the user can correct what was typed: both fields keep their text and the actions
// are enabled again.
void LoginScreenStateTest::refusedSignInShowsMessageAndButton()
{
    QFETCH(QString, email);
    QFETCH(QString, typedPassword);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(bool, orderButton);
    QFETCH(QString, orderLabel);

    Fixture fixture(_service->origin());
    submit(fixture.state, email, typedPassword);
    // busy() is already true when login() returns, so this wait covers the whole request and the
    // checks below read a settled state.
    QTRY_VERIFY(!fixture.state.busy());

    QCOMPARE(fixture.state.error(), message);
    QCOMPARE(fixture.state.errorCode(), code);
    QCOMPARE(fixture.state.orderButtonShown(), orderButton);
    if (orderButton)
        QCOMPARE(fixture.state.orderButtonLabel(), orderLabel);
    QVERIFY(!fixture.state.retryButtonShown());
    QVERIFY(fixture.state.actionsEnabled());
    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.state.email(), email);
    QCOMPARE(fixture.state.password(), typedPassword);
}

// A network failure of a typed sign-in brings no retry button, as submitting again does the same.
// The demo entry stays, unlike after a failed automatic sign-in.
void LoginScreenStateTest::unreachableServiceShowsMessageWithoutRetry()
{
    Fixture fixture(closedOrigin());
    submit(fixture.state, QStringLiteral("student@example.com"), password);
    QTRY_VERIFY(!fixture.state.busy());

    QCOMPARE(fixture.state.errorCode(), QStringLiteral("network"));
    QCOMPARE(fixture.state.error(),
        QStringLiteral("Geen verbinding met de server. Controleer je internetverbinding."));
    QVERIFY(!fixture.state.retryButtonShown());
    QVERIFY(!fixture.state.orderButtonShown());
    QVERIFY(fixture.state.demoEntryShown());
}

// An address passes once it holds an at sign, wherever that stands: "@" and "student@" go through,
// "student.example.com" does not. A password passes when it is not empty, so three spaces are
// enough. A missing and a malformed address share one message.
void LoginScreenStateTest::validationOnlyOnSignIn_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("typedPassword");
    QTest::addColumn<QString>("emailError");
    QTest::addColumn<QString>("passwordError");

    const QString noEmail = QStringLiteral("Vul je e-mailadres in");
    const QString noPassword = QStringLiteral("Vul je wachtwoord in");
    QTest::newRow("both empty") << ""
                                << "" << noEmail << noPassword;
    QTest::newRow("no at sign") << "student.example.com" << password << noEmail << "";
    QTest::newRow("no password") << "student@example.com"
                                 << ""
                                 << "" << noPassword;
    QTest::newRow("at sign alone") << "@" << password << ""
                                   << "";
    QTest::newRow("at sign at the end") << "student@" << password << ""
                                        << "";
    QTest::newRow("spaces as password") << "student@example.com"
                                        << "   "
                                        << ""
                                        << "";
}

// Filling in the fields judges nothing. login() sets both errors before it returns, and starts a
// request only if both are empty.
void LoginScreenStateTest::validationOnlyOnSignIn()
{
    QFETCH(QString, email);
    QFETCH(QString, typedPassword);
    QFETCH(QString, emailError);
    QFETCH(QString, passwordError);

    Fixture fixture(_service->origin());
    fixture.state.setEmail(email);
    fixture.state.setPassword(typedPassword);
    QVERIFY(fixture.state.emailError().isEmpty());
    QVERIFY(fixture.state.passwordError().isEmpty());

    fixture.state.login();
    QCOMPARE(fixture.state.emailError(), emailError);
    QCOMPARE(fixture.state.passwordError(), passwordError);
    // For "@" both expected errors are empty, so busy() must be true right after login(); for
    // "student.example.com" it must be false, as no request was started.
    const bool valid = emailError.isEmpty() && passwordError.isEmpty();
    QCOMPARE(fixture.state.busy(), valid);
    // Whatever passes goes to the service, which refuses these credentials.
    if (valid)
        QTRY_COMPARE(fixture.state.errorCode(), QStringLiteral("invalid_credentials"));
    // Holds at once for rows stopped by the validation; for the others it keeps the fixture alive
    // until the request has ended.
    QTRY_VERIFY(!fixture.state.busy());
    QVERIFY(!fixture.session->signedIn());
}

// Two sign-ins tell the fields apart. The first is refused because of the space before its
// password, so that was sent as typed. The second changes only the password and succeeds, so the
// spaces and the tab around the address were taken off.
void LoginScreenStateTest::signInSendsTrimmedAddressAndPasswordAsTyped()
{
    Fixture fixture(_service->origin());
    submit(fixture.state, QStringLiteral("  student@example.com \t"), QStringLiteral(" oefenen"));
    QTRY_VERIFY(!fixture.state.busy());
    QCOMPARE(fixture.state.errorCode(), QStringLiteral("invalid_credentials"));

    submit(fixture.state, QStringLiteral("  student@example.com \t"), password);
    QTRY_VERIFY(fixture.session->signedIn());
    QCOMPARE(
        fixture.store->entry(QStringLiteral("vt_email")), QStringLiteral("student@example.com"));
    QCOMPARE(fixture.store->entry(QStringLiteral("vt_password")), password);
}

// One action at a time: a demo() during a sign-in is ignored, not queued, so demoBusy() stays
// false.
void LoginScreenStateTest::busyWhileSigningIn()
{
    Fixture fixture(_service->origin());
    fixture.state.setEmail(QStringLiteral("student@example.com"));
    fixture.state.setPassword(QStringLiteral("fout"));
    QSignalSpy changes(&fixture.state, &LoginScreenState::busyChanged);

    fixture.state.login();
    QVERIFY(fixture.state.busy());
    QVERIFY(!fixture.state.actionsEnabled());
    fixture.state.demo();
    QVERIFY(!fixture.state.demoBusy());

    QTRY_VERIFY(!fixture.state.busy());
    QVERIFY(fixture.state.actionsEnabled());
    QVERIFY(!changes.isEmpty());
    // The password was wrong, so a signed-in session here could only come from the demo() that had
    // to be ignored.
    QVERIFY(!fixture.session->signedIn());
}

// The sign-in belongs to the session and not to the screen: it still completes when the state that
// asked for it is deleted halfway.
void LoginScreenStateTest::screenGoneWhileSigningIn()
{
    Fixture fixture(_service->origin());
    auto *screen = new LoginScreenState;
    screen->setScope(fixture.scope.get());
    submit(*screen, QStringLiteral("student@example.com"), password);
    // Set before the delete, which turns it null.
    const QPointer<LoginScreenState> watched(screen);
    delete screen;

    QTRY_VERIFY(fixture.session->signedIn());
    QVERIFY(!watched);
}

// The Fixture's restore() has already tried the stored password, so the outcome is there without a
// wait. The code is the same as for a wrong password that was typed, but the text differs, and the
// address is filled in from the store.
void LoginScreenStateTest::failedAutomaticSignInGreetsTheUser()
{
    Fixture fixture(_service->origin(),
        { { QStringLiteral("vt_email"), QStringLiteral("student@example.com") },
            { QStringLiteral("vt_password"), QStringLiteral("verouderd") } });

    QVERIFY(!fixture.session->signedIn());
    QCOMPARE(fixture.state.email(), QStringLiteral("student@example.com"));
    QCOMPARE(fixture.state.error(),
        QStringLiteral("Je wachtwoord is gewijzigd of niet meer geldig. Log opnieuw in."));
    QCOMPARE(fixture.state.errorCode(), QStringLiteral("invalid_credentials"));
    // The same stored password would be refused again, so no retry is offered; after a network
    // failure it is, as in retryOfAutomaticSignIn.
    QVERIFY(!fixture.state.retryButtonShown());
    QVERIFY(!fixture.state.orderButtonShown());
    QVERIFY(!fixture.state.demoEntryShown());
}

void LoginScreenStateTest::retryOfAutomaticSignIn()
{
    // The automatic sign-in and the first retry find the service gone; the second finds it back.
    ServiceProcess service;
    // Stopped before the Fixture is made, so that its restore() finds no service. The session
    // keeps this origin, so restart() has to bring the service back at the same one.
    QVERIFY(service.stop());
    Fixture fixture(service.origin(),
        { { QStringLiteral("vt_email"), QStringLiteral("student@example.com") },
            { QStringLiteral("vt_password"), password } });
    QCOMPARE(fixture.state.error(),
        QStringLiteral("Geen verbinding met de server. Controleer je internetverbinding."));
    QVERIFY(fixture.state.retryButtonShown());
    QVERIFY(!fixture.state.demoEntryShown());

    fixture.state.retryAutoLogin();
    // A retry has a flag of its own and leaves the actions enabled, where login() and demo()
    // disable them: the user can type another password meanwhile.
    QVERIFY(fixture.state.retrying());
    QVERIFY(fixture.state.actionsEnabled());
    QTRY_VERIFY(!fixture.state.retrying());
    QVERIFY(fixture.state.retryButtonShown());
    QVERIFY(!fixture.session->signedIn());

    // The stored credentials now get through with nothing typed, and success clears the error, its
    // code and the retry button.
    service.restart();
    fixture.state.retryAutoLogin();
    QTRY_VERIFY(!fixture.state.retrying());
    QVERIFY(fixture.session->signedIn());
    QVERIFY(fixture.state.error().isEmpty());
    QVERIFY(fixture.state.errorCode().isEmpty());
    QVERIFY(!fixture.state.retryButtonShown());
}

// Needs no address or password. demoBusy() is separate from busy(), but disables the actions just
// the same.
void LoginScreenStateTest::demo()
{
    Fixture fixture(_service->origin());
    fixture.state.demo();
    QVERIFY(fixture.state.demoBusy());
    QVERIFY(!fixture.state.actionsEnabled());

    QTRY_VERIFY(!fixture.state.demoBusy());
    QVERIFY(fixture.session->signedIn());
    QVERIFY(fixture.session->isDemo());
    QVERIFY(fixture.state.demoError().isEmpty());
}

// The sign-in and the demo each have an error of their own. A sign-in fails first, so that demo()
// has an error to clear; the demo's own failure then lands in demoError() and leaves error()
// empty.
void LoginScreenStateTest::demoFailure()
{
    Fixture fixture(closedOrigin());
    submit(fixture.state, QStringLiteral("student@example.com"), password);
    QTRY_VERIFY(!fixture.state.busy());
    QVERIFY(!fixture.state.error().isEmpty());

    fixture.state.demo();
    QVERIFY(fixture.state.error().isEmpty());
    QTRY_VERIFY(!fixture.state.demoBusy());
    QCOMPARE(fixture.state.demoError(),
        QStringLiteral("Geen verbinding met de server. Controleer je internetverbinding."));
    QVERIFY(fixture.state.error().isEmpty());
    QVERIFY(fixture.state.actionsEnabled());
}

// No window is needed: a QCoreApplication gives the event loop on which the requests and the QTRY_
// waits run.
QTEST_GUILESS_MAIN(LoginScreenStateTest)
#include "tst_login_screen_state.moc"
