#pragma once

#include "api/practice_records.h"
#include "screens/quiz/quiz_run.h"

#include <QList>
#include <QString>

// What kind of run a quiz is, and all that follows from it: an exercise or a mock exam,
// handed in to the service, or a redo of wrongly answered questions or a round of the study
// deck (Herhaling), scored here.
class QuizKind
{
public:
    enum class Kind { Exercise, Exam, Redo, Round };

    struct LegendEntry
    {
        QuizRun::CellLook look;
        QString text;
        // An entry shown by an icon instead of the look's swatch.
        QString icon = {};
    };

    // The type of a round's test: made here, never by the service.
    static inline const QString roundType = QStringLiteral("herhaling");

    static QuizKind of(const StartedTest &test);
    static QuizKind redo();

    bool operator==(const QuizKind &) const = default;

    Kind kind() const { return _kind; }
    bool isExam() const { return _kind == Kind::Exam; }
    // An exam for one main subject is named after it: "Proefexamen Rekenen".
    QString title() const;
    QString finishLabel() const;
    QString overviewFinishLabel() const;
    // The looks of the grid that this kind of run shows, with their words.
    QList<LegendEntry> legend() const;
    // Each answer's verdict shows as soon as it is given.
    bool showsVerdicts() const { return _kind != Kind::Exam; }
    // Questions can be marked for later: in an exercise and a mock exam.
    bool marks() const { return handsIn(); }
    // Handed in to the service; a redo and a round are scored here.
    bool handsIn() const { return _kind == Kind::Exercise || _kind == Kind::Exam; }
    // Kept by the journal of open tests as it is taken; a redo is not.
    bool kept() const { return _kind != Kind::Redo; }

private:
    explicit QuizKind(Kind kind, QString mainSubject = {});

    Kind _kind;
    // The one main subject of every question, if there is one.
    QString _mainSubject;
};
