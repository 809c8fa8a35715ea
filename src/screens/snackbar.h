#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The snack bars waiting to be shown, one at a time in the order they were asked for. State
// objects reach the application's one through SessionScope and call show(text);
// SnackBarHost shows `text` and calls dismiss() when its display time has passed or the
// student closes it.
class Snackbar : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The text on screen now, "" while no snack bar is shown.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // The standard display time in milliseconds.
    Q_PROPERTY(int duration READ duration CONSTANT)

public:
    using QObject::QObject;

    QString text() const;
    int duration() const;

    Q_INVOKABLE void show(const QString &text);
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void textChanged();

private:
    void _setText(const QString &text);

    QString _text;
    QQueue<QString> _waiting;
};
