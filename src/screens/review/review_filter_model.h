#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The reviewed questions that pass the filter: "wrong" (answered, not right), "unanswered",
// "right" or "all". Rows keep their numbers in the whole test.
class ReviewFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The review's filter comes from ReviewScreenState.")

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QString filter() const;
    // Ignores keys other than the four.
    void setFilter(const QString &key);

    static bool isFilter(const QString &key);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString _filter = QStringLiteral("wrong");
};
