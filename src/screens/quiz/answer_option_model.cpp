/*
 * Presents the answers of the run's current question as a flat list, without keeping a copy: each
 * read goes to the run, which must therefore outlive the model. The model does not watch the run,
 * so its owner has to call questionChanged() or answerChanged() after a change.
 */
#include "screens/quiz/answer_option_model.h"
#include "screens/common_texts.h"

#include <QCoreApplication>

#include "screens/quiz/quiz_looks.h"
#include "widgets/rich_text_guard.h"

namespace {

QString verdictSuffix(QuizRun::OptionLook look)
{
    if (look == QuizRun::OptionLook::Correct)
        return CommonTexts::spokenRight();
    if (look == QuizRun::OptionLook::Wrong)
        return CommonTexts::spokenWrong();
    return {};
}

} // namespace

AnswerOptionModel::AnswerOptionModel(const QuizRun *run, QObject *parent)
    : QAbstractListModel(parent)
    , _run(run)
{
}

int AnswerOptionModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, and an empty run is caught before current() is asked for a question.
    if (parent.isValid() || _run->count() == 0)
        return 0;
    return int(_run->current().answers.size());
}

QVariant AnswerOptionModel::data(const QModelIndex &index, int role) const
{
    // Refuses rows outside rowCount(), so the at() below stays within the answers.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const Answer &answer = _run->current().answers.at(row);
    switch (role) {
    case AnswerIdRole:
        return answer.answerId;
    case LabelRole:
        return QuizRun::label(row);
    case TextRole:
        return answer.text;
    case LookRole:
        return QVariant::fromValue(_run->optionLook(row));
    case ColorsRole:
        return QVariant::fromValue(optionColors(_run->optionLook(row)));
    case AccessibleNameRole:
        return tr("Antwoord %1: %2%3")
            .arg(QuizRun::label(row), RichTextGuard::readable(answer.text),
                verdictSuffix(_run->optionLook(row)));
    default:
        return {};
    }
}

QHash<int, QByteArray> AnswerOptionModel::roleNames() const
{
    return {
        { AnswerIdRole, "answerId" },
        { LabelRole, "label" },
        { TextRole, "answerText" },
        { LookRole, "look" },
        { ColorsRole, "colors" },
        { AccessibleNameRole, "accessibleName" },
    };
}

void AnswerOptionModel::questionChanged()
{
    // A full reset, because the next question may have other texts and another number of answers.
    beginResetModel();
    endResetModel();
}

void AnswerOptionModel::answerChanged()
{
    // Only the roles derived from the look are named, so views need not reload the texts. Without
    // rows there is no last index to report.
    if (rowCount() > 0)
        Q_EMIT dataChanged(
            index(0), index(rowCount() - 1), { LookRole, ColorsRole, AccessibleNameRole });
}
