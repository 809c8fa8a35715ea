/*
 * Loads sites, subjects, questions and products into memory and links them by id, raising
 * DataError where a reference leads nowhere. Questions enter the pool of their subject and copy
 * its names, so the subjects must be read first; products come last because they are checked
 * against sites and main subjects. Afterwards the catalog answers lookups, and it can be enlarged
 * with copies that get ids of their own.
 */
#include "catalog.h"

#include "data_file.h"

#include <QDir>
#include <QJsonObject>

#include <algorithm>

namespace {

// A value that is not an array gives an empty list, and an element that is not an integer gives 0.
QList<qint64> integers(const QJsonValue &value)
{
    QList<qint64> result;
    for (const QJsonValue element : value.toArray())
        result.append(element.toInteger());
    return result;
}

// Answer ids are not written in the data files: the answers of question 1203 are 120301, 120302…
qint64 answerId(qint64 questionId, qsizetype index)
{
    // Ids stay apart for up to 100 answers a question: index 100 of question 1203 would give
    // 120401, the first answer of 1204.
    return questionId * 100 + index + 1;
}

// Searches every main subject, since a question names only its subject. The result points into the
// hash, so that the caller can add to the subject; `owner` is set only when one is found.
CatalogSubject *findSubject(
    QHash<qint64, CatalogMainSubject> &mainSubjects, qint64 subjectId, CatalogMainSubject **owner)
{
    for (CatalogMainSubject &main : mainSubjects) {
        for (CatalogSubject &subject : main.subjects) {
            if (subject.subjectId == subjectId) {
                *owner = &main;
                return &subject;
            }
        }
    }
    return nullptr;
}

} // namespace

Catalog::Catalog(const NameBait &bait)
{
    _readSites(bait);
    _readSubjects(bait);
    // The files are read in order of name, which keeps the order of each subject's question list
    // the same from run to run.
    const QDir questionDir(":/data/questions");
    for (const QString &name : questionDir.entryList(QDir::Files, QDir::Name))
        _readQuestions(questionDir.filePath(name));
    _readProducts(bait);
}

// Cycles through the questions a subject had at the start: with 3 of them and a target of 8, it
// appends copies of the first, second, third, first and second. A subject without questions stays
// empty, and one already at the target is left alone.
void Catalog::fillPools(qint64 questions)
{
    for (CatalogMainSubject &main : _mainSubjects) {
        for (CatalogSubject &subject : main.subjects) {
            const qsizetype own = subject.questionIds.size();
            for (qsizetype index = 0; own > 0 && subject.questionIds.size() < questions; ++index)
                subject.questionIds.append(_copyQuestion(subject.questionIds[index % own]));
        }
    }
    // Without the higher limit an exercise would still be cut off at the product's old maximum. A
    // limit already above the target is kept.
    for (CatalogProduct &product : _products)
        product.limits.maxExerciseQuestions
            = std::max(product.limits.maxExerciseQuestions, questions);
}

// The id follows from the number of products, which grows with each insert: with 40 products the
// first copy gets 100000040 and the next 100000041.
qint64 Catalog::copyProduct(qint64 productId)
{
    // Past every id of the data files.
    const qint64 copyId = 100'000'000 + _products.size();
    // Copied by value before the insert below, which may move the entries of the hash. The id must
    // be that of a known product, since product() gives null for others.
    CatalogProduct copy = *product(productId);
    copy.productId = copyId;
    if (!copy.image.isEmpty())
        copy.image += "?copy=" + QString::number(copyId);
    _products.insert(copyId, copy);
    return copyId;
}

// Adds the copy to the question table only; fillPools puts the returned id in the subject's pool.
// The subject, texts and correct answer remain those of the original.
qint64 Catalog::_copyQuestion(qint64 questionId)
{
    // Past every id of the data files, so that the answer ids (question id * 100 + n) stay apart.
    const qint64 copyId = 100'000'000 + _questions.size();
    CatalogQuestion copy = question(questionId);
    copy.questionId = copyId;
    // Answer ids derive from the question id, so they are numbered anew: copy 100000250 gets
    // 10000025001 and up, which needs 64 bits.
    for (qsizetype index = 0; index < copy.answers.size(); ++index)
        copy.answers[index].answerId = answerId(copyId, index);
    _questions.insert(copyId, copy);
    return copyId;
}

// An unknown code gives null, so the caller decides how to answer; the match is exact, including
// case.
const CatalogSite *Catalog::site(const QString &siteCode) const
{
    for (const CatalogSite &site : _sites) {
        if (site.siteCode == siteCode)
            return &site;
    }
    return nullptr;
}

// For ids that should exist: an unknown one throws DataError instead of returning null.
const CatalogSite &Catalog::siteById(qint64 siteId) const
{
    for (const CatalogSite &site : _sites) {
        if (site.siteId == siteId)
            return site;
    }
    throw DataError("no site " + QString::number(siteId));
}

// The pointer leads into the hash, and a later copyProduct may invalidate it.
const CatalogProduct *Catalog::product(qint64 productId) const
{
    const auto found = _products.constFind(productId);
    return found == _products.constEnd() ? nullptr : &*found;
}

const CatalogMainSubject &Catalog::mainSubject(qint64 subjectId) const
{
    const auto found = _mainSubjects.constFind(subjectId);
    if (found == _mainSubjects.constEnd())
        throw DataError("no main subject " + QString::number(subjectId));
    return *found;
}

const CatalogQuestion &Catalog::question(qint64 questionId) const
{
    const auto found = _questions.constFind(questionId);
    if (found == _questions.constEnd())
        throw DataError("no question " + QString::number(questionId));
    return *found;
}

// Lets a caller test an id without the exception that question() throws.
bool Catalog::hasQuestion(qint64 questionId) const
{
    return _questions.contains(questionId);
}

void Catalog::_readSites(const NameBait &bait)
{
    for (const QJsonValue value : readDataFile(":/data/sites.json")) {
        const QJsonObject site = value.toObject();
        _sites.append({ site.value("siteId").toInteger(), site.value("siteCode").toString(),
            bait.dress(site.value("name").toString(), "site"), site.value("hero").toString(),
            site.value("demoProductId").toInteger() });
    }
}

void Catalog::_readSubjects(const NameBait &bait)
{
    for (const QJsonValue value : readDataFile(":/data/subjects.json")) {
        const QJsonObject main = value.toObject();
        CatalogMainSubject record { main.value("subjectId").toInteger(),
            bait.dress(main.value("name").toString(), "main-subject"),
            main.value("image").toString(), {} };
        // Each subject starts with an empty question list, which _readQuestions fills.
        for (const QJsonValue subject : main.value("subjects").toArray()) {
            record.subjects.append({ subject.toObject().value("subjectId").toInteger(),
                bait.dress(subject.toObject().value("name").toString(), "subject"), {} });
        }
        _mainSubjects.insert(record.subjectId, record);
    }
}

void Catalog::_readQuestions(const QString &resourcePath)
{
    for (const QJsonValue value : readDataFile(resourcePath)) {
        const QJsonObject object = value.toObject();
        CatalogQuestion question;
        question.questionId = object.value("questionId").toInteger();
        question.subjectId = object.value("subjectId").toInteger();
        question.text = object.value("text").toString();
        question.feedback = object.value("feedback").toString();
        question.image = object.value("image").toString();
        const QJsonArray answers = object.value("answers").toArray();
        // A missing value becomes -1 and is refused below; a default of 0 would silently mark the
        // first answer as the right one.
        const qint64 correct = object.value("correct").toInteger(-1);
        for (qsizetype index = 0; index < answers.size(); ++index) {
            // The id comes from the answer's place in the array, so reordering answers in the data
            // changes their ids.
            question.answers.append({ answerId(question.questionId, index),
                answers.at(index).toString(), index == correct });
        }
        CatalogMainSubject *main = nullptr;
        CatalogSubject *subject = findSubject(_mainSubjects, question.subjectId, &main);
        // The question table spans all files, so an id used twice is caught even when the two
        // stand in different files.
        if (!subject || correct < 0 || correct >= answers.size() || question.feedback.isEmpty()
            || _questions.contains(question.questionId))
            throw DataError(resourcePath + ": question " + QString::number(question.questionId));
        // These names were already dressed when the subjects were read, so they are copied as they
        // are.
        question.mainSubjectId = main->subjectId;
        question.mainSubjectName = main->name;
        question.subjectName = subject->name;
        subject->questionIds.append(question.questionId);
        _questions.insert(question.questionId, question);
    }
}

void Catalog::_readProducts(const NameBait &bait)
{
    for (const QJsonValue value : readDataFile(":/data/products.json")) {
        const QJsonObject object = value.toObject();
        const QJsonObject limits = object.value("limits").toObject();
        CatalogProduct product { object.value("productId").toInteger(),
            object.value("siteId").toInteger(),
            bait.dress(object.value("name").toString(), "product"),
            object.value("shortText").toString(), object.value("image").toString(),
            object.value("goodPercentage").toInteger(), object.value("canDoExam").toBool(),
            object.value("examAllMainSubjects").toBool(),
            { limits.value("maxExerciseQuestions").toInteger(),
                limits.value("examQuestions").toInteger(),
                limits.value("avgSecondsPerQuestion").toInteger(),
                limits.value("maxSecondsPerQuestion").toInteger() },
            integers(object.value("mainSubjectIds")) };
        // Called only for the exception: a product that names an unknown site or main subject
        // stops the loading here, not during a later request.
        siteById(product.siteId);
        for (const qint64 mainSubjectId : product.mainSubjectIds)
            mainSubject(mainSubjectId);
        _products.insert(product.productId, product);
    }
}
