#include "screens/review/answer_row_model.h"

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
    switch (role) {
    case LabelRole:
        return label(index.row());
    case TextRole:
    case Qt::DisplayRole:
        return answer.text;
    case MarkRole:
        if (_correctId == answer.answerId)
            return Correct;
        return given ? Chosen : Plain;
    case GivenRole:
        return given;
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
    };
}

QString AnswerRowModel::label(int position)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJ");
    return position < letters.size() ? QString(letters.at(position))
                                     : QString::number(position + 1);
}
