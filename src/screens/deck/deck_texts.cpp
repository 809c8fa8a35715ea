/*
 * Puts the deck's counts and dates into Dutch sentences, with CommonTexts choosing the word for
 * "question" by the count.
 */
#include "screens/deck/deck_texts.h"

#include "screens/common_texts.h"

QString DeckTexts::heading(const QString &productName)
{
    return tr("Herhalen · %1").arg(productName);
}

QString DeckTexts::dueNow(int count)
{
    return tr("%1 %2 klaar om te herhalen").arg(count).arg(CommonTexts::questionWord(count));
}

QString DeckTexts::laterToday(int count)
{
    return count > 0 ? tr("nog %1 later vandaag").arg(count) : QString();
}

QString DeckTexts::start()
{
    return tr("Herhaal nu");
}

// What is due now goes before any later moment, and `due.next` is read only once it is known to be
// there.
QString DeckTexts::next(const DueCounts &due, const QDateTime &now)
{
    if (due.now > 0)
        return dueNow(due.now);
    if (!due.next)
        return tr("Er staan geen vragen meer in je herhaling.");
    const QString questions = CommonTexts::questionWord(due.onNextDay);
    // Counts calendar days in local time, not periods of 24 hours: at 23:00, something due at
    // 08:00 the next morning is 1 day away and reads "Morgen".
    const qint64 days = now.date().daysTo(due.next->toLocalTime().date());
    // Also takes in a moment that has just passed, which would give 0 or less.
    if (days <= 0)
        return tr("Later vandaag weer %1 %2").arg(due.onNextDay).arg(questions);
    if (days == 1)
        return tr("Morgen weer %1 %2").arg(due.onNextDay).arg(questions);
    return tr("Over %1 dagen weer %2 %3").arg(days).arg(due.onNextDay).arg(questions);
}

QString DeckTexts::roundScore(int right, int total)
{
    return tr("Klaar! %1 van de %2 goed.").arg(right).arg(total);
}

QString DeckTexts::unavailable()
{
    return tr("Deze vraag is niet meer beschikbaar.");
}

QString DeckTexts::numbers(const DeckNumbers &numbers)
{
    return tr("%1 %2 in je herhaling, %3 beheerst")
        .arg(numbers.cards)
        .arg(CommonTexts::questionWord(numbers.cards))
        .arg(numbers.mastered);
}
