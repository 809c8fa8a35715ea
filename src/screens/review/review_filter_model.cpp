/*
 * Lets through the reviewed questions whose verdict matches the chosen key. setFilter() stores a
 * new key and has the rows judged again, which brings filterAcceptsRow() back for them.
 */
#include "screens/review/review_filter_model.h"

#include "screens/review/review_question_model.h"

QString ReviewFilterModel::filter() const
{
    return _filter;
}

void ReviewFilterModel::setFilter(const QString &key)
{
    // An unknown key would match no verdict and empty the list, so the old one stays. The same key
    // again costs no new pass.
    if (!isFilter(key) || key == _filter)
        return;
    _filter = key;
    invalidateFilter();
}

bool ReviewFilterModel::isFilter(const QString &key)
{
    return key == u"wrong" || key == u"unanswered" || key == u"right" || key == u"all";
}

bool ReviewFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (_filter == u"all")
        return true;
    // Read through the role, so the source model must answer VerdictRole as ReviewQuestionModel
    // does.
    const auto verdict = ReviewQuestionModel::Verdict(sourceModel()
                                                          ->index(sourceRow, 0, sourceParent)
                                                          .data(ReviewQuestionModel::VerdictRole)
                                                          .toInt());
    switch (verdict) {
    case ReviewQuestionModel::Right:
        return _filter == u"right";
    case ReviewQuestionModel::Wrong:
        return _filter == u"wrong";
    case ReviewQuestionModel::Unanswered:
        break;
    }
    return _filter == u"unanswered";
}
