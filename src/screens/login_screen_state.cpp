/*
 * Holds the login form's values and runs its sign-in, demo start and automatic retry. Each action
 * checks that it may start, sets its flag, announces that and hands over to a coroutine; the
 * coroutine waits for the session, stores an error if there is one, lowers the flag and announces
 * again. Most state goes out through the single changed signal, so a method has to finish its
 * assignments before sending it.
 */
#include "screens/login_screen_state.h"

#include "api/api_exception.h"
#include "api/user_message.h"
#include "brand/brand.h"

#include <QPointer>

#include <optional>

namespace {

// What remains of an exception once it is caught: the text to show and the code that decides on
// the buttons.
struct Failure
{
    QString message;
    QString code;
};

// Waits for the step and gives the failure it ended with, as the student is to read it.
QCoro::Task<std::optional<Failure>> failureOf(QCoro::Task<> step)
{
    // Failures become a value here, so the sign-in and demo coroutines reach the lines that lower
    // their flags after a failure too.
    try {
        co_await std::move(step);
    } catch (const std::exception &error) {
        // The pointer form of the cast gives null for another kind of exception, which then gets
        // an empty code and so no extra button.
        const auto *apiError = dynamic_cast<const ApiException *>(&error);
        co_return Failure{userMessage(error), apiError ? apiError->code() : QString()};
    }
    co_return std::nullopt;
}

bool isOrderCode(const QString &code)
{
    return code == u"no_products" || code == u"no_account_for_site" || code == u"expired";
}

} // namespace

QString LoginScreenState::email() const
{
    return m_email;
}

void LoginScreenState::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

QString LoginScreenState::password() const
{
    return m_password;
}

void LoginScreenState::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT passwordChanged();
}

QString LoginScreenState::emailError() const
{
    return m_emailError;
}

QString LoginScreenState::passwordError() const
{
    return m_passwordError;
}

bool LoginScreenState::passwordShown() const
{
    return m_passwordShown;
}

QString LoginScreenState::passwordToggleIcon() const
{
    return m_passwordShown ? QStringLiteral("visibility_off") : QStringLiteral("visibility");
}

QString LoginScreenState::passwordToggleTooltip() const
{
    return m_passwordShown ? QStringLiteral("Verberg wachtwoord")
                           : QStringLiteral("Toon wachtwoord");
}

bool LoginScreenState::busy() const
{
    return m_busy;
}

bool LoginScreenState::demoBusy() const
{
    return m_demoBusy;
}

bool LoginScreenState::retrying() const
{
    return m_retrying;
}

bool LoginScreenState::actionsEnabled() const
{
    // A running retry is left out on purpose of the form: it does not disable the two buttons.
    return !m_busy && !m_demoBusy;
}

QString LoginScreenState::error() const
{
    return m_error;
}

QString LoginScreenState::errorCode() const
{
    return m_errorCode;
}

QString LoginScreenState::demoError() const
{
    return m_demoError;
}

bool LoginScreenState::orderButtonShown() const
{
    // The code alone is not enough, as it can remain after the message has been cleared.
    return !m_error.isEmpty() && isOrderCode(m_errorCode);
}

QString LoginScreenState::orderButtonLabel() const
{
    if (m_errorCode == u"expired")
        return QStringLiteral("Verlengen of opnieuw bestellen");
    return QStringLiteral("Bestel ") + Brand::current().appTitle;
}

bool LoginScreenState::retryButtonShown() const
{
    // A network failure without a remembered address gets no retry button, for there is no account
    // to retry with.
    return !m_error.isEmpty() && m_errorCode == u"network" && session()
        && session()->rememberedEmail().has_value();
}

bool LoginScreenState::demoEntryShown() const
{
    return session() && !session()->rememberedEmail().has_value();
}

void LoginScreenState::togglePassword()
{
    m_passwordShown = !m_passwordShown;
    Q_EMIT changed();
}

void LoginScreenState::login()
{
    if (!actionsEnabled() || !session())
        return;
    if (!validate()) {
        // The check has already stored the field errors; this makes them show.
        Q_EMIT changed();
        return;
    }
    // Raised before the coroutine starts, so a second press stops at the guard above.
    m_busy = true;
    // Clearing the message is enough to hide the order and retry buttons, since both require one.
    m_error.clear();
    m_demoError.clear();
    Q_EMIT changed();
    signIn(m_email.trimmed(), m_password);
}

void LoginScreenState::demo()
{
    if (!actionsEnabled() || !session())
        return;
    m_demoBusy = true;
    m_error.clear();
    m_demoError.clear();
    Q_EMIT changed();
    startDemo();
}

void LoginScreenState::retryAutoLogin()
{
    // Guards against a second retry but not against a running sign-in.
    if (m_retrying || !session())
        return;
    m_retrying = true;
    Q_EMIT changed();
    retrySignIn();
}

// Needs a session, which it uses without checking. The address goes through its setter for the
// sake of emailChanged; the error is assigned directly and announced at the end.
void LoginScreenState::adoptSession()
{
    setEmail(session()->rememberedEmailText());
    m_error = session()->autoLoginErrorText();
    m_errorCode = session()->autoLoginErrorCodeText();
    Q_EMIT changed();
}

void LoginScreenState::followSession()
{
    // Properties such as the retry button read the session directly, so they have to be announced
    // although no field here changed.
    Q_EMIT changed();
}

bool LoginScreenState::validate()
{
    // Both fields are checked each time, so an empty form shows two errors at once, and a
    // corrected field loses its error.
    m_emailError = m_email.contains(u'@') ? QString() : QStringLiteral("Vul je e-mailadres in");
    m_passwordError = m_password.isEmpty() ? QStringLiteral("Vul je wachtwoord in") : QString();
    return m_emailError.isEmpty() && m_passwordError.isEmpty();
}

QCoro::Task<> LoginScreenState::signIn(QString email, QString password)
{
    // The form may be destroyed while the session works; after the wait no member may be touched
    // before this check.
    const QPointer<LoginScreenState> self(this);
    const auto failure = co_await failureOf(session()->login(email, password));
    if (!self)
        co_return;
    // After a success the message stays empty, as login() cleared it.
    if (failure) {
        m_error = failure->message;
        m_errorCode = failure->code;
    }
    // Lowered after the error is stored, so one signal shows the error and enables the buttons
    // together.
    m_busy = false;
    Q_EMIT changed();
}

QCoro::Task<> LoginScreenState::startDemo()
{
    const QPointer<LoginScreenState> self(this);
    const auto failure = co_await failureOf(session()->startDemo());
    if (!self)
        co_return;
    // The code is dropped, because no button depends on it for the demo.
    if (failure)
        m_demoError = failure->message;
    m_demoBusy = false;
    Q_EMIT changed();
}

QCoro::Task<> LoginScreenState::retrySignIn()
{
    const QPointer<LoginScreenState> self(this);
    // Form and session can go independently of each other, so each has its own weak pointer.
    const QPointer<Session> current = session();
    co_await current->retryAutoLogin();
    if (!self)
        co_return;
    // The session keeps the result of its automatic sign-in, so the error is read from there; if
    // the session has gone, the old error stays and the flag is still lowered.
    if (current) {
        m_error = current->autoLoginErrorText();
        m_errorCode = current->autoLoginErrorCodeText();
    }
    m_retrying = false;
    Q_EMIT changed();
}
