/*
 * Checks the brand lookup by key, the texts and asset paths of each row, the web addresses built
 * from a row, and the brand chosen by the build settings. The table test runs once for each data
 * row and compares all fields of the brand that forKey returns. It needs neither window nor
 * network.
 */
#include "brand/brand.h"

#include <QTest>

#include <veltora/build_settings.h>

class TestBrand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void table_data();
    void table();
    void derivedAddresses();
    void currentIsTheBuildsRow();
};

void TestBrand::table_data()
{
    // The values of each row below are streamed in the order of these columns, and QFETCH finds
    // them by these names, so both have to change together.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QString>("siteCode");
    QTest::addColumn<QString>("headline");

    QTest::newRow("calmira") << "calmira"
                             << "calmira"
                             << "ToviCalmira"
                             << "Slaag voor je calmira-examen";
    QTest::newRow("brisko") << "brisko"
                            << "brisko"
                            << "ToviBrisko"
                            << "Slaag voor je briskoexamen";
    // The site code is not the key with a prefix: dorvane gives ToviDorvaniek. Each row therefore
    // spells out its own code and headline.
    QTest::newRow("dorvane") << "dorvane"
                             << "dorvane"
                             << "ToviDorvaniek"
                             << "Slaag voor je examen dorvaniek";
    QTest::newRow("elmoret") << "elmoret"
                             << "elmoret"
                             << "ToviElmoret"
                             << "Slaag voor je elmoret-examen";
    // The lookup does not fail on a key it does not know but falls back to calmira, so rowKey
    // differs from key here.
    QTest::newRow("unknown key gives calmira") << "vendex"
                                               << "calmira"
                                               << "ToviCalmira"
                                               << "Slaag voor je calmira-examen";
    // A capital letter is enough to miss: "Brisko" gets the fallback and not the brisko row.
    QTest::newRow("keys are matched exactly") << "Brisko"
                                              << "calmira"
                                              << "ToviCalmira"
                                              << "Slaag voor je calmira-examen";
}

void TestBrand::table()
{
    QFETCH(QString, key);
    QFETCH(QString, rowKey);
    QFETCH(QString, siteCode);
    QFETCH(QString, headline);

    const Brand brand = Brand::forKey(key);

    QCOMPARE(brand.key, rowKey);
    QCOMPARE(brand.siteCode, siteCode);
    // The title and the site code are the same text in each row, so one column serves for both.
    QCOMPARE(brand.appTitle, siteCode);
    QCOMPARE(brand.headline, headline);
    QCOMPARE(brand.intro,
        QStringLiteral("Oefen per onderwerp, doe proefexamens en zie precies waar je nog "
                       "punten laat liggen."));
    // The paths follow the key of the row found, not the key asked for: "vendex" gives
    // assets/brands/calmira_logo.png.
    QCOMPARE(brand.logoAsset(), QStringLiteral("assets/brands/%1_logo.png").arg(rowKey));
    QCOMPARE(brand.markAsset(), QStringLiteral("assets/brands/%1_mark.png").arg(rowKey));
}

void TestBrand::derivedAddresses()
{
    const Brand brand = Brand::forKey(QStringLiteral("brisko"));
    // The origin comes from the build settings, so the test holds for whichever service the build
    // points to.
    const QString origin = QString::fromUtf8(veltora::build::serviceOrigin);

    QCOMPARE(brand.websiteUrl(), origin + QStringLiteral("/ToviBrisko"));
    QCOMPARE(
        brand.orderUrl(), origin + QStringLiteral("/ToviBrisko/home/products?languageCode=NL"));
}

void TestBrand::currentIsTheBuildsRow()
{
    const QString buildKey = QString::fromLatin1(veltora::build::brandKey);
    const Brand current = Brand::current();
    // The expected row is looked up with the build's own key, so the test passes for any brand
    // built. A key without a row gives the fallback on both sides.
    const Brand built = Brand::forKey(buildKey);

    QCOMPARE(current.key, built.key);
    QCOMPARE(current.siteCode, built.siteCode);
    QCOMPARE(current.headline, built.headline);
}

// No windows are used, so a plain core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestBrand)
#include "tst_brand.moc"
