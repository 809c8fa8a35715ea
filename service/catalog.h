#pragma once

#include "catalog_records.h"
#include "name_bait.h"

#include <QHash>
#include <QList>
#include <QString>

// Sites, products, the subject tree and the questions of the embedded sample data.
class Catalog
{
public:
    // Throws DataError when the data do not fit together. The names are served as `bait`
    // dresses them.
    explicit Catalog(const NameBait &bait);

    // Fills every subject up to `questions` questions, copies of its own under new ids, and
    // lets an exercise have that many: a large test from small sample data.
    void fillPools(qint64 questions);
    // A copy of the product under a new id, with an image address of its own; its id.
    qint64 copyProduct(qint64 productId);

    const CatalogSite *site(const QString &siteCode) const;
    const CatalogSite &siteById(qint64 siteId) const;
    const CatalogProduct *product(qint64 productId) const;
    const CatalogMainSubject &mainSubject(qint64 subjectId) const;
    const CatalogQuestion &question(qint64 questionId) const;
    bool hasQuestion(qint64 questionId) const;

private:
    void _readSites(const NameBait &bait);
    void _readSubjects(const NameBait &bait);
    void _readQuestions(const QString &resourcePath);
    void _readProducts(const NameBait &bait);
    qint64 _copyQuestion(qint64 questionId);

    QList<CatalogSite> _sites;
    QHash<qint64, CatalogMainSubject> _mainSubjects;
    QHash<qint64, CatalogProduct> _products;
    QHash<qint64, CatalogQuestion> _questions;
};
