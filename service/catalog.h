#pragma once

#include "catalog_records.h"

#include <QHash>
#include <QList>
#include <QString>

// Sites, products, the subject tree and the questions of the embedded sample data.
class Catalog
{
public:
    // Throws DataError when the data do not fit together.
    Catalog();

    const CatalogSite *site(const QString &siteCode) const;
    const CatalogSite &siteById(qint64 siteId) const;
    const CatalogProduct *product(qint64 productId) const;
    const CatalogMainSubject &mainSubject(qint64 subjectId) const;
    const CatalogQuestion &question(qint64 questionId) const;

private:
    void _readSites();
    void _readSubjects();
    void _readQuestions(const QString &resourcePath);
    void _readProducts();

    QList<CatalogSite> _sites;
    QHash<qint64, CatalogMainSubject> _mainSubjects;
    QHash<qint64, CatalogProduct> _products;
    QHash<qint64, CatalogQuestion> _questions;
};
