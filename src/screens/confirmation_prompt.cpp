/*
 * Holds one question at a time with its callbacks. ask() replaces whatever was there without
 * calling the earlier callbacks, and withdraw() closes without an answer.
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

void ConfirmationPrompt::ask(
    const Confirmation &confirmation, Answered answered, std::function<void()> alternative)
{
    _showing = true;
    _confirmation = confirmation;
    _answered = std::move(answered);
    _alternative = std::move(alternative);
    Q_EMIT changed();
}

void ConfirmationPrompt::withdraw()
{
    if (!_showing)
        return;
    _showing = false;
    _answered = nullptr;
    _alternative = nullptr;
    Q_EMIT changed();
}

void ConfirmationPrompt::answer(bool yes)
{
    if (!_showing)
        return;
    // Taken out first because withdraw() clears it. Calling it after the prompt has closed lets
    // the callback ask() a new question without having it withdrawn.
    const Answered answered = std::exchange(_answered, nullptr);
    withdraw();
    if (answered)
        answered(yes);
}

void ConfirmationPrompt::answerAlternative()
{
    if (!_showing)
        return;
    const std::function<void()> alternative = std::exchange(_alternative, nullptr);
    withdraw();
    if (alternative)
        alternative();
}
