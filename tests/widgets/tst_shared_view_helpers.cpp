/*
 * Checks the small helpers that views use to turn plain values into layout decisions, weights,
 * colours, texts and icon names. Each test makes a fresh helper and calls it directly, without QML
 * or a window, so nothing carries over between rows. Most tests come in pairs, where the method
 * ending in _data supplies the rows for the one after it. The values sit on or just beside the
 * point where a result changes, so a shifted threshold or another way of rounding shows up.
 */
#include "widgets/breakpoints.h"
#include "widgets/html_detector.h"
#include "widgets/icon_ligature.h"
#include "widgets/image_decode.h"
#include "widgets/score_bar_split.h"
#include "widgets/score_ring_values.h"
#include "widgets/subject_trail.h"

#include <QColor>
#include <QTest>

class SharedViewHelpersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The limits are 700 and 1000, both inclusive, for the width divided by the text scale. So
    // 1280 / 2 = 640 is not wide and 1400 / 2 = 700 just is; 1249.9 / 1.25 = 999.92 is not large
    // and 1250 / 1.25 = 1000 is.
    void breakpointsHoldAtTheThreshold_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("textScale");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("large");
        QTest::newRow("699.9") << 699.9 << 1.0 << false << false;
        QTest::newRow("700") << 700.0 << 1.0 << true << false;
        QTest::newRow("999.9") << 999.9 << 1.0 << true << false;
        QTest::newRow("1000") << 1000.0 << 1.0 << true << true;
        // Larger text: the window lays out as a narrower one.
        QTest::newRow("1280 at 200 %") << 1280.0 << 2.0 << false << false;
        QTest::newRow("1400 at 200 %") << 1400.0 << 2.0 << true << false;
        QTest::newRow("1249.9 at 125 %") << 1249.9 << 1.25 << true << false;
        QTest::newRow("1250 at 125 %") << 1250.0 << 1.25 << true << true;
    }

    void breakpointsHoldAtTheThreshold()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, textScale);
        QFETCH(bool, wide);
        QFETCH(bool, large);
        Breakpoints breakpoints;
        QCOMPARE(breakpoints.isWide(width, textScale), wide);
        QCOMPARE(breakpoints.isLarge(width, textScale), large);
        // Padding changes once, together with isWide: the large layout keeps the 24 of the wide
        // one.
        QCOMPARE(breakpoints.pagePadding(width, textScale), wide ? 24 : 16);
    }

    // The target is the percentage held between 0 and 100, progress is that target over 100, and
    // only the label is rounded. So 49.5 gives a ring filled to 0.495 with "50%" beside it.
    void ringClampsAndLabels_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("label");
        QTest::newRow("negative is zero") << -5.0 << 0.0 << 0.0 << "0%";
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0 << "0%";
        QTest::newRow("half rounds up") << 49.5 << 49.5 << 0.495 << "50%";
        QTest::newRow("over a hundred is full") << 120.0 << 100.0 << 1.0 << "100%";
    }

    void ringClampsAndLabels()
    {
        QFETCH(double, percent);
        QFETCH(double, target);
        QFETCH(double, progress);
        QFETCH(QString, label);
        ScoreRingValues ring;
        // The clamped value is passed on to progress() and label(). Neither is tried here with a
        // percentage outside 0 to 100.
        const double end = ring.target(percent);
        QCOMPARE(end, target);
        QCOMPARE(ring.progress(end), progress);
        QCOMPARE(ring.label(end), label);
    }

    void ringColourFollowsPassed()
    {
        ScoreRingValues ring;
        // QColor takes a plain RGB number as fully opaque, so six digits are enough.
        QCOMPARE(ring.color(true), QColor(0x17845A));
        QCOMPARE(ring.color(false), QColor(0xD23F32));
    }

    // Weights are whole numbers out of 1000, and the two always add up to 1000 in these rows. One
    // of three gives 333 and leaves 667; computing the remainder from the green weight or rounding
    // both comes to the same here.
    void barSplitsByWeight_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("remainder");
        QTest::addColumn<double>("share");
        QTest::addColumn<QColor>("remainderColor");
        const QColor lightErrorRed(0xFBE9E7);
        QTest::newRow("none right") << 0 << 4 << 0 << 1000 << 0.0 << lightErrorRed;
        QTest::newRow("three of four") << 3 << 4 << 750 << 250 << 0.75 << lightErrorRed;
        QTest::newRow("all right") << 4 << 4 << 1000 << 0 << 1.0 << lightErrorRed;
        // With no questions there is nothing to divide by: the green part is 0, the remainder
        // fills the bar, and it gets a neutral colour instead of the light red.
        QTest::newRow("no questions") << 0 << 0 << 0 << 1000 << 0.0 << QColor(0xEFF0F7);
        // The share is the rounded weight over 1000, hence 0.333 and not 0.3333 recurring.
        QTest::newRow("weights round") << 1 << 3 << 333 << 667 << 0.333 << lightErrorRed;
    }

    void barSplitsByWeight()
    {
        QFETCH(int, correct);
        QFETCH(int, total);
        QFETCH(int, green);
        QFETCH(int, remainder);
        QFETCH(double, share);
        QFETCH(QColor, remainderColor);
        ScoreBarSplit split;
        QCOMPARE(split.greenWeight(correct, total), green);
        QCOMPARE(split.remainderWeight(correct, total), remainder);
        QCOMPARE(split.greenShare(correct, total), share);
        // The colour depends on the total alone. With all answers right it is still the light red,
        // but its weight is then 0.
        QCOMPARE(split.remainderColor(total), remainderColor);
    }

    // Names are trimmed, and one that is blank after that is left out along with the separator.
    // The separator is U+203A with two spaces on each side. The main subject is emphasized only
    // when both names are there.
    void trailKeepsGivenNames_data()
    {
        QTest::addColumn<QString>("mainSubject");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emphasized");
        QTest::newRow("both") << "Verkeer"
                              << "Borden" << QStringList { "Verkeer", "Borden" }
                              << "Verkeer  \u203A  Borden" << true;
        QTest::newRow("blank main subject")
            << "   "
            << "Borden" << QStringList { "Borden" } << "Borden" << false;
        QTest::newRow("main subject only") << " Verkeer "
                                           << "" << QStringList { "Verkeer" } << "Verkeer" << false;
        QTest::newRow("none") << ""
                              << " \t" << QStringList {} << "" << false;
    }

    void trailKeepsGivenNames()
    {
        QFETCH(QString, mainSubject);
        QFETCH(QString, subject);
        QFETCH(QStringList, kept);
        QFETCH(QString, text);
        QFETCH(bool, emphasized);
        SubjectTrail trail;
        QCOMPARE(trail.keptNames(mainSubject, subject), kept);
        QCOMPARE(trail.text(mainSubject, subject), text);
        QCOMPARE(trail.emphasizesMainSubject(mainSubject, subject), emphasized);
    }

    // The names go into HTML, so < and & must come out as references, or a name could change the
    // markup around it. With both names present the main subject gets weight 600 and the subject
    // 400.
    void trailMarkupStylesAndEscapes()
    {
        SubjectTrail trail;
        const QString both = trail.markup(QStringLiteral("A<B"), QStringLiteral("C&D"));
        QVERIFY(both.contains(QStringLiteral("color:#4b5068;font-weight:600\">A&lt;B<")));
        QVERIFY(both.contains(QStringLiteral("color:#666b84;font-weight:400\">C&amp;D<")));
        QVERIFY(both.contains(QStringLiteral("  \u203A  ")));
        // A subject on its own keeps its normal style, and the colour of the main subject must not
        // appear anywhere.
        const QString single = trail.markup(QStringLiteral(" "), QStringLiteral("Borden"));
        QVERIFY(single.contains(QStringLiteral("color:#666b84;font-weight:400\">Borden<")));
        QVERIFY(!single.contains(QStringLiteral("#4b5068")));
    }

    // The test is deliberately loose: any < counts, and so does an & followed by letters or a
    // number and a semicolon. "R&D;" is therefore taken for HTML although it names no known
    // character. An & with a space after it, or with nothing before the semicolon, does not count.
    void detectsHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("html");
        QTest::newRow("tag") << "<p>Vraag</p>" << true;
        QTest::newRow("less-than anywhere") << "3 < 4" << true;
        QTest::newRow("named reference") << "Tom &amp; Jerry" << true;
        QTest::newRow("numeric reference") << "it&#39;s" << true;
        QTest::newRow("letters and semicolon") << "R&D;" << true;
        QTest::newRow("ampersand and space") << "a & b" << false;
        QTest::newRow("empty reference") << "a &; b" << false;
        QTest::newRow("plain") << "Wat is de maximumsnelheid?" << false;
    }

    void detectsHtml()
    {
        QFETCH(QString, text);
        QFETCH(bool, html);
        HtmlDetector detector;
        QCOMPARE(detector.isHtml(text), html);
        // Both sides are compared as int, since textFormat() gives the format as a number. It must
        // agree with isHtml() for the same text.
        QCOMPARE(detector.textFormat(text), int(html ? Qt::RichText : Qt::PlainText));
    }

    // The width is the shown size times the pixel ratio, as whole pixels: 52 * 1.5 = 78, and 38 *
    // 1.25 = 47.5 becomes 48.
    void decodesImagesAtShownWidth_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("width");
        QTest::newRow("ratio 1") << 52.0 << 1.0 << 52;
        QTest::newRow("ratio 1.5") << 52.0 << 1.5 << 78;
        QTest::newRow("half rounds up") << 38.0 << 1.25 << 48;
    }

    void decodesImagesAtShownWidth()
    {
        QFETCH(qreal, size);
        QFETCH(qreal, ratio);
        QFETCH(int, width);
        QCOMPARE(ImageDecode().width(size, ratio), width);
    }

    // Asking for the outlined form of info adds _outline to the name. timer has one form only and
    // keeps its name, as a ligature the font lacks would show as plain letters.
    void picksOutlinedIcons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("text");
        QTest::newRow("outlined where the font has it") << "info" << false << "info_outline";
        QTest::newRow("filled") << "info" << true << "info";
        QTest::newRow("one form only") << "timer" << false << "timer";
    }

    void picksOutlinedIcons()
    {
        QFETCH(QString, name);
        QFETCH(bool, filled);
        QFETCH(QString, text);
        QCOMPARE(IconLigature().text(name, filled), text);
    }
};

// A main without a GUI application is enough: QColor is a plain value, and no test opens a window
// or loads a font.
QTEST_GUILESS_MAIN(SharedViewHelpersTest)
#include "tst_shared_view_helpers.moc"
