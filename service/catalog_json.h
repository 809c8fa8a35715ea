#pragma once

#include "catalog.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Writes the catalog's records as the API answers them, with absolute image addresses on the
// origin the service listens on.
class CatalogJson
{
public:
    CatalogJson(const Catalog &catalog, QString origin);

    QJsonValue imageUrl(const QString &image) const;
    QJsonObject site(const CatalogSite &site) const;
    QJsonObject product(const CatalogProduct &product, std::optional<QDateTime> validUntil) const;
    QJsonObject productSubjects(const CatalogProduct &product) const;

private:
    QJsonObject _mainSubject(const CatalogMainSubject &main) const;

    const Catalog &_catalog;
    QString _origin;
};
