/*
 * Turns plain QML maps into typed records through their own fromJson, so that view tests and
 * service replies share one reading path.
 */
#include "test_records.h"

#include "api/practice_records.h"
#include "api/result_records.h"
#include "screens/review/review_question_model.h"

#include <QJsonObject>

QVariant TestRecords::resultDetail(const QVariantMap &fields) const
{
    return QVariant::fromValue(ResultDetail::fromJson(QJsonObject::fromVariantMap(fields)));
}

QObject *TestRecords::reviewQuestions(const QVariantList &samples, int count) const
{
    QList<Question> questions;
    for (int k = 0; k < count && !samples.isEmpty(); ++k)
        questions << Question::fromJson(
            QJsonObject::fromVariantMap(samples.at(k % samples.size()).toMap()));
    // Made without a parent, so the QML engine takes ownership when the invokable returns it.
    auto *model = new ReviewQuestionModel;
    model->setQuestions(questions);
    return model;
}
