#pragma once

#include "screens/confirmation.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

// The one confirmation a state object has open, shown by ConfirmDialog, and what follows each
// answer. The state object asks; the dialog answers yes only from its confirm button, and no
// from the cancel button, Escape or a click beside it. Whatever the answer depends on (the id
// of a result to delete, say) stays in the handler, in C++.
class ConfirmationPrompt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A prompt comes with the state object that asks.")
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(Confirmation confirmation READ confirmation NOTIFY changed)

public:
    using Answered = std::function<void(bool yes)>;

    using QObject::QObject;

    bool showing() const;
    Confirmation confirmation() const;

    // Shows `confirmation`, replacing one that is showing without answering it; `alternative`
    // follows its third answer.
    void ask(const Confirmation &confirmation, Answered answered,
        std::function<void()> alternative = {});
    // Takes the confirmation away unanswered (the time is up, say).
    void withdraw();
    // The student's answer; the handler runs after the confirmation is gone, at most once.
    Q_INVOKABLE void answer(bool yes);
    // The third answer, as `answer` runs its handler.
    Q_INVOKABLE void answerAlternative();

Q_SIGNALS:
    void changed();

private:
    bool _showing = false;
    Confirmation _confirmation;
    Answered _answered;
    std::function<void()> _alternative;
};
