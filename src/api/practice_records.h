#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// Records of the practice calls: a product's subject tree and limits, and a started test with
// its questions (also the records of the review and redo calls).

struct Limits
{
    qint64 maxExerciseQuestions = 0;
    qint64 examQuestions = 50;
    qint64 avgSecondsPerQuestion = 0;
    qint64 maxSecondsPerQuestion = 0;

    static Limits fromJson(const QJsonObject &json);
};

struct Subject
{
    qint64 subjectId = 0;
    QString name;
    qint64 questionCount = 0;

    static Subject fromJson(const QJsonObject &json);
};

struct MainSubject
{
    qint64 subjectId = 0;
    QString name;
    std::optional<QString> imageUrl;
    qint64 questionCount = 0;
    QList<Subject> subjects;

    static MainSubject fromJson(const QJsonObject &json);
};

struct ProductSubjects
{
    qint64 productId = 0;
    QString name;
    bool examAllMainSubjects = false;
    bool canDoExam = false;
    Limits limits;
    QList<MainSubject> mainSubjects;

    static ProductSubjects fromJson(const QJsonObject &json);
};

struct Answer
{
    Q_GADGET

public:
    qint64 answerId = 0;
    QString text;
    std::optional<bool> isCorrect;

    static Answer fromJson(const QJsonObject &json);
    // Under the service's names, so that fromJson reads it back as it was.
    QJsonObject toJson() const;
    bool operator==(const Answer &) const = default;
};

struct Question
{
    Q_GADGET

public:
    qint64 questionId = 0;
    qint64 subjectId = 0;
    QString text;
    std::optional<QString> feedback;
    std::optional<QString> imageUrl;
    QList<Answer> answers;
    std::optional<QString> mainSubjectName;
    std::optional<QString> subjectName;
    std::optional<qint64> givenAnswerId;
    std::optional<qint64> correctAnswerId;

    static Question fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const Question &) const = default;

    // The service's correct answer id, else the first answer flagged correct, else none.
    std::optional<qint64> correctId() const;

    // Cleans the text, explanation and answers for the service at `origin` (RichTextCleaner);
    // one too long to show becomes notShown.
    void cleanMarkup(const QUrl &origin);
    static const QString notShown;
};

struct StartedTest
{
    Q_GADGET

public:
    qint64 testId = 0;
    QString attemptToken;
    QString type = QStringLiteral("exercise");
    qint64 numberOfQuestions = 0;
    qint64 maxTimeSeconds = 0;
    bool showsAnswers = false;
    QList<Question> questions;

    static StartedTest fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const StartedTest &) const = default;

    bool isExam() const;

    // Question::cleanMarkup for every question.
    void cleanMarkup(const QUrl &origin);
};
