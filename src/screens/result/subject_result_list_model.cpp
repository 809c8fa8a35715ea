/*
 * Keeps scores as rows, where each row owns a further model of the same class for the subjects
 * below it. setResults() builds that tree by calling itself on each child, data() hands the child
 * out through SubjectsRole, and toggle() flips whether a row is open. The views thus see flat
 * lists inside each other, not a tree model.
 */
#include "screens/result/subject_result_list_model.h"
#include "screens/common_texts.h"

#include <QCoreApplication>

#include "format/rounding.h"

namespace {

QString tallyOf(const SubjectResult &result)
{
    return QStringLiteral("%1/%2").arg(result.correct).arg(result.total);
}

QString spokenOf(const SubjectResult &result)
{
    return QCoreApplication::translate(
        "SubjectResultListModel", "%1, %2 van %3 goed, %4 procent, %5")
        .arg(result.name.value_or(QString()))
        .arg(result.correct)
        .arg(result.total)
        .arg(roundHalfAwayFromZero(result.percentage))
        .arg(CommonTexts::passVerdict(result.passed));
}

} // namespace

int SubjectResultListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a view asks for rows below a row; there are none, as nested subjects go
    // through SubjectsRole.
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant SubjectResultListModel::data(const QModelIndex &index, int role) const
{
    // Refuses an index that is invalid, out of range or from another model, so _rows.at() gets a
    // row that exists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = _rows.at(index.row());
    const SubjectResult &result = row.result;
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return result.name.value_or(QString());
    case CorrectRole:
        return result.correct;
    case TotalRole:
        return result.total;
    case PassedRole:
        return result.passed;
    case FiguresRole:
        // For example "7/10 · 70%", the percentage rounded to a whole number.
        return QStringLiteral("%1 · %2%")
            .arg(tallyOf(result))
            .arg(roundHalfAwayFromZero(result.percentage));
    case TallyRole:
        return tallyOf(result);
    case SpokenRole:
        return spokenOf(result);
    case HasSubjectsRole:
        return !result.subjects.isEmpty();
    case ExpandedRole:
        return row.expanded;
    case SubjectsRole:
        return QVariant::fromValue(row.subjects);
    default:
        return {};
    }
}

QHash<int, QByteArray> SubjectResultListModel::roleNames() const
{
    return {
        { NameRole, "name" },
        { CorrectRole, "correct" },
        { TotalRole, "total" },
        { PassedRole, "passed" },
        { FiguresRole, "figures" },
        { TallyRole, "tally" },
        { SpokenRole, "spoken" },
        { HasSubjectsRole, "hasSubjects" },
        { ExpandedRole, "expanded" },
        { SubjectsRole, "subjects" },
    };
}

// Replaces all rows and closes them. The recursion ends at a result without subjects, whose child
// model is simply empty.
void SubjectResultListModel::setResults(const QList<SubjectResult> &results)
{
    beginResetModel();
    // The old child models have this model as parent and would otherwise pile up until it is
    // destroyed. Pointers read earlier through SubjectsRole are no longer valid after this.
    for (const Row &row : std::as_const(_rows))
        delete row.subjects;
    _rows.clear();
    for (const SubjectResult &result : results) {
        auto *subjects = new SubjectResultListModel(this);
        subjects->setResults(result.subjects);
        _rows.append({ result, subjects, false });
    }
    endResetModel();
}

// Ignores a row number out of range. Only ExpandedRole is reported as changed, so the row's other
// values need not be read again.
void SubjectResultListModel::toggle(int row)
{
    if (row < 0 || row >= _rows.size() || _rows.at(row).result.subjects.isEmpty())
        return;
    _rows[row].expanded = !_rows.at(row).expanded;
    Q_EMIT dataChanged(index(row), index(row), { ExpandedRole });
}
