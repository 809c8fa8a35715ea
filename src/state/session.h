#pragma once

#include "api/account_records.h"
#include "state/credential_store.h"
#include "state/property_snapshot.h"
#include "state/result_details.h"
#include "state/sign_in_store.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>
#include <veltora/build_settings.h>

#include <memory>
#include <optional>

class ApiClient;
class ApiException;

// The login state of the program: token, user, products, site information and the outcome of
// the last automatic sign-in. The only owner of the sign-in's secure-store entries. Each
// announcement emits the change signals of just those properties that differ from the last
// one, so a binding re-runs only when its own input changed.
class Session : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool restoring READ restoring NOTIFY restoringChanged)
    // The user, the products and the kind of session change together.
    Q_PROPERTY(bool isDemo READ isDemo NOTIFY userChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY userChanged)
    Q_PROPERTY(QString rememberedEmail READ rememberedEmailText NOTIFY rememberedEmailChanged)
    Q_PROPERTY(QString autoLoginError READ autoLoginErrorText NOTIFY autoLoginErrorChanged)
    Q_PROPERTY(QString autoLoginErrorCode READ autoLoginErrorCodeText NOTIFY autoLoginErrorChanged)
    Q_PROPERTY(QString heroImageUrl READ heroImageUrl NOTIFY siteChanged)
    // Not for views: what the signals stand for beyond the values above, so that they are
    // announced too: a user (with new products) or site information replaced by one that reads
    // the same, and a value that is there but empty.
    Q_PROPERTY(int userVersion READ _userVersionNow NOTIFY userChanged)
    Q_PROPERTY(int siteVersion READ _siteVersionNow NOTIFY siteChanged)
    Q_PROPERTY(bool remembersEmail READ _remembersEmail NOTIFY rememberedEmailChanged)
    Q_PROPERTY(bool hasAutoLoginError READ _hasAutoLoginError NOTIFY autoLoginErrorChanged)
    Q_PROPERTY(bool hasAutoLoginErrorCode READ _hasAutoLoginErrorCode NOTIFY autoLoginErrorChanged)

public:
    explicit Session(std::unique_ptr<CredentialStore> store,
        QString baseUrl = QString::fromUtf8(veltora::build::serviceOrigin),
        QObject *parent = nullptr);
    ~Session() override;

    ApiClient *api() const;
    // The secure store the session keeps its sign-in in, which others may keep their secrets in.
    CredentialStore &credentialStore() const;
    bool restoring() const;
    bool isDemo() const;
    bool signedIn() const;
    const std::optional<AppUser> &user() const;
    const QList<Product> &products() const;
    std::optional<QString> rememberedEmail() const;
    std::optional<QString> autoLoginError() const;
    std::optional<QString> autoLoginErrorCode() const;
    const std::optional<SiteInfo> &site() const;
    // The products' site ids, first occurrence of each in order.
    QList<qint64> siteIds() const;
    // The details of handed-in tests fetched for the signed-in student so far.
    ResultDetails &resultDetails();

    // The same values as texts for QML, "" where there is none.
    QString displayName() const;
    QString rememberedEmailText() const;
    QString autoLoginErrorText() const;
    QString autoLoginErrorCodeText() const;
    QString heroImageUrl() const;

    QCoro::Task<> restore();
    QCoro::Task<> login(QString email, QString password);
    QCoro::Task<> startDemo();
    QCoro::Task<bool> retryAutoLogin();
    QCoro::Task<> logout();

Q_SIGNALS:
    void restoringChanged();
    void userChanged();
    void rememberedEmailChanged();
    void autoLoginErrorChanged();
    void siteChanged();
    // After every sign-out, the user's own and a lost session alike.
    void signedOut();

private:
    // How an automatic sign-in or a demo renewal ended.
    enum class Renewal { Renewed, Refused, Unreachable, Superseded };

    QCoro::Task<> _resumeWithToken(QString token);
    QCoro::Task<bool> _autoLogin();
    QCoro::Task<Renewal> _signInAgain();
    void _noteAutoLoginRefusal(const ApiException &refusal);
    QCoro::Task<bool> _reauthenticate();
    QCoro::Task<Renewal> _renewDemo();
    // False when a later sign-in or sign-out took hold instead.
    QCoro::Task<bool> _apply(TokenResponse response, quint64 turn);
    quint64 _beginTurn();
    bool _isCurrent(quint64 turn) const;
    void _set(AppUser user, const QList<Product> &products, bool isDemo);
    QCoro::Task<> _storeToken(QString token);
    QCoro::Task<> _remember(QString email, QString password);
    QCoro::Task<> _loadSite();
    QCoro::Task<> _refreshInBackground();
    QCoro::Task<> _signOut();
    void _announce();
    int _userVersionNow() const;
    int _siteVersionNow() const;
    bool _remembersEmail() const;
    bool _hasAutoLoginError() const;
    bool _hasAutoLoginErrorCode() const;

    std::unique_ptr<CredentialStore> _store;
    SignInStore _signIn;
    ApiClient *_api;
    bool _restoring = true;
    bool _isDemo = false;
    std::optional<AppUser> _user;
    QList<Product> _products;
    std::optional<QString> _rememberedEmail;
    std::optional<QString> _autoLoginError;
    std::optional<QString> _autoLoginErrorCode;
    std::optional<SiteInfo> _site;
    ResultDetails _resultDetails;
    // Bumped whenever the user or the site information is replaced.
    int _userVersion = 0;
    int _siteVersion = 0;

    // Sign-ins and sign-outs take turns in the order they start. A sign-in's answer counts
    // only while no later turn has taken hold, so a late answer never undoes a sign-out or
    // replaces a newer sign-in.
    quint64 _turns = 0;
    quint64 _heldTurn = 0;

    // What the last announcement told, to find what changed since. Last, so that it reads the
    // others once they are made.
    PropertySnapshot _announced;
};
