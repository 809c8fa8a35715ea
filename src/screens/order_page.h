#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Snackbar;

// Opens the brand's shop page in the desktop's browser. When the browser cannot be opened
// (the opener answers no, or fails with an error) it shows the address in the snack bar, so
// callers only call open().
class OrderPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application's one opener comes with SessionScope.")

public:
    // Hands a URL to the browser and answers whether it could.
    using Opener = std::function<bool(const QUrl &)>;

    explicit OrderPage(Snackbar *snackbar, QObject *parent = nullptr);
    OrderPage(Opener opener, Snackbar *snackbar, QObject *parent = nullptr);

    Q_INVOKABLE void open();

    // "Kon de website niet openen. Ga naar {orderUrl}".
    static QString failureText();

private:
    bool _tryOpen(const QUrl &url) const;

    Opener _opener;
    Snackbar *_snackbar;
};
