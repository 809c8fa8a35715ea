#include "widgets/fonts.h"
#include "widgets/kit_assets.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QResource>
#include <QTest>

class FontsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As the program does: off this thread, before any text is laid out here.
        registerFontsAside().wait();
    }

    void resolvesPackagedFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        for (int weight : { 400, 500, 600, 700 })
            QTest::addRow("Inter %d", weight) << "Inter" << weight;
        for (int weight : { 600, 700 })
            QTest::addRow("Bricolage Grotesque %d", weight) << "Bricolage Grotesque" << weight;
    }

    void resolvesPackagedFaces()
    {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFont font(family);
        font.setWeight(QFont::Weight(weight));
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(int(info.weight()), weight);
    }

    // Registered straight from the program's own image: a compressed face would be unpacked
    // into memory for as long as the program runs.
    void facesAreStoredUncompressed()
    {
        const QDir folder(kitAssetPath(QStringLiteral("assets/fonts")));
        const QStringList faces = folder.entryList({ QStringLiteral("*.ttf") });
        QVERIFY(!faces.isEmpty());
        for (const QString &name : faces) {
            const QResource face(folder.filePath(name));
            QVERIFY2(face.compressionAlgorithm() == QResource::NoCompression, qPrintable(name));
        }
    }

    void drawsIconsByLigatureName()
    {
        QFont icons(QStringLiteral("Material Icons"));
        icons.setPixelSize(24);
        const QFontMetricsF metrics(icons);
        // One glyph as wide as the icon, not a run of letters.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("info_outline")), 24.0);
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("shopping_cart")), 24.0);
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
