/*
 * Serves a fixed list of subjects to a view, with a parallel list of flags saying which are
 * chosen. The subjects are set once at construction, so row numbers stay stable; showSelection is
 * what changes the flags, and it signals just the rows that flipped.
 */
#include "screens/setup/subject_list_model.h"

// The flags are counted from the member, as the parameter has already been moved from; _subjects
// must stay declared before _selected.
SubjectListModel::SubjectListModel(QList<Subject> subjects, QObject *parent)
    : QAbstractListModel(parent)
    , _subjects(std::move(subjects))
    , _selected(_subjects.size(), false)
{
}

int SubjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_subjects.size());
}

QVariant SubjectListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Subject &subject = _subjects.at(index.row());
    switch (role) {
    case SubjectIdRole:
        return subject.subjectId;
    case NameRole:
    case Qt::DisplayRole:
        return subject.name;
    case QuestionCountRole:
        return subject.questionCount;
    case SelectedRole:
        return _selected.at(index.row());
    case ChoosableRole:
        return subject.questionCount > 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> SubjectListModel::roleNames() const
{
    return {
        { SubjectIdRole, "subjectId" },
        { NameRole, "name" },
        { QuestionCountRole, "questionCount" },
        { SelectedRole, "selected" },
        { ChoosableRole, "choosable" },
    };
}

void SubjectListModel::showSelection(const QList<qint64> &selected)
{
    for (int row = 0; row < _subjects.size(); ++row) {
        // Ids that are not in this list match no row, so a selection spanning several lists can be
        // passed whole.
        const bool now = selected.contains(_subjects.at(row).subjectId);
        if (_selected.at(row) == now)
            continue;
        _selected[row] = now;
        Q_EMIT dataChanged(index(row), index(row), { SelectedRole });
    }
}
