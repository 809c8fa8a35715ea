/*
 * Derives the title, button labels and grid legend of a quiz from its one stored Kind. The
 * factories fix that Kind, of() from a started test and redo() without one. The labels then turn
 * on handsIn(), the legend on showsVerdicts().
 */
#include "screens/quiz/quiz_kind.h"

QuizKind::QuizKind(Kind kind)
    : _kind(kind)
{
}

QuizKind QuizKind::of(const StartedTest &test)
{
    return QuizKind(test.isExam() ? Kind::Exam : Kind::Exercise);
}

QuizKind QuizKind::redo()
{
    return QuizKind(Kind::Redo);
}

QString QuizKind::title() const
{
    switch (_kind) {
    case Kind::Exercise:
        return QStringLiteral("Oefening");
    case Kind::Exam:
        return QStringLiteral("Proefexamen");
    case Kind::Redo:
        break;
    }
    return QStringLiteral("Foute vragen oefenen");
}

QString QuizKind::finishLabel() const
{
    return handsIn() ? QStringLiteral("Afronden") : QStringLiteral("Klaar");
}

QString QuizKind::overviewFinishLabel() const
{
    return handsIn() ? QStringLiteral("Ronde afronden") : QStringLiteral("Klaar");
}

QList<QuizKind::LegendEntry> QuizKind::legend() const
{
    using Look = QuizRun::CellLook;
    QList<LegendEntry> entries { { Look::Current, QStringLiteral("Huidige") } };
    // An exam gets three entries, as its cells show no verdict; an exercise or redo gets four,
    // with Right and Wrong in place of Answered.
    if (showsVerdicts())
        entries << LegendEntry { Look::Right, QStringLiteral("Goed") }
                << LegendEntry { Look::Wrong, QStringLiteral("Fout") };
    else
        entries << LegendEntry { Look::Answered, QStringLiteral("Beantwoord") };
    entries << LegendEntry { Look::Unanswered, QStringLiteral("Nog te doen") };
    return entries;
}
