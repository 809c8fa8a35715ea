#pragma once

#include <QCoreApplication>
#include <QString>

// The texts more than one screen shows, written once so that the catalog holds each once.
class CommonTexts
{
    Q_DECLARE_TR_FUNCTIONS(CommonTexts)

public:
    static QString cancel();
    static QString stop();
    static QString throwAway();
    static QString signOut();
    static QString signOutQuestion();
    static QString done();
    static QString exercise();
    static QString exam();
    static QString right();
    static QString wrong();
    // Appended to a spoken name: ", goed" and ", fout".
    static QString spokenRight();
    static QString spokenWrong();
    // "Bestel " before the brand's title.
    static QString orderPrefix();
    // "vraag" for one, "vragen" for more.
    static QString questionWord(qint64 count);
    // "voldoende" or "onvoldoende", spoken after a score.
    static QString passVerdict(bool passed);
    // "{answered} van {total} beantwoord".
    static QString answeredOf(qint64 answered, qint64 total);
    // "{correct} van de {total} goed".
    static QString correctOf(qint64 correct, qint64 total);
};
