#pragma once

#include <QString>

// One row of the built-in brand table. A build carries exactly one brand, chosen by the
// build-time brand key.
struct Brand
{
    QString key;
    QString siteCode;
    QString appTitle;
    QString headline;
    QString intro;

    // The brand of this build; an unknown build key yields the calmira row.
    static Brand current();
    static Brand forKey(const QString &key);

    QString logoAsset() const;
    QString markAsset() const;
    QString websiteUrl() const;
    QString orderUrl() const;
};
