#pragma once

#include <QObject>
#include <QString>

// A question to the student with a safe answer and one that goes on: "Stoppen?" with
// "Doorgaan" and "Stoppen". A destructive one shows its confirm button in red. A third answer,
// where there is one, throws something away and shows in red: "Later verder?" with
// "Annuleren", "Weggooien" and "Bewaren".
struct Confirmation
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    // "" when the only answer is the confirm button.
    Q_PROPERTY(QString cancelText MEMBER cancelText)
    Q_PROPERTY(QString confirmText MEMBER confirmText)
    Q_PROPERTY(bool destructive MEMBER destructive)
    // "" when there is no third answer.
    Q_PROPERTY(QString alternativeText MEMBER alternativeText)

public:
    QString title;
    QString text;
    QString cancelText;
    QString confirmText;
    bool destructive = false;
    QString alternativeText;

    bool operator==(const Confirmation &) const = default;
};
