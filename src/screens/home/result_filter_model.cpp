/*
 * Filters result rows by kind: setFilter() stores the choice and has the rows tested anew, and
 * filterAcceptsRow() compares it with each row's IsExamRole.
 */
#include "screens/home/result_filter_model.h"

#include "screens/home/result_list_model.h"

const QString &ResultFilterModel::filter() const
{
    return _filter;
}

void ResultFilterModel::setFilter(const QString &filter)
{
    _filter = filter;
    invalidateRowsFilter();
}

bool ResultFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (_filter == u"all")
        return true;
    const bool exam = sourceModel()
                          ->index(sourceRow, 0, sourceParent)
                          .data(ResultListModel::IsExamRole)
                          .toBool();
    // For "exam" the right side is true, so exams pass; for any other value it is false, so the
    // rest pass.
    return exam == (_filter == u"exam");
}
