#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The results that pass the chosen filter: "all", "exercise" (everything that is not an exam)
// or "exam".
class ResultFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filtered results come from ScoresTabState.")

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    const QString &filter() const;
    void setFilter(const QString &filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString _filter = QStringLiteral("all");
};
