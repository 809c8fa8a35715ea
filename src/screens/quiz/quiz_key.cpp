/*
 * Looks a key up under the quiz page of the key table and turns the action found into the quiz's
 * own.
 */
#include "screens/quiz/quiz_key.h"

#include "screens/key_table.h"

namespace {

std::optional<QuizKey::Action> quizAction(keys::Action action)
{
    switch (action) {
    case keys::Action::Previous:
        return QuizKey::Action::Previous;
    case keys::Action::Next:
        return QuizKey::Action::Next;
    case keys::Action::First:
        return QuizKey::Action::First;
    case keys::Action::Last:
        return QuizKey::Action::Last;
    case keys::Action::NextOrFinish:
        return QuizKey::Action::NextOrFinish;
    case keys::Action::Leave:
        return QuizKey::Action::Leave;
    case keys::Action::Choose:
        return QuizKey::Action::Choose;
    case keys::Action::Mark:
        return QuizKey::Action::Mark;
    // An action without a case here does nothing on the quiz, even when the key table has a key
    // for it. The default also keeps the compiler from warning about a missing case.
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QuizKey> QuizKey::of(int key)
{
    const std::optional<keys::Pressed> pressed = keys::find(keys::Page::Quiz, key);
    if (!pressed)
        return std::nullopt;
    const std::optional<Action> action = quizAction(pressed->action);
    if (!action)
        return std::nullopt;
    // The table's position is taken over for Choose alone; for the other actions it stays 0.
    return QuizKey { *action, *action == Action::Choose ? pressed->position : 0 };
}
