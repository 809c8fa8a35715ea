#pragma once

#include "screens/quiz/quiz_run.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The answer options of the run's current question, one row each in the question's order.
class AnswerOptionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Options come from QuizScreenState.")

public:
    enum Role {
        AnswerIdRole = Qt::UserRole + 1,
        LabelRole,
        // Rich text from the service.
        TextRole,
        // A QuizRun::OptionLook.
        LookRole,
        // Its OptionColors.
        ColorsRole,
        AccessibleNameRole,
    };
    Q_ENUM(Role)

    explicit AnswerOptionModel(const QuizRun *run, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Another question became current.
    void questionChanged();
    // The current question's answer changed: same rows, new looks.
    void answerChanged();

private:
    const QuizRun *_run;
};
