/*
 * Signs users in by stored token, stored password, typed password or demo, and keeps the user,
 * products and messages that views read. A sign-in takes a turn, asks the service and goes through
 * _apply(), which claims the turn, stores the token, sets the user and announces; resuming a
 * stored token takes no turn and goes by the token instead. Sign-outs claim a turn at once, so
 * answers to earlier sign-ins come too late. The session may be destroyed or signed out during a
 * wait, so a QPointer, and where it matters the turn, is checked before members are touched again.
 */
#include "state/session.h"

#include "api/api_client.h"
#include "api/api_exception.h"
#include "api/user_message.h"
#include "async/detach.h"
#include "brand/brand.h"

#include <QPointer>
#include <QSet>

#include <utility>

namespace {

using SignInEntry = SignInStore::Entry;

// These two codes decide what a failed automatic sign-in costs: the first removes the stored
// password, the second leaves the session standing.
const QString invalidCredentials = QStringLiteral("invalid_credentials");
const QString network = QStringLiteral("network");

} // namespace

// _signIn is built on the store that _store owns, and _announced reads the properties through the
// getters, so the members' order of declaration matters.
Session::Session(std::unique_ptr<CredentialStore> store, QString baseUrl, QObject *parent)
    : QObject(parent)
    , _store(std::move(store))
    , _signIn(*_store)
    , _api(new ApiClient(
          std::move(baseUrl), Brand::current().siteCode, nullptr, std::chrono::seconds(30), this))
    , _announced(this)
{
    // Gives true once a new token is in place; a lost connection comes out as an exception,
    // anything else as false.
    _api->onUnauthorized = [this] { return _reauthenticate(); };
}

Session::~Session() = default;

CredentialStore &Session::credentialStore() const
{
    return *_store;
}

ApiClient *Session::api() const
{
    return _api;
}

bool Session::restoring() const
{
    return _restoring;
}

bool Session::isDemo() const
{
    return _isDemo;
}

bool Session::signedIn() const
{
    return _user.has_value();
}

const std::optional<AppUser> &Session::user() const
{
    return _user;
}

const QList<Product> &Session::products() const
{
    return _products;
}

std::optional<QString> Session::rememberedEmail() const
{
    return _rememberedEmail;
}

std::optional<QString> Session::autoLoginError() const
{
    return _autoLoginError;
}

std::optional<QString> Session::autoLoginErrorCode() const
{
    return _autoLoginErrorCode;
}

const std::optional<SiteInfo> &Session::site() const
{
    return _site;
}

QList<qint64> Session::siteIds() const
{
    QList<qint64> ids;
    for (const Product &product : _products) {
        if (!ids.contains(product.siteId))
            ids.append(product.siteId);
    }
    return ids;
}

ResultDetails &Session::resultDetails()
{
    return _resultDetails;
}

QString Session::displayName() const
{
    return _user ? _user->displayName() : QString();
}

QString Session::rememberedEmailText() const
{
    return _rememberedEmail.value_or(QString());
}

QString Session::autoLoginErrorText() const
{
    return _autoLoginError.value_or(QString());
}

QString Session::autoLoginErrorCodeText() const
{
    return _autoLoginErrorCode.value_or(QString());
}

QString Session::heroImageUrl() const
{
    return _site ? _site->heroImageUrl.value_or(QString()) : QString();
}

QCoro::Task<> Session::restore()
{
    const QPointer<Session> self(this);
    detach(_loadSite());
    // Both reads go out at once; what they change still happens in this order.
    QCoro::Task<std::optional<QString>> readingEmail = _signIn.read(SignInEntry::Email);
    QCoro::Task<std::optional<QString>> readingToken = _signIn.read(SignInEntry::Token);
    const std::optional<QString> email = co_await readingEmail;
    if (!self)
        co_return;
    _rememberedEmail = email;
    const std::optional<QString> token = co_await readingToken;
    if (!self)
        co_return;
    if (token)
        co_await _resumeWithToken(*token);
    if (!self)
        co_return;
    // The stored password is tried only when the token gave no user.
    if (!_user)
        co_await _autoLogin();
    if (!self)
        co_return;
    // Cleared once both ways have been tried; an earlier announcement, such as that of the site,
    // still shows restoring as true.
    _restoring = false;
    _announce();
}

QCoro::Task<> Session::_resumeWithToken(QString token)
{
    const QPointer<Session> self(this);
    _api->setAccessToken(token);
    std::optional<MeResponse> me;
    try {
        me = co_await _api->me();
    } catch (const std::exception &) {
        // Whatever went wrong, also a malformed answer, the automatic sign-in comes next.
    }
    // No token any more means a sign-out happened meanwhile; the late answer must not undo it.
    if (!self || !me || !_api->accessToken())
        co_return;
    // Set without announcing: restore() does that at its end.
    _set(me->user, me->products, me->isDemo);
    if (!_isDemo)
        detach(_refreshInBackground());
}

QCoro::Task<> Session::login(QString email, QString password)
{
    const QPointer<Session> self(this);
    const quint64 turn = _beginTurn();
    // A failure leaves through here to the caller before anything has changed: the user, the
    // remembered e-mail and an earlier error stay, and the turn was counted but never claimed.
    const TokenResponse response = co_await _api->login(email, password);
    if (!self || !_isCurrent(turn))
        co_return;
    co_await _remember(email, password);
    if (!self || !_isCurrent(turn))
        co_return;
    _autoLoginError.reset();
    _autoLoginErrorCode.reset();
    co_await _apply(response, turn);
}

QCoro::Task<> Session::startDemo()
{
    const QPointer<Session> self(this);
    const quint64 turn = _beginTurn();
    // The demo's token will replace the stored one, while the e-mail and password entries stay.
    // The turn needs no check here, as _apply() begins with it.
    const TokenResponse response = co_await _api->demo();
    if (self)
        co_await _apply(response, turn);
}

QCoro::Task<bool> Session::retryAutoLogin()
{
    const QPointer<Session> self(this);
    const bool signedIn = co_await _autoLogin();
    if (self)
        _announce();
    co_return signedIn;
}

QCoro::Task<> Session::logout()
{
    const QPointer<Session> self(this);
    // From here on, no sign-in that is still on its way may take hold.
    _heldTurn = _beginTurn();
    // The password goes first, so that an automatic sign-in started from now on finds none to use.
    co_await _signIn.remove(SignInEntry::Password);
    if (!self)
        co_return;
    // Asked before _signOut(), which clears _isDemo. Leaving a demo keeps the e-mail address
    // remembered from an account.
    if (!_isDemo) {
        co_await _signIn.remove(SignInEntry::Email);
        if (!self)
            co_return;
        _rememberedEmail.reset();
    }
    co_await _signOut();
}

QCoro::Task<bool> Session::_autoLogin()
{
    co_return co_await _signInAgain() == Renewal::Renewed;
}

QCoro::Task<Session::Renewal> Session::_signInAgain()
{
    const QPointer<Session> self(this);
    const quint64 turn = _beginTurn();
    QCoro::Task<std::optional<QString>> readingEmail = _signIn.read(SignInEntry::Email);
    QCoro::Task<std::optional<QString>> readingPassword = _signIn.read(SignInEntry::Password);
    const std::optional<QString> email = co_await readingEmail;
    if (!self)
        co_return Renewal::Superseded;
    const std::optional<QString> password = co_await readingPassword;
    // A missing e-mail or password counts as a refusal without asking the service, so
    // _reauthenticate() then ends the session.
    if (!self || !email || !password)
        co_return Renewal::Refused;
    std::optional<TokenResponse> response;
    // The outcome is carried out of the try block because C++ allows no co_await inside a catch
    // handler, and removing the password needs one.
    std::optional<ApiException> refusal;
    std::optional<QString> malformed;
    try {
        response = co_await _api->login(*email, *password);
    } catch (const ApiException &error) {
        refusal = error;
    } catch (const std::exception &failure) {
        malformed = userMessage(failure);
    }
    // A sign-out or a newer sign-in since this one started stands; this answer changes nothing.
    if (!self || !_isCurrent(turn))
        co_return Renewal::Superseded;
    if (refusal) {
        _noteAutoLoginRefusal(*refusal);
        // A password turned down once is not sent again: the next attempt finds no entry and ends
        // as refused. After this wait only locals are read, so the session need not be checked
        // again.
        if (refusal->code() == invalidCredentials)
            co_await _signIn.remove(SignInEntry::Password);
        co_return refusal->code() == network ? Renewal::Unreachable : Renewal::Refused;
    }
    if (malformed) {
        // A malformed answer is a failed sign-in too, shown without a code.
        _autoLoginErrorCode.reset();
        _autoLoginError = malformed;
        co_return Renewal::Refused;
    }
    _autoLoginError.reset();
    _autoLoginErrorCode.reset();
    co_return co_await _apply(*response, turn) ? Renewal::Renewed : Renewal::Superseded;
}

void Session::_noteAutoLoginRefusal(const ApiException &refusal)
{
    // Only sets the fields; views learn of them with the next _announce().
    _autoLoginErrorCode = refusal.code();
    if (refusal.code() == invalidCredentials)
        _autoLoginError = tr("Je wachtwoord is gewijzigd of niet meer geldig. Log opnieuw in.");
    else
        _autoLoginError = refusal.message();
}

QCoro::Task<bool> Session::_reauthenticate()
{
    const QPointer<Session> self(this);
    // A demo is renewed as a demo, even when an account's password is still in the store.
    const Renewal renewal = _isDemo ? co_await _renewDemo() : co_await _signInAgain();
    if (!self)
        co_return false;
    switch (renewal) {
    case Renewal::Renewed:
        co_return true;
    case Renewal::Superseded:
        // The sign-out or newer sign-in that took over stands as it is.
        co_return false;
    case Renewal::Unreachable:
        // No network is no reason to end the session: its token and user stay, the request
        // fails with "network", and the next one tries again.
        throw ApiException::networkFailure();
    case Renewal::Refused:
        break;
    }
    // Reached by a refusal only. The e-mail entry stays, and so does the password unless it was
    // the reason, so retryAutoLogin() can still succeed later.
    co_await _signOut();
    co_return false;
}

QCoro::Task<Session::Renewal> Session::_renewDemo()
{
    const QPointer<Session> self(this);
    const quint64 turn = _beginTurn();
    std::optional<TokenResponse> response;
    bool unreachable = false;
    try {
        response = co_await _api->demo();
    } catch (const ApiException &error) {
        // Only a lost connection keeps the demo going; any other code leaves no response and ends
        // it.
        unreachable = error.code() == network;
    } catch (const std::exception &) {
        // A malformed answer ends the demo like a refusal.
    }
    if (!self || !_isCurrent(turn))
        co_return Renewal::Superseded;
    if (!response)
        co_return unreachable ? Renewal::Unreachable : Renewal::Refused;
    co_return co_await _apply(*response, turn) ? Renewal::Renewed : Renewal::Superseded;
}

QCoro::Task<bool> Session::_apply(TokenResponse response, quint64 turn)
{
    const QPointer<Session> self(this);
    if (!_isCurrent(turn))
        co_return false;
    // Claimed before the wait, so that an older sign-in answering meanwhile is dropped. A newer
    // turn can still take over, which the check after the wait notices.
    _heldTurn = turn;
    co_await _storeToken(response.accessToken);
    // A sign-out while the token was being stored wins.
    if (!self || !_isCurrent(turn))
        co_return false;
    _set(response.user, response.products, response.isDemo);
    _announce();
    co_return true;
}

quint64 Session::_beginTurn()
{
    return ++_turns;
}

bool Session::_isCurrent(quint64 turn) const
{
    // If a login has turn 3 and a logout then claims turn 4, the login's answer finds 4 <= 3 false
    // and is dropped. If turn 3 is claimed first, a sign-in with turn 4 finds 3 <= 4 true and
    // replaces it. Turns start at 1 and the held one at 0, so the first sign-in is current.
    return _heldTurn <= turn;
}

void Session::_set(AppUser user, const QList<Product> &products, bool isDemo)
{
    ++_userVersion;
    // Done while `user` is still whole, as it is moved from next. The same user signing in again
    // keeps the fetched details; a demo keeps none.
    _resultDetails.keepFor(isDemo ? std::nullopt : std::optional(user.userId));
    _user = std::move(user);
    _isDemo = isDemo;
    _products.clear();
    // The first of each product id stays, in order: 7, 9, 7 becomes 7, 9. The list passed in must
    // not be _products itself, which has just been emptied.
    QSet<qint64> seen;
    for (const Product &product : products) {
        if (!seen.contains(product.productId)) {
            seen.insert(product.productId);
            _products.append(product);
        }
    }
}

QCoro::Task<> Session::_storeToken(QString token)
{
    // Memory comes first, so the new token is in use before the store has answered, and also when
    // the store fails.
    _api->setAccessToken(token);
    co_await _signIn.write(SignInEntry::Token, token);
}

QCoro::Task<> Session::_remember(QString email, QString password)
{
    const QPointer<Session> self(this);
    _rememberedEmail = email;
    co_await _signIn.write(SignInEntry::Email, email);
    if (self)
        co_await _signIn.write(SignInEntry::Password, password);
}

QCoro::Task<> Session::_loadSite()
{
    const QPointer<Session> self(this);
    try {
        SiteInfo site = co_await _api->site();
        if (!self)
            co_return;
        _site = std::move(site);
        ++_siteVersion;
        _announce();
    } catch (const std::exception &) {
        // Views fall back to their defaults without site information.
    }
}

QCoro::Task<> Session::_refreshInBackground()
{
    const QPointer<Session> self(this);
    // Remembered to recognise the session afterwards: a sign-out leaves no token and a new sign-in
    // another one, and in both cases the refreshed token is dropped.
    const std::optional<QString> refreshedToken = _api->accessToken();
    try {
        const TokenResponse response = co_await _api->refresh();
        // A sign-out or new sign-in meanwhile wins over the late answer.
        if (self && _api->accessToken() == refreshedToken)
            co_await _storeToken(response.accessToken);
    } catch (const std::exception &) {
        // The session goes on with the token it has.
    }
}

QCoro::Task<> Session::_signOut()
{
    const QPointer<Session> self(this);
    _heldTurn = _beginTurn();
    // Everything in memory is cleared before the first wait, so a late answer to me() or refresh()
    // finds the token gone and changes nothing.
    _api->setAccessToken(std::nullopt);
    ++_userVersion;
    _resultDetails.keepFor(std::nullopt);
    _user.reset();
    _products.clear();
    _isDemo = false;
    co_await _signIn.remove(SignInEntry::Token);
    if (!self)
        co_return;
    // The changed properties are announced before signedOut(), so its receivers find bindings
    // already brought up to date.
    _announce();
    Q_EMIT signedOut();
}

void Session::_announce()
{
    // The next one is taken first, so that what a receiver changes goes out with the next
    // announcement.
    const PropertySnapshot last = std::exchange(_announced, PropertySnapshot(this));
    // Receivers run before this returns. The old snapshot is a local, so a receiver that causes
    // another announcement can replace _announced without disturbing this one.
    last.announce();
}

int Session::_userVersionNow() const
{
    return _userVersion;
}

int Session::_siteVersionNow() const
{
    return _siteVersion;
}

bool Session::_remembersEmail() const
{
    return _rememberedEmail.has_value();
}

bool Session::_hasAutoLoginError() const
{
    return _autoLoginError.has_value();
}

bool Session::_hasAutoLoginErrorCode() const
{
    return _autoLoginErrorCode.has_value();
}
