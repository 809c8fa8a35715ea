/*
 * Plain records that Catalog fills and the other classes read. The tree holds main subjects, their
 * subjects and, below those, question ids, which Catalog resolves to the questions themselves.
 * Several records are filled by position, so the order of their fields matters.
 */
#pragma once

#include <QList>
#include <QString>

// The sample content as the service keeps it: read once at start-up, never changed.

struct CatalogAnswer
{
    qint64 answerId = 0;
    QString text;
    bool correct = false;
};

struct CatalogQuestion
{
    qint64 questionId = 0;
    qint64 subjectId = 0;
    // This id and the two names below are not read from the question's own data but copied from
    // the subject tree.
    qint64 mainSubjectId = 0;
    QString subjectName;
    QString mainSubjectName;
    QString text;
    QString feedback;
    QString image;
    QList<CatalogAnswer> answers;

    qint64 correctAnswerId() const;
    bool hasAnswer(qint64 answerId) const;
};

struct CatalogSubject
{
    qint64 subjectId = 0;
    QString name;
    // May hold ids of copies after Catalog::fillPools, next to those from the data files.
    QList<qint64> questionIds;
};

struct CatalogMainSubject
{
    qint64 subjectId = 0;
    QString name;
    QString image;
    QList<CatalogSubject> subjects;

    qint64 questionCount() const;
};

struct CatalogLimits
{
    qint64 maxExerciseQuestions = 0;
    qint64 examQuestions = 0;
    qint64 avgSecondsPerQuestion = 0;
    qint64 maxSecondsPerQuestion = 0;
};

struct CatalogProduct
{
    qint64 productId = 0;
    qint64 siteId = 0;
    QString name;
    QString shortText;
    QString image;
    qint64 goodPercentage = 0;
    bool canDoExam = false;
    bool examAllMainSubjects = false;
    CatalogLimits limits;
    QList<qint64> mainSubjectIds;
};

struct CatalogSite
{
    qint64 siteId = 0;
    QString siteCode;
    QString name;
    QString hero;
    qint64 demoProductId = 0;
};
