#pragma once

#include "api/result_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

// The user's results as rows of the scores list, with the texts a row shows ready-made.
class ResultListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Results come from ScoresTabState.")

public:
    enum Role {
        UserTestIdRole = Qt::UserRole + 1,
        // "" when the result names no product.
        ProductNameRole,
        IsExamRole,
        // "Examen" or "Oefening".
        BadgeRole,
        PassedRole,
        // The rounded percentage with "%".
        PercentTextRole,
        // "{date} · {correct} van {total} goed"
        DetailRole,
        // The row read aloud, with every figure.
        SpokenTextRole,
        // The two lines of the delete dialog: the product name, and "{date} · {percent}%".
        DeleteTextRole,
        // A deletion of this result is running.
        DeletingRole,
        // The row's ResultRowColors.
        ColorsRole,
        // The whole record, for C++ that draws the results; views do not see it.
        SummaryRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Keeps the rows (and so the views' delegates) when the same results come again.
    void setResults(const QList<ResultSummary> &results);
    void setDeleting(qint64 userTestId, bool deleting);
    bool isDeleting(qint64 userTestId) const;
    // The role's value in the row of that result; invalid when there is no such row.
    QVariant valueOf(qint64 userTestId, Role role) const;

private:
    int _rowOf(qint64 userTestId) const;

    QList<ResultSummary> _results;
    QSet<qint64> _deleting;
};
