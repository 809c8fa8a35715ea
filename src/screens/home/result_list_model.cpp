/*
 * Serves a flat list of results to views and to C++ code, making each text when data() is asked
 * for it. The records are in _results, while running deletions are kept apart in _deleting by
 * userTestId, so that they survive a new list from setResults(). Calls from outside name a result
 * by its id, which _rowOf() turns into its present row. setResults() chooses the mildest model
 * signal that fits the change, since that decides whether views keep their rows.
 */
#include "screens/home/result_list_model.h"
#include "screens/common_texts.h"

#include <QCoreApplication>

#include "format/date_format.h"
#include "format/rounding.h"
#include "format/spoken_date.h"
#include "screens/home/result_row_colors.h"

#include <QStringList>

#include <algorithm>

namespace {

QString badgeOf(const ResultSummary &result)
{
    return result.isExam() ? CommonTexts::examShort() : CommonTexts::exercise();
}

// Used for the row and for the delete dialog, so both show the same rounded figure.
QString percentOf(const ResultSummary &result)
{
    return QStringLiteral("%1%").arg(roundHalfAwayFromZero(result.percentage));
}

QString detailOf(const ResultSummary &result)
{
    return QCoreApplication::translate("ResultListModel", "%1 · %2 van %3 goed")
        .arg(formatDate(result.date))
        .arg(result.correct)
        .arg(result.total);
}

// The parts are gathered in a list so that one can be left out without a stray comma.
QString spokenTextOf(const ResultSummary &result)
{
    QStringList parts;
    // Without this check a result that names no product would begin with ", ".
    if (result.productName && !result.productName->isEmpty())
        parts << *result.productName;
    parts << badgeOf(result) << spokenDate(result.date)
          << QCoreApplication::translate("ResultListModel", "%1 van %2 goed")
                 .arg(result.correct)
                 .arg(result.total)
          << QCoreApplication::translate("ResultListModel", "%1 procent")
                 .arg(roundHalfAwayFromZero(result.percentage))
          << (CommonTexts::passVerdict(result.passed));
    return parts.join(QStringLiteral(", "));
}

QString deleteTextOf(const ResultSummary &result)
{
    // One arg() call fills all three places, so a "%2" in a product name stays as it is. Without a
    // product the first line is empty.
    return QStringLiteral("%1\n%2 · %3")
        .arg(result.productName.value_or(QString()), formatDate(result.date), percentOf(result));
}

// True for the same ids in the same order, whatever the other fields say: 5, 3 against 3, 5 is a
// different list, and so is one of another length.
bool sameRows(const QList<ResultSummary> &a, const QList<ResultSummary> &b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const ResultSummary &x, const ResultSummary &y) {
            return x.userTestId == y.userTestId;
        });
}

} // namespace

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    // A row has no children; returning the size for a valid parent would make the list look like
    // an endless tree.
    return parent.isValid() ? 0 : int(_results.size());
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    // Refuses an index of another model, one out of range and one with a parent, so that at()
    // below gets an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ResultSummary &result = _results.at(index.row());
    switch (role) {
    case UserTestIdRole:
        return result.userTestId;
    case ProductNameRole:
    case Qt::DisplayRole:
        return result.productName.value_or(QString());
    case IsExamRole:
        return result.isExam();
    case BadgeRole:
        return badgeOf(result);
    case PassedRole:
        return result.passed;
    case ColorsRole:
        return QVariant::fromValue(resultRowColors(result.passed, result.isExam()));
    case PercentTextRole:
        return percentOf(result);
    case DetailRole:
        return detailOf(result);
    case SpokenTextRole:
        return spokenTextOf(result);
    case DeleteTextRole:
        return deleteTextOf(result);
    case DeletingRole:
        return _deleting.contains(result.userTestId);
    case SummaryRole:
        return QVariant::fromValue(result);
    default:
        return {};
    }
}

// These names are what QML delegates bind to, so a change here has to be made there as well. The
// base class's names are not added, which leaves Qt::DisplayRole without one.
QHash<int, QByteArray> ResultListModel::roleNames() const
{
    return {
        { UserTestIdRole, "userTestId" },
        { ProductNameRole, "productName" },
        { IsExamRole, "isExam" },
        { BadgeRole, "badge" },
        { PassedRole, "passed" },
        { ColorsRole, "colors" },
        { PercentTextRole, "percentText" },
        { DetailRole, "detail" },
        { SpokenTextRole, "spokenText" },
        { DeleteTextRole, "deleteText" },
        { DeletingRole, "deleting" },
    };
}

void ResultListModel::setResults(const QList<ResultSummary> &results)
{
    if (sameRows(_results, results)) {
        // The ids are equal but scores or dates may not be, so the new records are stored and
        // announced without roles, which stands for all of them.
        _results = results;
        // Two empty lists also count as the same, and then there is no first or last row to name.
        if (!_results.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(_results.size()) - 1));
        return;
    }
    // The first results come as an insert: a view lays inserted rows out in its next polish,
    // once the header they follow has grown with them, whereas a reset has it make rows at
    // once for the header as it was, and throw most of them away again.
    if (_results.isEmpty()) {
        // `results` has at least one record here, as empty against empty was handled above; the
        // last row is therefore never -1.
        beginInsertRows({}, 0, int(results.size()) - 1);
        _results = results;
        endInsertRows();
        return;
    }
    // Covers every other change, also that to an empty list. The list may only change between
    // begin and end, because views drop what they know of the old rows there.
    beginResetModel();
    _results = results;
    endResetModel();
}

void ResultListModel::setDeleting(qint64 userTestId, bool deleting)
{
    // Setting the same state twice sends no signal.
    if (deleting == _deleting.contains(userTestId))
        return;
    if (deleting)
        _deleting.insert(userTestId);
    else
        _deleting.remove(userTestId);
    // The id may have no row at this moment. The set has it all the same, and data() will report
    // it once such a row comes.
    const int row = _rowOf(userTestId);
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row), { DeletingRole });
}

bool ResultListModel::isDeleting(qint64 userTestId) const
{
    return _deleting.contains(userTestId);
}

QVariant ResultListModel::valueOf(qint64 userTestId, Role role) const
{
    const int row = _rowOf(userTestId);
    // Goes through data(), so a caller gets the very value that a view shows for that row.
    return row < 0 ? QVariant() : data(index(row), role);
}

// Searches from the top at each call; the row it gives holds only until the next setResults().
int ResultListModel::_rowOf(qint64 userTestId) const
{
    const auto found = std::find_if(_results.cbegin(), _results.cend(),
        [userTestId](const ResultSummary &result) { return result.userTestId == userTestId; });
    return found == _results.cend() ? -1 : int(found - _results.cbegin());
}
