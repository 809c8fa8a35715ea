#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Opens the brand's shop page in the desktop's browser. When the browser cannot be opened
// (the opener answers no, or fails with an error) it emits openFailed with the text for the
// snack bar; SnackBarHost forwards that to Snackbar, so callers only call open().
class OrderPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Hands a URL to the browser and answers whether it could.
    using Opener = std::function<bool(const QUrl &)>;

    explicit OrderPage(QObject *parent = nullptr);
    explicit OrderPage(Opener opener, QObject *parent = nullptr);

    Q_INVOKABLE void open();

    // "Kon de website niet openen. Ga naar {orderUrl}".
    static QString failureText();

Q_SIGNALS:
    void openFailed(const QString &message);

private:
    bool _tryOpen(const QUrl &url) const;

    Opener _opener;
};
