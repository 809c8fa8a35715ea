/*
 * Holds one confirmation together with its handler; ask() sets both, and answer() or withdraw()
 * closes it.
 */
#include "screens/confirmation_prompt.h"

bool ConfirmationPrompt::showing() const
{
    return _showing;
}

Confirmation ConfirmationPrompt::confirmation() const
{
    return _confirmation;
}

void ConfirmationPrompt::ask(const Confirmation &confirmation, Answered answered)
{
    _showing = true;
    _confirmation = confirmation;
    _answered = std::move(answered);
    Q_EMIT changed();
}

void ConfirmationPrompt::withdraw()
{
    if (!_showing)
        return;
    _showing = false;
    _answered = nullptr;
    Q_EMIT changed();
}

void ConfirmationPrompt::answer(bool yes)
{
    if (!_showing)
        return;
    // Taken out first, because withdraw() clears the member. The handler can then call ask() again
    // without replacing the function that is running.
    const Answered answered = std::exchange(_answered, nullptr);
    withdraw();
    if (answered)
        answered(yes);
}
