/*
 * Declares the login form as a set of QML properties with three actions behind it. QML writes the
 * address and password and calls the actions; everything else is read-only and follows from the
 * private fields or the session. Properties that change together share a signal, so a setter must
 * send the one named in the property list or the screen keeps showing the old value.
 */
#pragma once

#include "screens/screen_state.h"

#include <QString>

#include <qcoro/qcorotask.h>

// The login screen's form: its fields, the field errors of the last sign-in attempt, the
// three actions with their busy flags and error messages, and which extra buttons show.
// Errors are "" when there is none.
class LoginScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(bool passwordShown READ passwordShown NOTIFY passwordShownChanged)
    Q_PROPERTY(QString passwordToggleIcon READ passwordToggleIcon NOTIFY passwordShownChanged)
    Q_PROPERTY(QString passwordToggleTooltip READ passwordToggleTooltip NOTIFY passwordShownChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool demoBusy READ demoBusy NOTIFY busyChanged)
    Q_PROPERTY(bool actionsEnabled READ actionsEnabled NOTIFY busyChanged)
    Q_PROPERTY(bool retrying READ retrying NOTIFY retryingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString errorCode READ errorCode NOTIFY errorChanged)
    Q_PROPERTY(bool orderButtonShown READ orderButtonShown NOTIFY errorChanged)
    Q_PROPERTY(QString orderButtonLabel READ orderButtonLabel NOTIFY errorChanged)
    Q_PROPERTY(QString demoError READ demoError NOTIFY demoErrorChanged)
    Q_PROPERTY(bool retryButtonShown READ retryButtonShown NOTIFY retryButtonShownChanged)
    Q_PROPERTY(bool demoEntryShown READ demoEntryShown NOTIFY demoEntryShownChanged)

public:
    using ScreenState::ScreenState;

    QString email() const;
    // Does not check the address; that waits for login().
    void setEmail(const QString &email);
    QString password() const;
    void setPassword(const QString &password);
    // Stays as the last attempt left it while the student types.
    QString emailError() const;
    QString passwordError() const;
    bool passwordShown() const;
    QString passwordToggleIcon() const;
    QString passwordToggleTooltip() const;
    bool busy() const;
    bool demoBusy() const;
    // The sign-in and demo buttons: both wait while either action runs.
    bool actionsEnabled() const;
    // Separate from the busy flags, so the form stays usable during a retry.
    bool retrying() const;
    QString error() const;
    QString errorCode() const;
    // Needs an error message as well as a code that ordering can solve.
    bool orderButtonShown() const;
    QString orderButtonLabel() const;
    // Kept apart from error, so a failed demo start brings up no order or retry button.
    QString demoError() const;
    bool retryButtonShown() const;
    // Only while no address is remembered, so a returning account holder is not steered to it.
    bool demoEntryShown() const;

    // Changes how the password is shown, not its text.
    Q_INVOKABLE void togglePassword();
    // Does nothing while either button's action runs or without a session; with invalid fields it
    // stops at the field errors.
    Q_INVOKABLE void login();
    Q_INVOKABLE void demo();
    // Tries the session's automatic sign-in again, without using the typed fields.
    Q_INVOKABLE void retryAutoLogin();

Q_SIGNALS:
    void emailChanged();
    void passwordChanged();
    // Covers both field errors, which are always set together.
    void fieldErrorsChanged();
    void passwordShownChanged();
    void busyChanged();
    void retryingChanged();
    void errorChanged();
    void demoErrorChanged();
    // Sent on a changed error and on a changed remembered address.
    void retryButtonShownChanged();
    void demoEntryShownChanged();

protected:
    // Overwrites the address and the error with those of the session.
    void attach(Session &session) override;

private:
    // Sets both field errors and tells whether both are empty; the caller sends the signal.
    bool _validate();
    void _setBusy(bool busy);
    void _setDemoBusy(bool busy);
    void _setRetrying(bool retrying);
    // The two belong together: the message is for the student, the code decides which button goes
    // with it.
    void _setError(const QString &message, const QString &code);
    void _setDemoError(const QString &message);
    // Expects the checks of login() to be done, a session among them.
    QCoro::Task<> _signIn(QString email, QString password);
    QCoro::Task<> _startDemo();
    QCoro::Task<> _retrySignIn();

    QString _email;
    QString _password;
    QString _emailError;
    QString _passwordError;
    bool _passwordShown = false;
    bool _busy = false;
    bool _demoBusy = false;
    bool _retrying = false;
    // Shared by the sign-in and the automatic retry; the later result replaces the earlier.
    QString _error;
    QString _errorCode;
    QString _demoError;
};
