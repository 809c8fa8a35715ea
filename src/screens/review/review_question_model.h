#pragma once

#include "api/practice_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class AnswerRowModel;

// Every question of a handed-in test in the test's order, as the review's cards show them:
// its number in the test, whether it was answered right, its texts and its answer rows.
class ReviewQuestionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reviewed questions come from ReviewScreenState.")

public:
    enum Role {
        // The position in the whole test, from 1.
        NumberRole = Qt::UserRole + 1,
        RightRole,
        VerdictRole,
        VerdictLabelRole,
        TextRole,
        MainSubjectRole,
        SubjectRole,
        // "" when the question has no image.
        ImageUrlRole,
        // "" when there is no explanation or only white space.
        FeedbackRole,
        // An AnswerRowModel.
        AnswersRole,
    };
    Q_ENUM(Role)

    enum Verdict {
        Right,
        Wrong,
        Unanswered,
    };
    Q_ENUM(Verdict)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setQuestions(const QList<Question> &questions);
    // Answered, and not right.
    int wrongCount() const;
    int unansweredCount() const;

    // Answered, and with the correct answer; a question without a correct answer never is.
    static bool isRight(const Question &question);

private:
    struct Row
    {
        Question question;
        AnswerRowModel *answers = nullptr;
    };

    QList<Row> _rows;
    int _wrongCount = 0;
    int _unansweredCount = 0;
};
