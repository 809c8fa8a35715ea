/*
 * Narrows the reviewed questions to those matching the current key, asking the source model for
 * each row's RightRole.
 */
#include "screens/review/review_filter_model.h"

#include "screens/review/review_question_model.h"

QString ReviewFilterModel::filter() const
{
    return _filter;
}

void ReviewFilterModel::setFilter(const QString &key)
{
    // An unchanged key returns early too, which saves filtering again.
    if (!isFilter(key) || key == _filter)
        return;
    _filter = key;
    invalidateFilter();
}

bool ReviewFilterModel::isFilter(const QString &key)
{
    return key == u"wrong" || key == u"right" || key == u"all";
}

bool ReviewFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (_filter == u"all")
        return true;
    const bool right = sourceModel()
                           ->index(sourceRow, 0, sourceParent)
                           .data(ReviewQuestionModel::RightRole)
                           .toBool();
    // Under "wrong" the right-hand side is false, so rows that are not right pass.
    return right == (_filter == u"right");
}
