/*
 * Checks the helpers behind the branded views: the hero image's decode width and tint, the order
 * page and the packaged brand images. The calculations are data-driven, with each row giving
 * inputs and the exact result. The order page is tried first with an opener passed in, to play
 * each outcome, and then through QDesktopServices with a catcher in the browser's place. The image
 * tests read the program's own resources, so they fail when a file isn't packaged.
 */
#include "brand/brand.h"
#include "screens/order_page.h"
#include "screens/snackbar.h"
#include "widgets/brand_info.h"
#include "widgets/hero_tint.h"
#include "widgets/image_decode.h"

#include <QDesktopServices>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

// Stands in for the browser through QDesktopServices' own URL handler hook.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // Called by name through the meta-object system, so it has to remain a slot with one QUrl
    // parameter.
    void open(const QUrl &url) { urls.append(url); }
};

class BrandViewHelpersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected width is window width times ratio, rounded to a whole pixel, raised to the next
    // multiple of 256 and then held between 320 and 2000.
    void decodesHeroAtCoarseSteps_data()
    {
        QTest::addColumn<qreal>("windowWidth");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("width");
        QTest::newRow("narrow window held at 320") << 100.0 << 1.0 << 320;
        // 256 is itself a step, but the lower limit lifts it to 320.
        QTest::newRow("one step held at 320") << 256.0 << 1.0 << 320;
        QTest::newRow("large window held at 2000") << 2400.0 << 2.0 << 2000;
        // 1900 goes up to 2048, the eighth step, which the upper limit cuts to 2000.
        QTest::newRow("last step held at 2000") << 1900.0 << 1.0 << 2000;
        // 800 × 1.5 is 1200, and the next multiple of 256 is 1280.
        QTest::newRow("in between, up to the step") << 800.0 << 1.5 << 1280;
        QTest::newRow("on a step") << 1280.0 << 1.0 << 1280;
        QTest::newRow("just past a step") << 1281.0 << 1.0 << 1536;
        QTest::newRow("anywhere within one step") << 1530.0 << 1.0 << 1536;
        // 640.2 × 2 is 1280.4, which rounds to 1280 and stays on that step. Stepping up before
        // rounding would give 1536.
        QTest::newRow("rounded before stepping") << 640.2 << 2.0 << 1280;
        // 640.25 × 2 is 1280.5, which rounds to 1281 and so needs the next step.
        QTest::newRow("half a pixel rounds up") << 640.25 << 2.0 << 1536;
        QTest::newRow("ratio 1.5") << 1100.0 << 1.5 << 1792;
    }

    void decodesHeroAtCoarseSteps()
    {
        QFETCH(qreal, windowWidth);
        QFETCH(qreal, ratio);
        QFETCH(int, width);
        QCOMPARE(ImageDecode().heroWidth(windowWidth, ratio), width);
    }

    // The three stops lie at strength − 0.30, − 0.10 and + 0.04, each held between 0 and 1.
    void tintsByOverlayStrength_data()
    {
        QTest::addColumn<double>("strength");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("middle");
        QTest::addColumn<double>("bottom");
        QTest::newRow("login panel") << 0.78 << 0.48 << 0.68 << 0.82;
        QTest::newRow("products header") << 0.70 << 0.40 << 0.60 << 0.74;
        QTest::newRow("top held at 0") << 0.2 << 0.0 << 0.1 << 0.24;
        // 0.05 would give −0.25 and −0.05 for the first two stops, so both are held at 0 and just
        // the bottom one tints.
        QTest::newRow("two held at 0") << 0.05 << 0.0 << 0.0 << 0.09;
        // The bottom stop would be 1.04 and is held at 1.
        QTest::newRow("held at 1") << 1.0 << 0.70 << 0.90 << 1.0;
    }

    void tintsByOverlayStrength()
    {
        QFETCH(double, strength);
        QFETCH(double, top);
        QFETCH(double, middle);
        QFETCH(double, bottom);
        QCOMPARE(HeroTint::opacity(strength, 0), top);
        QCOMPARE(HeroTint::opacity(strength, 1), middle);
        QCOMPARE(HeroTint::opacity(strength, 2), bottom);
    }

    void tintColoursAreBrightThenDarkRed()
    {
        HeroTint tint;
        // rgb() leaves the alpha out and reports the colour as opaque, so these three lines
        // compare the hue alone.
        QCOMPARE(tint.color(0.78, 0).rgb(), QColor(0xED1C24).rgb());
        QCOMPARE(tint.color(0.78, 1).rgb(), QColor(0xED1C24).rgb());
        QCOMPARE(tint.color(0.78, 2).rgb(), QColor(0xB81118).rgb());
        // The alpha is the bottom stop's opacity: 0.82 × 255 is 209.1, so 209.
        QCOMPARE(tint.color(0.78, 2).alpha(), qRound(0.82 * 255));
    }

    void orderPageReportsOnlyFailures_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("failed");
        QTest::newRow("browser opened") << 0 << false;
        QTest::newRow("browser refused") << 1 << true;
        QTest::newRow("opener threw") << 2 << true;
    }

    void orderPageReportsOnlyFailures()
    {
        QFETCH(int, outcome);
        QFETCH(bool, failed);
        QList<QUrl> opened;
        Snackbar snackbar;
        OrderPage page(
            [&](const QUrl &url) {
                // Recorded before the throw, so the check on opened URLs holds for all three
                // outcomes.
                opened.append(url);
                if (outcome == 2)
                    throw std::runtime_error("no desktop");
                return outcome == 0;
            },
            &snackbar);
        // A spy sees just the signals sent after it is made, so it has to exist before open().
        QSignalSpy failures(&snackbar, &Snackbar::textChanged);

        page.open();

        // Exactly one attempt is expected, even when it fails: no retry.
        QCOMPARE(opened, QList<QUrl> { QUrl(Brand::current().orderUrl()) });
        QCOMPARE(failures.size(), failed ? 1 : 0);
        QCOMPARE(snackbar.text(),
            failed ? QStringLiteral("Kon de website niet openen. Ga naar ")
                    + Brand::current().orderUrl()
                   : QString());
    }

    void orderPageOpensThroughTheDesktop()
    {
        UrlCatcher catcher;
        // Both schemes are caught, so the test works with either kind of order URL and starts no
        // real browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        Snackbar snackbar;
        OrderPage page(&snackbar);
        QSignalSpy failures(&snackbar, &Snackbar::textChanged);

        page.open();

        // URL handlers are global to the program. They are removed before the comparisons, because
        // a failing QCOMPARE returns at once and would leave them set for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, QList<QUrl> { QUrl(Brand::current().orderUrl()) });
        QCOMPARE(failures.size(), 0);
    }

    void brandImagesArePackaged()
    {
        BrandInfo brand;
        // A leading colon turns the path of the source URL into a resource name that QImage can
        // open; a missing file gives a null image.
        const QImage logo(QLatin1Char(':') + brand.logoSource().path());
        const QImage mark(QLatin1Char(':') + brand.markSource().path());
        QVERIFY(!logo.isNull());
        QVERIFY(logo.width() > logo.height());
        QVERIFY(!mark.isNull());
        QCOMPARE(mark.width(), mark.height());
        QVERIFY(brand.logoSource().path().endsWith(Brand::current().logoAsset()));
        QVERIFY(brand.markSource().path().endsWith(Brand::current().markAsset()));
    }

    // A denser screen picks "@2x" and so on by itself; each must be the plain image's size
    // times its density, or the image shows blurred or is decoded larger than shown.
    void brandImagesComeForDenserScreens_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("density");
        const QString logo = QLatin1Char(':') + BrandInfo().logoSource().path();
        const QString mark = QLatin1Char(':') + BrandInfo().markSource().path();
        for (int density : { 2, 3, 4 })
            QTest::addRow("logo @%dx", density) << logo << density;
        // The mark is checked at double density alone, the logo at two, three and four times.
        QTest::addRow("mark @2x") << mark << 2;
    }

    void brandImagesComeForDenserScreens()
    {
        QFETCH(QString, image);
        QFETCH(int, density);
        const QSize plain = QImage(image).size();
        QString denser = image;
        denser.insert(denser.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(density));
        const QSize dense = QImage(denser).size();
        QVERIFY2(!dense.isEmpty(), qPrintable(denser));
        QCOMPARE(dense.height(), plain.height() * density);
        // The height must match exactly, but the width may differ by up to `density` pixels: a
        // plain width of 101 at density 3 accepts 300 to 306.
        QVERIFY(qAbs(dense.width() - plain.width() * density) <= density);
    }
};

QTEST_MAIN(BrandViewHelpersTest)
#include "tst_brand_view_helpers.moc"
