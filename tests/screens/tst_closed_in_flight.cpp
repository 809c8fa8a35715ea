#include "screens/home/home_screen_state.h"
#include "screens/home/products_tab_state.h"
#include "screens/login/login_screen_state.h"
#include "screens/session_scope.h"
#include "state/memory_credential_store.h"
#include "state/session.h"
#include "support/service_process.h"
#include "support/task_outcome.h"

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

const QString email = QStringLiteral("student@example.com");
const QString password = QStringLiteral("oefenen");

// Opens a screen's state object on the session and starts what keeps it waiting; gives the
// object and, where the screen does not start it itself, the session's operation in flight.
struct Opened
{
    std::unique_ptr<ScreenState> state;
    std::optional<QCoro::Task<>> sessionOperation;
};

using Opener = std::function<Opened(SessionScope &)>;

template <typename State> std::unique_ptr<State> stateOn(SessionScope &scope)
{
    auto state = std::make_unique<State>();
    state->setScope(&scope);
    return state;
}

// The login form, filled in, after pressing one of its buttons.
Opener loginFormPressing(void (LoginScreenState::*button)())
{
    return [button](SessionScope &scope) {
        auto form = stateOn<LoginScreenState>(scope);
        form->setEmail(email);
        form->setPassword(password);
        (form.get()->*button)();
        return Opened { std::move(form), {} };
    };
}

const QHash<QString, Opener> openers {
    { QStringLiteral("login screen signing in"), loginFormPressing(&LoginScreenState::login) },
    { QStringLiteral("login screen starting the demo"),
        loginFormPressing(&LoginScreenState::demo) },
    { QStringLiteral("login screen retrying the automatic sign-in"),
        loginFormPressing(&LoginScreenState::retryAutoLogin) },
    { QStringLiteral("home screen while a sign-in announces itself"),
        [](SessionScope &scope) {
            return Opened { stateOn<HomeScreenState>(scope), scope.session()->startDemo() };
        } },
    { QStringLiteral("products tab while a sign-in announces itself"),
        [](SessionScope &scope) {
            return Opened { stateOn<ProductsTabState>(scope),
                scope.session()->login(email, password) };
        } },
};

} // namespace

// Closing a screen destroys its state object; a request it started, or a session change it
// follows, that arrives afterwards must find nothing of it. Meant to be run under the address
// checker too, where a touch of the dead object ends the program.
class ClosedInFlight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Slow enough that every request is still on its way when the screen closes.
        _service = std::make_unique<ServiceProcess>(QStringList { "--latency", "300" });
    }

    void closedWhileWaiting_data()
    {
        QTest::addColumn<QString>("screen");
        for (auto it = openers.cbegin(); it != openers.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }

    void closedWhileWaiting()
    {
        QFETCH(QString, screen);
        auto store = std::make_unique<MemoryCredentialStore>();
        store->setEntry(QStringLiteral("vt_email"), email);
        store->setEntry(QStringLiteral("vt_password"), password);
        // The remembered entries serve the retry of the automatic sign-in.
        Session session(std::move(store), _service->origin());
        SessionScope scope(&session);
        Opened opened = openers.value(screen)(scope);
        QVERIFY(!session.signedIn());

        opened.state.reset();
        if (opened.sessionOperation)
            waitForSuccess(std::move(*opened.sessionOperation));
        QTRY_VERIFY_WITH_TIMEOUT(session.signedIn(), 10000);
        QCoreApplication::processEvents();

        QVERIFY(session.signedIn());
    }

private:
    std::unique_ptr<ServiceProcess> _service;
};

QTEST_GUILESS_MAIN(ClosedInFlight)
#include "tst_closed_in_flight.moc"
