/*
 * Lists main subjects as rows that each carry their eligible subject ids and a child model of
 * their subjects. setMainSubjects rebuilds the rows; the three show methods then lay the
 * selection, the open lists and the exam choice over them, and data reads the result. The rows
 * hold only a picture of those choices, which the caller passes in whole each time.
 */
#include "screens/setup/main_subject_list_model.h"

#include "screens/setup/subject_selection.h"

#include <algorithm>

int MainSubjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant MainSubjectListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = _rows.at(index.row());
    switch (role) {
    case SubjectIdRole:
        return row.main.subjectId;
    case NameRole:
    case Qt::DisplayRole:
        return row.main.name;
    case ImageUrlRole:
        return row.main.imageUrl.value_or(QString());
    case QuestionCountRole:
        return row.main.questionCount;
    // The second number counts eligible subjects only: of 5 subjects with 4 eligible, the text
    // says 4.
    case DetailsRole:
        return tr("%1 vragen · %2 onderwerpen")
            .arg(row.main.questionCount)
            .arg(row.eligible.size());
    case CheckStateRole:
        return int(_checkState(row));
    case CheckableRole:
        return !row.eligible.isEmpty();
    case PickedRole:
        return row.picked > 0;
    case ExpandedRole:
        return row.expanded;
    case ChosenRole:
        return row.chosen;
    case SubjectsRole:
        return QVariant::fromValue<QObject *>(row.subjects);
    default:
        return {};
    }
}

QHash<int, QByteArray> MainSubjectListModel::roleNames() const
{
    return {
        { SubjectIdRole, "subjectId" },
        { NameRole, "name" },
        { ImageUrlRole, "imageUrl" },
        { QuestionCountRole, "questionCount" },
        { DetailsRole, "details" },
        { CheckStateRole, "checkState" },
        { CheckableRole, "checkable" },
        { PickedRole, "picked" },
        { ExpandedRole, "expanded" },
        { ChosenRole, "chosen" },
        { SubjectsRole, "subjects" },
    };
}

void MainSubjectListModel::setMainSubjects(const QList<MainSubject> &mainSubjects)
{
    beginResetModel();
    // Deleted later and not at once, since a view may still be using the child model while the
    // reset runs.
    for (const Row &row : std::as_const(_rows))
        row.subjects->deleteLater();
    _rows.clear();
    // New rows start with nothing picked, open or chosen, so the show methods have to be called
    // again after this.
    for (const MainSubject &main : mainSubjects)
        _rows.append({ main, SubjectSelection::eligibleSubjectIds(main),
            new SubjectListModel(main.subjects, this) });
    endResetModel();
}

void MainSubjectListModel::showSelection(const QList<qint64> &selected)
{
    for (int i = 0; i < _rows.size(); ++i) {
        Row &row = _rows[i];
        // Runs before the count is compared: swapping one picked subject for another leaves the
        // count equal but changes the child's rows.
        row.subjects->showSelection(selected);
        // Selected ids of other main subjects, or of subjects that are not eligible here, do not
        // count.
        const int picked = int(std::count_if(row.eligible.cbegin(), row.eligible.cend(),
            [&selected](qint64 id) { return selected.contains(id); }));
        if (picked == row.picked)
            continue;
        row.picked = picked;
        _announce(i, { CheckStateRole, PickedRole });
    }
}

void MainSubjectListModel::showExpanded(const QSet<qint64> &expanded)
{
    for (int i = 0; i < _rows.size(); ++i) {
        Row &row = _rows[i];
        // One without questions has nothing to show: it stays shut.
        const bool now = !row.eligible.isEmpty() && expanded.contains(row.main.subjectId);
        if (row.expanded == now)
            continue;
        row.expanded = now;
        _announce(i, { ExpandedRole });
    }
}

void MainSubjectListModel::showExamChoice(std::optional<qint64> mainSubjectId)
{
    for (int i = 0; i < _rows.size(); ++i) {
        Row &row = _rows[i];
        // An empty optional equals no id, so passing none clears the choice on whichever row had
        // it.
        const bool now = mainSubjectId == row.main.subjectId;
        if (row.chosen == now)
            continue;
        row.chosen = now;
        _announce(i, { ChosenRole });
    }
}

Qt::CheckState MainSubjectListModel::_checkState(const Row &row) const
{
    // Tested first, because a row without eligible subjects has 0 of 0 picked and would otherwise
    // count as fully checked. With 4 eligible, 2 picked gives partially checked and 4 gives
    // checked.
    if (row.picked == 0)
        return Qt::Unchecked;
    return row.picked == row.eligible.size() ? Qt::Checked : Qt::PartiallyChecked;
}

void MainSubjectListModel::_announce(int row, const QList<int> &roles)
{
    Q_EMIT dataChanged(index(row), index(row), roles);
}
