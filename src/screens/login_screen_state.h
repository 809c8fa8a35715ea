#pragma once

#include "screens/session_bound_state.h"

#include <QString>

#include <qcoro/qcorotask.h>

// The login screen's form: its fields, the field errors of the last sign-in attempt, the
// three actions with their busy flags and error messages, and which extra buttons show.
// Errors are "" when there is none.
class LoginScreenState : public SessionBoundState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY changed)
    Q_PROPERTY(bool passwordShown READ passwordShown NOTIFY changed)
    Q_PROPERTY(QString passwordToggleIcon READ passwordToggleIcon NOTIFY changed)
    Q_PROPERTY(QString passwordToggleTooltip READ passwordToggleTooltip NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool demoBusy READ demoBusy NOTIFY changed)
    Q_PROPERTY(bool retrying READ retrying NOTIFY changed)
    Q_PROPERTY(bool actionsEnabled READ actionsEnabled NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString errorCode READ errorCode NOTIFY changed)
    Q_PROPERTY(QString demoError READ demoError NOTIFY changed)
    Q_PROPERTY(bool orderButtonShown READ orderButtonShown NOTIFY changed)
    Q_PROPERTY(QString orderButtonLabel READ orderButtonLabel NOTIFY changed)
    Q_PROPERTY(bool retryButtonShown READ retryButtonShown NOTIFY changed)
    Q_PROPERTY(bool demoEntryShown READ demoEntryShown NOTIFY changed)

public:
    using SessionBoundState::SessionBoundState;

    QString email() const;
    void setEmail(const QString &email);
    QString password() const;
    void setPassword(const QString &password);
    QString emailError() const;
    QString passwordError() const;
    bool passwordShown() const;
    QString passwordToggleIcon() const;
    QString passwordToggleTooltip() const;
    bool busy() const;
    bool demoBusy() const;
    bool retrying() const;
    // The sign-in and demo buttons: both wait while either action runs.
    bool actionsEnabled() const;
    QString error() const;
    QString errorCode() const;
    QString demoError() const;
    bool orderButtonShown() const;
    QString orderButtonLabel() const;
    bool retryButtonShown() const;
    // Only while no address is remembered, so a returning account holder is not steered to it.
    bool demoEntryShown() const;

    Q_INVOKABLE void togglePassword();
    Q_INVOKABLE void login();
    Q_INVOKABLE void demo();
    Q_INVOKABLE void retryAutoLogin();

Q_SIGNALS:
    void emailChanged();
    void passwordChanged();

protected:
    void adoptSession() override;
    void followSession() override;

private:
    bool validate();
    QCoro::Task<> signIn(QString email, QString password);
    QCoro::Task<> startDemo();
    QCoro::Task<> retrySignIn();

    QString m_email;
    QString m_password;
    QString m_emailError;
    QString m_passwordError;
    bool m_passwordShown = false;
    bool m_busy = false;
    bool m_demoBusy = false;
    bool m_retrying = false;
    QString m_error;
    QString m_errorCode;
    QString m_demoError;
};
