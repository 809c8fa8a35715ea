/*
 * Turns catalog records into the JSON objects of the API. Products are completed with the code and
 * name of their site, and with their main subjects by following the stored ids back into the
 * catalog. Image names pass through imageUrl, so they become addresses on one origin or null. The
 * catalog is held by reference and read at each call, so it must outlive this object.
 */
#include "catalog_json.h"

#include <QJsonArray>

CatalogJson::CatalogJson(const Catalog &catalog, QString origin)
    : _catalog(catalog)
    , _origin(std::move(origin))
{
}

QJsonValue CatalogJson::imageUrl(const QString &image) const
{
    // Without this test an empty name would become the address of the image folder itself.
    if (image.isEmpty())
        return QJsonValue::Null;
    return _origin + "/images/" + image;
}

QJsonObject CatalogJson::site(const CatalogSite &site) const
{
    // Built once and used for both the single field and the list of one.
    const QJsonValue hero = imageUrl(site.hero);
    return { { "siteCode", site.siteCode }, { "name", site.name }, { "logoUrl", QJsonValue::Null },
        { "heroImageUrl", hero }, { "heroImageUrls", QJsonArray { hero } } };
}

QJsonObject CatalogJson::product(
    const CatalogProduct &product, std::optional<QDateTime> validUntil) const
{
    const CatalogSite &site = _catalog.siteById(product.siteId);
    return { { "productId", product.productId }, { "name", product.name },
        { "shortText", product.shortText }, { "imageUrl", imageUrl(product.image) },
        { "siteId", product.siteId }, { "siteCode", site.siteCode }, { "siteName", site.name },
        { "validUntil", validUntil ? QJsonValue(validUntil->toString(Qt::ISODate)) : QJsonValue() },
        { "goodPercentage", product.goodPercentage },
        { "examAllMainSubjects", product.examAllMainSubjects },
        { "canDoExam", product.canDoExam } };
}

QJsonObject CatalogJson::productSubjects(const CatalogProduct &product) const
{
    QJsonArray mainSubjects;
    // Keeps the order in which the product lists its main subjects.
    for (const qint64 mainSubjectId : product.mainSubjectIds)
        mainSubjects.append(_mainSubject(_catalog.mainSubject(mainSubjectId)));
    const CatalogLimits &limits = product.limits;
    return { { "productId", product.productId }, { "name", product.name },
        { "examAllMainSubjects", product.examAllMainSubjects }, { "canDoExam", product.canDoExam },
        { "limits",
            QJsonObject { { "maxExerciseQuestions", limits.maxExerciseQuestions },
                { "examQuestions", limits.examQuestions },
                { "avgSecondsPerQuestion", limits.avgSecondsPerQuestion },
                { "maxSecondsPerQuestion", limits.maxSecondsPerQuestion } } },
        { "mainSubjects", mainSubjects } };
}

QJsonObject CatalogJson::_mainSubject(const CatalogMainSubject &main) const
{
    QJsonArray subjects;
    for (const CatalogSubject &subject : main.subjects) {
        // The cast gives QJsonValue an integer type it has an exact constructor for, whatever
        // qsizetype is on the platform.
        subjects.append(QJsonObject { { "subjectId", subject.subjectId }, { "name", subject.name },
            { "questionCount", qint64(subject.questionIds.size()) } });
    }
    // The total is summed from the same lists as the counts above: subjects with 4 and 6 questions
    // give 10.
    return { { "subjectId", main.subjectId }, { "name", main.name },
        { "imageUrl", imageUrl(main.image) }, { "questionCount", main.questionCount() },
        { "subjects", subjects } };
}
