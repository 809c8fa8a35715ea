/*
 * Decides what kind of run a quiz is and gives the words that go with it. of() tells the kind from
 * a started test and never gives Redo, which comes from redo(). The labels and the legend do not
 * look at the kind itself but ask handsIn(), showsVerdicts() and marks(), so a new kind has to be
 * placed in those and in the switch of title().
 */
#include "screens/quiz/quiz_kind.h"
#include "screens/common_texts.h"

#include <QCoreApplication>

namespace {

QString onlyMainSubject(const QList<Question> &questions)
{
    QString only;
    for (const Question &question : questions) {
        const QString name = question.mainSubjectName.value_or(QString()).trimmed();
        // One question without a subject, or with another than the one before, settles it: Rekenen
        // and Rekenen give Rekenen, Rekenen and Taal give an empty string. So does a test without
        // questions.
        if (name.isEmpty() || (!only.isEmpty() && name != only))
            return {};
        only = name;
    }
    return only;
}

} // namespace

QuizKind::QuizKind(Kind kind, QString mainSubject)
    : _kind(kind)
    , _mainSubject(std::move(mainSubject))
{
}

QuizKind QuizKind::of(const StartedTest &test)
{
    // Comes before isExam(), so that the type of a round decides whatever isExam() would say.
    if (test.type == roundType)
        return QuizKind(Kind::Round);
    if (test.isExam())
        return QuizKind(Kind::Exam, onlyMainSubject(test.questions));
    return QuizKind(Kind::Exercise);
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
        return _mainSubject.isEmpty()
            ? CommonTexts::exam()
            : QCoreApplication::translate("QuizKind", "Proefexamen %1").arg(_mainSubject);
    case Kind::Round:
        return QCoreApplication::translate("QuizKind", "Herhaling");
    case Kind::Redo:
        // Redo gets its title after the switch, which gives the function a return on each path
        // while the switch still names every kind.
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
    // An exercise gets five entries: current, right, wrong, unanswered and marked. An exam gets
    // four, with answered in place of right and wrong.
    QList<LegendEntry> entries { { Look::Current,
        QCoreApplication::translate("QuizKind", "Huidige") } };
    if (showsVerdicts())
        entries << LegendEntry { Look::Right, CommonTexts::right() }
                << LegendEntry { Look::Wrong, CommonTexts::wrong() };
    else
        entries << LegendEntry { Look::Answered, CommonTexts::answered() };
    entries << LegendEntry { Look::Unanswered,
        QCoreApplication::translate("QuizKind", "Nog te doen") };
    // Being marked is not a look of its own: the entry borrows Unanswered to fill the field and is
    // shown by its icon.
    if (marks())
        entries << LegendEntry { Look::Unanswered, CommonTexts::marked(),
            QStringLiteral("bookmark") };
    return entries;
}
