#pragma once

#include <QJsonArray>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

// Builds records as the service would send them, for view tests that hand records to a page.
class TestRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A ResultDetail read from the JSON fields given.
    Q_INVOKABLE QVariant resultDetail(const QVariantMap &fields) const;
    // A ReviewQuestionModel of `count` questions; question k (from 0) takes the fields of
    // `samples` at k modulo their number.
    Q_INVOKABLE QObject *reviewQuestions(const QVariantList &samples, int count) const;
};
