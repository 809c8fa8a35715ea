/*
 * Looks up shared Dutch interface texts through tr(), so each call returns the translation
 * installed at that moment. The functions keep no state; those with parameters choose between
 * whole texts or fill in numbers.
 */
#include "screens/common_texts.h"

QString CommonTexts::cancel()
{
    return tr("Annuleren");
}
QString CommonTexts::stop()
{
    return tr("Stoppen");
}
QString CommonTexts::throwAway()
{
    return tr("Weggooien");
}
QString CommonTexts::signOut()
{
    return tr("Uitloggen");
}
QString CommonTexts::signOutQuestion()
{
    return tr("Uitloggen?");
}
QString CommonTexts::done()
{
    return tr("Klaar");
}
QString CommonTexts::exercise()
{
    return tr("Oefening");
}
QString CommonTexts::exam()
{
    return tr("Proefexamen");
}
QString CommonTexts::right()
{
    return tr("Goed");
}
QString CommonTexts::wrong()
{
    return tr("Fout");
}

QString CommonTexts::unanswered()
{
    return tr("Niet beantwoord");
}
QString CommonTexts::practise()
{
    return tr("Oefenen");
}
QString CommonTexts::examShort()
{
    return tr("Examen");
}
QString CommonTexts::remove()
{
    return tr("Verwijderen");
}
QString CommonTexts::back()
{
    return tr("Terug");
}
QString CommonTexts::resume()
{
    return tr("Verder");
}
QString CommonTexts::handIn()
{
    return tr("Inleveren");
}
QString CommonTexts::tryAgain()
{
    return tr("Opnieuw proberen");
}
QString CommonTexts::scores()
{
    return tr("Scores");
}
QString CommonTexts::answers()
{
    return tr("Antwoorden");
}
QString CommonTexts::allQuestions()
{
    return tr("Alle vragen");
}
QString CommonTexts::answered()
{
    return tr("Beantwoord");
}

QString CommonTexts::marked()
{
    return tr("Gemarkeerd");
}

// Starts with a comma and a space so that it can be appended directly to a name.
QString CommonTexts::spokenRight()
{
    return tr(", goed");
}
QString CommonTexts::spokenWrong()
{
    return tr(", fout");
}
// The trailing space is part of the text; a translation has to keep it.
QString CommonTexts::orderPrefix()
{
    return tr("Bestel ");
}

// Numbered places let a translation change the order: 3 and 10 give "3 van 10 beantwoord".
QString CommonTexts::answeredOf(qint64 answered, qint64 total)
{
    return tr("%1 van %2 beantwoord").arg(answered).arg(total);
}

QString CommonTexts::correctOf(qint64 correct, qint64 total)
{
    return tr("%1 van de %2 goed").arg(correct).arg(total);
}

// Zero takes the plural too, as does every count other than 1.
QString CommonTexts::questionWord(qint64 count)
{
    return count == 1 ? tr("vraag") : tr("vragen");
}

// Kept apart from passLabel() so that each capitalisation has its own translation.
QString CommonTexts::passVerdict(bool passed)
{
    return passed ? tr("voldoende") : tr("onvoldoende");
}

QString CommonTexts::passLabel(bool passed)
{
    return passed ? tr("Voldoende") : tr("Onvoldoende");
}
