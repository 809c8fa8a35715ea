/*
 * Presents a run as a list with one row per question, read from the run on each data() call. The
 * model keeps no copy and notices no change by itself: whoever changes the run must call
 * cellChanged() for a cell, or runChanged() for other questions. The run is borrowed and must stay
 * alive while the model is read.
 */
#include "screens/quiz/question_grid_model.h"
#include "screens/common_texts.h"

#include "screens/quiz/quiz_looks.h"

QuestionGridModel::QuestionGridModel(const QuizRun *run, QObject *parent)
    : QAbstractListModel(parent)
    , _run(run)
{
}

int QuestionGridModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children in a flat list, so a valid parent has none.
    return parent.isValid() ? 0 : _run->count();
}

QVariant QuestionGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int position = index.row();
    switch (role) {
    case NumberRole:
        return position + 1;
    case LookRole:
        return QVariant::fromValue(_run->cellLook(position));
    case ColorsRole:
        return QVariant::fromValue(cellColors(_run->cellLook(position)));
    case MarkedRole:
        return _run->isMarked(position);
    case AccessibleNameRole: {
        // Built up in pieces: row 2, answered, marked and current in a run that shows no verdicts,
        // reads "Vraag 3, beantwoord, gemarkeerd, huidige".
        QString name = tr("Vraag %1, ").arg(position + 1)
            + (_run->isAnswered(position) ? tr("beantwoord") : tr("niet beantwoord"));
        // Spoken only where the run shows verdicts, so that the name does not give away what the
        // run keeps back.
        if (_run->showsVerdicts() && _run->isAnswered(position))
            name += _run->isCorrect(position) ? CommonTexts::spokenRight()
                                              : CommonTexts::spokenWrong();
        if (_run->isMarked(position))
            name += tr(", gemarkeerd");
        if (position == _run->index())
            name += tr(", huidige");
        return name;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> QuestionGridModel::roleNames() const
{
    return {
        { NumberRole, "number" },
        { LookRole, "look" },
        { ColorsRole, "colors" },
        { AccessibleNameRole, "accessibleName" },
        { MarkedRole, "marked" },
    };
}

void QuestionGridModel::runChanged()
{
    // Nothing happens between the two calls, as the rows live in the run; the reset makes views
    // read them again.
    beginResetModel();
    endResetModel();
}

void QuestionGridModel::cellChanged(int position)
{
    // A position outside the run, such as -1, is ignored. NumberRole is left out because it
    // depends on the row alone.
    if (position >= 0 && position < rowCount())
        Q_EMIT dataChanged(index(position), index(position),
            { LookRole, ColorsRole, AccessibleNameRole, MarkedRole });
}
