#pragma once

#include "deck/deck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// What the student reads of the study deck, wherever it shows.
class DeckTexts
{
    Q_DECLARE_TR_FUNCTIONS(DeckTexts)

public:
    // "Herhalen · Brisko Basis"
    static QString heading(const QString &productName);
    // "6 vragen klaar om te herhalen"
    static QString dueNow(int count);
    // "nog 2 later vandaag", or nothing when nothing more falls due today.
    static QString laterToday(int count);
    static QString start();
    // The next moment something falls due, seen from `now`: "Morgen weer 6 vragen".
    static QString next(const DueCounts &due, const QDateTime &now);
    // "Klaar! 4 van de 6 goed."
    static QString roundScore(int right, int total);
    static QString unavailable();
    // "12 vragen in je herhaling, 3 beheerst"
    static QString numbers(const DeckNumbers &numbers);
};
