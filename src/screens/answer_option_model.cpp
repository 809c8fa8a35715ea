/*
 * Presents the answers of the run's current question as a flat list for QML. The model keeps no
 * copy: rowCount() and data() read the run at each call, so the run has to change first and
 * questionChanged() or answerChanged() be called after it.
 */
#include "screens/answer_option_model.h"

#include "widgets/rich_text_guard.h"

namespace {

QString stateName(QuizRun::OptionState state)
{
    switch (state) {
    case QuizRun::OptionState::Normal:
        return QStringLiteral("normal");
    case QuizRun::OptionState::Selected:
        return QStringLiteral("selected");
    case QuizRun::OptionState::Correct:
        return QStringLiteral("correct");
    case QuizRun::OptionState::Wrong:
        return QStringLiteral("wrong");
    case QuizRun::OptionState::Dimmed:
        break;
    }
    return QStringLiteral("dimmed");
}

// Puts the verdict into words for the accessible name; the other states add nothing.
QString verdictSuffix(QuizRun::OptionState state)
{
    if (state == QuizRun::OptionState::Correct)
        return QStringLiteral(", goed");
    if (state == QuizRun::OptionState::Wrong)
        return QStringLiteral(", fout");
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
    // The count is checked before current() is read, so an empty run has no rows. A valid parent
    // has none either, as the list is flat.
    if (parent.isValid() || _run->count() == 0)
        return 0;
    return int(_run->current().answers.size());
}

QVariant AnswerOptionModel::data(const QModelIndex &index, int role) const
{
    // Also rejects a row beyond rowCount(), which keeps at(row) below in range.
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
    case StateRole:
        return stateName(_run->optionState(row));
    case TappableRole:
        return !_run->revealed();
    case AccessibleNameRole:
        // For label "B", the text "Ja" and a correct state this gives "Antwoord B: Ja, goed". The
        // three values go into a single arg() call, so a "%1" inside an answer's text is not
        // replaced.
        return QStringLiteral("Antwoord %1: %2%3")
            .arg(QuizRun::label(row), RichTextGuard::readable(answer.text),
                verdictSuffix(_run->optionState(row)));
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
        { StateRole, "optionState" },
        { TappableRole, "tappable" },
        { AccessibleNameRole, "accessibleName" },
    };
}

void AnswerOptionModel::questionChanged()
{
    // A reset, because the next question may have a different number of answers.
    beginResetModel();
    endResetModel();
}

void AnswerOptionModel::answerChanged()
{
    // Without rows there is no valid index to report. Only the roles that depend on the answer
    // given are named; id, label and text stay the same.
    if (rowCount() > 0)
        Q_EMIT dataChanged(
            index(0), index(rowCount() - 1), { StateRole, TappableRole, AccessibleNameRole });
}
