/*
 * Puts a yes-or-no question before a hand-in with unanswered questions, and otherwise calls the
 * hand-in directly.
 */
#include "screens/quiz/hand_in_check.h"

#include "screens/common_texts.h"
#include "screens/confirmation_prompt.h"

#include <QCoreApplication>

namespace {

// Translated when asked, not when the program starts.
Confirmation unansweredQuestions(int unanswered)
{
    // With 3 unanswered, %1 becomes 3 and %2 the word that questionWord() gives for 3.
    return { QCoreApplication::translate("HandInCheck", "Wacht!"),
        QCoreApplication::translate(
            "HandInCheck", "Je hebt %1 %2 nog niet beantwoord. Wil je toch je resultaat zien?")
            .arg(unanswered)
            .arg(CommonTexts::questionWord(unanswered)),
        QCoreApplication::translate("HandInCheck", "Nee, verder"),
        QCoreApplication::translate("HandInCheck", "Ja, afronden") };
}

} // namespace

void checkBeforeHandIn(ConfirmationPrompt &prompt, int unanswered, std::function<void()> handIn)
{
    if (unanswered == 0) {
        handIn();
        return;
    }
    // The callback takes the hand-in along, as the answer may come after this function has
    // returned. On no, nothing is called.
    prompt.ask(unansweredQuestions(unanswered), [handIn = std::move(handIn)](bool yes) {
        if (yes)
            handIn();
    });
}
