/*
 * Presents the answers of one question as rows, each judged against the correct and the given
 * answer id. The constructor copies what it needs, so the rows don't change afterwards. data()
 * works out the mark on each call, and the colours and the spoken text both follow from that mark.
 */
#include "screens/review/answer_row_model.h"

#include "screens/review/answer_colors.h"
#include "widgets/rich_text_guard.h"

namespace {

// What a screen reader says of a row: the colours and the check or cross in words.
QString heard(const QString &label, const QString &text, AnswerRowModel::Mark mark, bool given)
{
    // Both values go in with one arg() call, so a "%1" inside the answer's text is not taken for a
    // placeholder.
    QString said = QStringLiteral("Antwoord %1: %2").arg(label, RichTextGuard::readable(text));
    if (mark == AnswerRowModel::Correct)
        said += QStringLiteral(", goed antwoord");
    else if (mark == AnswerRowModel::Chosen)
        said += QStringLiteral(", fout");
    // Added after the verdict, so a wrong choice ends in ", fout, jouw antwoord" and a right one
    // in ", goed antwoord, jouw antwoord".
    if (given)
        said += QStringLiteral(", jouw antwoord");
    return said;
}

} // namespace

AnswerRowModel::AnswerRowModel(const Question &question, QObject *parent)
    : QAbstractListModel(parent)
    , _answers(question.answers)
    , _correctId(question.correctId())
    , _givenId(question.givenAnswerId)
{
}

int AnswerRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_answers.size());
}

QVariant AnswerRowModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Answer &answer = _answers.at(index.row());
    const bool given = _givenId == answer.answerId;
    // Correct is tested first, so a right answer that was given is Correct and not Chosen. With 7
    // correct and 9 given, 7 is Correct, 9 is Chosen and the rest Plain. An empty id equals no
    // answer, so an unanswered question has no Chosen row.
    const Mark mark = _correctId == answer.answerId ? Correct : given ? Chosen : Plain;
    switch (role) {
    case LabelRole:
        return label(index.row());
    case TextRole:
    case Qt::DisplayRole:
        return answer.text;
    case MarkRole:
        return mark;
    case GivenRole:
        return given;
    case AccessibleNameRole:
        return heard(label(index.row()), answer.text, mark, given);
    case ColorsRole:
        return QVariant::fromValue(answerColors(mark));
    default:
        return {};
    }
}

QHash<int, QByteArray> AnswerRowModel::roleNames() const
{
    return {
        { LabelRole, "label" },
        { TextRole, "answerText" },
        { MarkRole, "mark" },
        { GivenRole, "given" },
        { AccessibleNameRole, "accessibleName" },
        { ColorsRole, "colors" },
    };
}

// The position counts from 0 and must not be negative: 0 gives "A", 9 gives "J" and 10 gives "11".
QString AnswerRowModel::label(int position)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJ");
    return position < letters.size() ? QString(letters.at(position))
                                     : QString::number(position + 1);
}
