#include "screens/quiz/quiz_kind.h"
#include "screens/common_texts.h"

#include <QCoreApplication>

QuizKind::QuizKind(Kind kind)
    : _kind(kind)
{
}

QuizKind QuizKind::of(const StartedTest &test)
{
    if (test.type == roundType)
        return QuizKind(Kind::Round);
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
        return CommonTexts::exercise();
    case Kind::Exam:
        return CommonTexts::exam();
    case Kind::Round:
        return QCoreApplication::translate("QuizKind", "Herhaling");
    case Kind::Redo:
        break;
    }
    return QCoreApplication::translate("QuizKind", "Foute vragen oefenen");
}

QString QuizKind::finishLabel() const
{
    return handsIn() ? QCoreApplication::translate("QuizKind", "Afronden") : CommonTexts::done();
}

QString QuizKind::overviewFinishLabel() const
{
    return handsIn() ? QCoreApplication::translate("QuizKind", "Ronde afronden")
                     : CommonTexts::done();
}

QList<QuizKind::LegendEntry> QuizKind::legend() const
{
    using Look = QuizRun::CellLook;
    QList<LegendEntry> entries { { Look::Current,
        QCoreApplication::translate("QuizKind", "Huidige") } };
    if (showsVerdicts())
        entries << LegendEntry { Look::Right, CommonTexts::right() }
                << LegendEntry { Look::Wrong, CommonTexts::wrong() };
    else
        entries << LegendEntry { Look::Answered,
            QCoreApplication::translate("QuizKind", "Beantwoord") };
    entries << LegendEntry { Look::Unanswered,
        QCoreApplication::translate("QuizKind", "Nog te doen") };
    return entries;
}
