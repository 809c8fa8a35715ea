#pragma once

#include "screens/quiz/quiz_run.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The overview of a run: one numbered cell per question, in the run's order.
class QuestionGridModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The grid comes from QuizScreenState.")

public:
    enum Role {
        NumberRole = Qt::UserRole + 1,
        // A QuizRun::CellLook.
        LookRole,
        // Its CellColors.
        ColorsRole,
        AccessibleNameRole,
        // Marked for later.
        MarkedRole,
    };
    Q_ENUM(Role)

    explicit QuestionGridModel(const QuizRun *run, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The run got other questions.
    void runChanged();
    // The looks of the cell at `position` may have changed.
    void cellChanged(int position);

private:
    const QuizRun *_run;
};
