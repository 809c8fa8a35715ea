/*
 * Runs the sign-in form: it checks the input, starts a sign-in, a demo or a renewed automatic
 * sign-in, and keeps the busy flags and messages the page shows. Each action is a guarded entry
 * method that detaches a coroutine, which passes its busy setter to runOperation() and stores a
 * failure when the wait is over. Sign-in and retry share one message and code, from which the
 * order and retry buttons follow; the demo has a message of its own. Changes to the fields are
 * wrapped in a PropertySnapshot, made before the write and announced after it.
 */
#include "screens/login/login_screen_state.h"
#include "screens/common_texts.h"

#include "async/detach.h"
#include "brand/brand.h"
#include "state/property_snapshot.h"
#include "state/session.h"

#include <QPointer>

namespace {

bool isOrderCode(const QString &code)
{
    return code == u"no_products" || code == u"no_account_for_site" || code == u"expired";
}

} // namespace

QString LoginScreenState::email() const
{
    return _email;
}

// Typing leaves the field errors as they are; only the next _validate() changes them.
void LoginScreenState::setEmail(const QString &email)
{
    const PropertySnapshot before(this);
    _email = email;
    before.announce();
}

QString LoginScreenState::password() const
{
    return _password;
}

void LoginScreenState::setPassword(const QString &password)
{
    const PropertySnapshot before(this);
    _password = password;
    before.announce();
}

QString LoginScreenState::emailError() const
{
    return _emailError;
}

QString LoginScreenState::passwordError() const
{
    return _passwordError;
}

bool LoginScreenState::passwordShown() const
{
    return _passwordShown;
}

// Icon and tooltip tell what a press will do, not the present state: a visible password gets the
// icon and text for hiding it.
QString LoginScreenState::passwordToggleIcon() const
{
    return _passwordShown ? QStringLiteral("visibility_off") : QStringLiteral("visibility");
}

QString LoginScreenState::passwordToggleTooltip() const
{
    return _passwordShown ? tr("Verberg wachtwoord") : tr("Toon wachtwoord");
}

bool LoginScreenState::busy() const
{
    return _busy;
}

bool LoginScreenState::demoBusy() const
{
    return _demoBusy;
}

bool LoginScreenState::actionsEnabled() const
{
    return !_busy && !_demoBusy;
}

bool LoginScreenState::retrying() const
{
    return _retrying;
}

QString LoginScreenState::error() const
{
    return _error;
}

QString LoginScreenState::errorCode() const
{
    return _errorCode;
}

bool LoginScreenState::orderButtonShown() const
{
    return !_error.isEmpty() && isOrderCode(_errorCode);
}

QString LoginScreenState::orderButtonLabel() const
{
    if (_errorCode == u"expired")
        return tr("Verlengen of opnieuw bestellen");
    return CommonTexts::orderPrefix() + Brand::current().appTitle;
}

QString LoginScreenState::demoError() const
{
    return _demoError;
}

// Needs a remembered address as well as a network failure. As "network" is not an order code, this
// button and the order button never show together.
bool LoginScreenState::retryButtonShown() const
{
    return !_error.isEmpty() && _errorCode == u"network" && session()
        && session()->rememberedEmail().has_value();
}

bool LoginScreenState::demoEntryShown() const
{
    return session() && !session()->rememberedEmail().has_value();
}

void LoginScreenState::togglePassword()
{
    const PropertySnapshot before(this);
    _passwordShown = !_passwordShown;
    before.announce();
}

void LoginScreenState::login()
{
    if (!actionsEnabled() || !session())
        return;
    const PropertySnapshot before(this);
    const bool valid = _validate();
    // Announced before the early return, so that the field errors also reach the page when the
    // form is refused. A refused form leaves the earlier sign-in and demo messages standing.
    before.announce();
    if (!valid)
        return;
    _setError(QString(), QString());
    _setDemoError(QString());
    // The address loses its surrounding spaces here, while the password goes out exactly as typed,
    // since spaces may be part of it.
    detach(_signIn(_email.trimmed(), _password));
}

void LoginScreenState::demo()
{
    if (!actionsEnabled() || !session())
        return;
    _setError(QString(), QString());
    _setDemoError(QString());
    detach(_startDemo());
}

void LoginScreenState::retryAutoLogin()
{
    if (_retrying || !session())
        return;
    detach(_retrySignIn());
}

void LoginScreenState::attach(Session &session)
{
    setEmail(session.rememberedEmailText());
    _setError(session.autoLoginErrorText(), session.autoLoginErrorCodeText());
    // Both buttons depend on the session's remembered address, which can change without any setter
    // of this class running, so the session's signal is passed on for each of them.
    connect(&session, &Session::rememberedEmailChanged, this,
        &LoginScreenState::retryButtonShownChanged);
    connect(
        &session, &Session::rememberedEmailChanged, this, &LoginScreenState::demoEntryShownChanged);
}

// Both fields are checked every time, so two mistakes show at once. The address only needs an "@"
// somewhere, and a password of just spaces counts as filled in.
bool LoginScreenState::_validate()
{
    _emailError = _email.contains(u'@') ? QString() : tr("Vul je e-mailadres in");
    _passwordError = _password.isEmpty() ? tr("Vul je wachtwoord in") : QString();
    return _emailError.isEmpty() && _passwordError.isEmpty();
}

void LoginScreenState::_setBusy(bool busy)
{
    const PropertySnapshot before(this);
    _busy = busy;
    before.announce();
}

void LoginScreenState::_setDemoBusy(bool busy)
{
    const PropertySnapshot before(this);
    _demoBusy = busy;
    before.announce();
}

void LoginScreenState::_setRetrying(bool retrying)
{
    const PropertySnapshot before(this);
    _retrying = retrying;
    before.announce();
}

void LoginScreenState::_setError(const QString &message, const QString &code)
{
    const PropertySnapshot before(this);
    _error = message;
    _errorCode = code;
    before.announce();
}

void LoginScreenState::_setDemoError(const QString &message)
{
    const PropertySnapshot before(this);
    _demoError = message;
    before.announce();
}

// The texts are taken by value because the coroutine can outlast the call that started it;
// references could dangle once it is suspended.
QCoro::Task<> LoginScreenState::_signIn(QString email, QString password)
{
    const auto outcome = co_await runOperation(
        this, &LoginScreenState::_setBusy, session()->login(email, password));
    if (outcome && outcome->failed())
        _setError(outcome->failure->message, outcome->failure->code);
}

QCoro::Task<> LoginScreenState::_startDemo()
{
    const auto outcome
        = co_await runOperation(this, &LoginScreenState::_setDemoBusy, session()->startDemo());
    if (outcome && outcome->failed())
        _setDemoError(outcome->failure->message);
}

QCoro::Task<> LoginScreenState::_retrySignIn()
{
    // The session may be gone when the wait ends, so it is held weakly and tested again before its
    // error is read. The first use needs no test, as retryAutoLogin() has just made sure there is
    // a session.
    const QPointer<Session> current = session();
    const auto outcome
        = co_await runOperation(this, &LoginScreenState::_setRetrying, current->retryAutoLogin());
    if (outcome && current)
        _setError(current->autoLoginErrorText(), current->autoLoginErrorCodeText());
}
