#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// Records of handed-in tests: one row of the results list, and the detail with its score per
// main subject and subject.

struct SubjectResult
{
    Q_GADGET

public:
    qint64 subjectId = 0;
    std::optional<QString> name;
    std::optional<QString> imageUrl;
    qint64 correct = 0;
    qint64 total = 0;
    double percentage = 0;
    bool passed = false;
    QList<SubjectResult> subjects;

    static SubjectResult fromJson(const QJsonObject &json);
    // Out of line: a type that holds a list of itself cannot default it in its own body.
    bool operator==(const SubjectResult &) const;
};

struct ResultSummary
{
    Q_GADGET

public:
    qint64 userTestId = 0;
    QDateTime date;
    std::optional<QString> productName;
    QString type = QStringLiteral("exercise");
    qint64 correct = 0;
    qint64 total = 0;
    double percentage = 0;
    bool passed = false;

    static ResultSummary fromJson(const QJsonObject &json);
    bool operator==(const ResultSummary &) const = default;

    bool isExam() const;
};

struct ResultDetail : ResultSummary
{
    Q_GADGET

public:
    qint64 productId = 0;
    std::optional<qint64> durationSeconds;
    QList<SubjectResult> mainSubjects;

    static ResultDetail fromJson(const QJsonObject &json);
    bool operator==(const ResultDetail &) const = default;
};
