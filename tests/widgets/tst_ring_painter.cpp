/*
 * Paints the score ring into an image, without a window, and reads single pixels to see how far
 * the arc has come. A last test counts the change signals of its properties.
 */
#include "widgets/ring_painter.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// The expected colour of the unfilled part; paintRing doesn't set it, so it has to equal the
// ring's own default.
const QColor track(0xEFF0F7);
const QColor arc(0x1A8A5C);

// Paints a 200 × 200 ring; the stroke is 18 wide and centred 91 from the middle.
QImage paintRing(qreal progress)
{
    RingPainter ring;
    ring.setSize(QSizeF(200, 200));
    ring.setColor(arc);
    ring.setProgress(progress);
    QImage image(200, 200, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. White differs from both ring colours, so a sample that
    // misses the stroke fails.
    image.fill(Qt::white);
    QPainter painter(&image);
    ring.paint(&painter);
    return image;
}

} // namespace

class RingPainterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sweepsClockwiseFromTwelve_data()
    {
        QTest::addColumn<qreal>("progress");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("right");
        QTest::addColumn<QColor>("bottom");
        QTest::addColumn<QColor>("left");
        QTest::newRow("empty: track only") << 0.0 << track << track << track << track;
        // 0.33 of a turn is 118.8°, past the right sample but short of the bottom one.
        QTest::newRow("a third") << 0.33 << arc << arc << track << track;
        // 0.66 of a turn is 237.6°, past the bottom but short of the left at 270°.
        QTest::newRow("two thirds") << 0.66 << arc << arc << arc << track;
        QTest::newRow("full") << 1.0 << arc << arc << arc << arc;
    }

    void sweepsClockwiseFromTwelve()
    {
        QFETCH(qreal, progress);
        QFETCH(QColor, top);
        QFETCH(QColor, right);
        QFETCH(QColor, bottom);
        QFETCH(QColor, left);
        const QImage image = paintRing(progress);
        // Just past each quarter mark, so that the round cap of an arc ending there does not
        // count.
        QCOMPARE(image.pixelColor(110, 10), top);
        // 90 across and 10 down from the middle is about 90.6 away, inside the stroke's 82 to 100,
        // and about 6° past the quarter mark.
        QCOMPARE(image.pixelColor(190, 110), right);
        QCOMPARE(image.pixelColor(90, 190), bottom);
        QCOMPARE(image.pixelColor(10, 90), left);
    }

    void announcesOnlyRealChanges()
    {
        RingPainter ring;
        QSignalSpy progress(&ring, &RingPainter::progressChanged);
        QSignalSpy color(&ring, &RingPainter::colorChanged);
        ring.setProgress(0.5);
        // Setting the same value again has to stay silent, so each spy ends at one signal.
        ring.setProgress(0.5);
        ring.setColor(arc);
        ring.setColor(arc);
        QCOMPARE(progress.size(), 1);
        QCOMPARE(color.size(), 1);
    }
};

QTEST_MAIN(RingPainterTest)
#include "tst_ring_painter.moc"
