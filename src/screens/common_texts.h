#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts more than one screen or view shows, written once so that the catalog holds each
// once. C++ calls the functions; QML reads the same texts as the singleton's properties.
class CommonTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString exam READ exam CONSTANT)
    Q_PROPERTY(QString right READ right CONSTANT)
    Q_PROPERTY(QString wrong READ wrong CONSTANT)
    Q_PROPERTY(QString unanswered READ unanswered CONSTANT)
    Q_PROPERTY(QString throwAway READ throwAway CONSTANT)
    Q_PROPERTY(QString practise READ practise CONSTANT)
    Q_PROPERTY(QString examShort READ examShort CONSTANT)
    Q_PROPERTY(QString remove READ remove CONSTANT)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString resume READ resume CONSTANT)
    Q_PROPERTY(QString handIn READ handIn CONSTANT)
    Q_PROPERTY(QString tryAgain READ tryAgain CONSTANT)
    Q_PROPERTY(QString scores READ scores CONSTANT)
    Q_PROPERTY(QString answers READ answers CONSTANT)
    Q_PROPERTY(QString allQuestions READ allQuestions CONSTANT)
    Q_PROPERTY(QString answered READ answered CONSTANT)
    Q_PROPERTY(QString marked READ marked CONSTANT)

public:
    using QObject::QObject;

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
    // "Niet beantwoord".
    static QString unanswered();
    // "Oefenen", the action; exercise() is the noun.
    static QString practise();
    // "Examen", the short label; exam() is "Proefexamen".
    static QString examShort();
    static QString remove();
    static QString back();
    static QString resume();
    static QString handIn();
    static QString tryAgain();
    static QString scores();
    static QString answers();
    static QString allQuestions();
    // "Beantwoord", "Gemarkeerd": what a question is (unanswered() is the third).
    static QString answered();
    static QString marked();
    // Appended to a spoken name: ", goed" and ", fout".
    static QString spokenRight();
    static QString spokenWrong();
    // "Bestel " before the brand's title.
    static QString orderPrefix();
    // "vraag" for one, "vragen" for more.
    static QString questionWord(qint64 count);
    // "voldoende" or "onvoldoende", spoken after a score.
    static QString passVerdict(bool passed);
    // "Voldoende" or "Onvoldoende", as a label.
    static QString passLabel(bool passed);
    // "{answered} van {total} beantwoord".
    static QString answeredOf(qint64 answered, qint64 total);
    // "{correct} van de {total} goed".
    static QString correctOf(qint64 correct, qint64 total);
};
