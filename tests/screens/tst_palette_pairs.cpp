/*
 * Checks the quiz's colours by calculation, without drawing any widget. The contrast function is
 * first held to known ratios, so that the later checks can lean on it. One data table then lists
 * front and ground colours with the least ratio each pair must reach, and a single test function
 * judges every row. Two further tests compare looks with each other, where contrast against the
 * ground is not enough.
 */
#include "screens/quiz/quiz_looks.h"
#include "support/contrast.h"
#include "widgets/palette.h"

#include <QTest>

// Text, marks and the focus ring against what they are drawn on, from the theme's own colours:
// 4.5:1 for text, 3:1 for marks and the focus ring.
class PalettePairsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds a table by its name: the test's own name plus _data. Rename both together, or
    // the test runs without its rows.
    void contrastAsTheGuidelinesGive_data();
    void contrastAsTheGuidelinesGive();
    void pairs_data();
    void pairs();
    void currentAndWrongDifferBeyondHue();
    void examChoiceStaysOutOfTheWrongReds();
};

namespace {

const QColor surface(palette::surface);
const QColor page(palette::pageBackground);

// The streaming order must match the columns in pairs_data(). Taking least as a double lets
// callers pass a plain 3; streaming an int into a double column would be a type mismatch.
void addPair(const QString &name, const QColor &front, const QColor &ground, double least)
{
    QTest::newRow(qPrintable(name)) << front << ground << least;
}

// An option's colours as seen: the whole option at its opacity over the card.
OptionColors seenOption(QuizRun::OptionLook look)
{
    OptionColors colors = optionColors(look);
    // The pointers reach into the local copy, so the blended colours are what is returned. The
    // opacity stays as it was, for callers that must blend a further colour the same way.
    for (QColor *colour : { &colors.line, &colors.fill, &colors.circle, &colors.label })
        *colour = over(*colour, surface, colors.opacity);
    return colors;
}

} // namespace

void PalettePairsTest::contrastAsTheGuidelinesGive_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");

    // Figures the guidelines' own examples and common checkers give.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same") << QColor(0x336699) << QColor(0x336699) << 1.0;
    // This row and the next lie on either side of the 4.5 limit for text, at 4.54 and 4.48.
    QTest::newRow("#767676 on white") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("#0000FF on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
}

void PalettePairsTest::contrastAsTheGuidelinesGive()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);

    // Rounds to two places, as the expected figures are given: 4.542 becomes 454, then 4.54. The
    // second comparison swaps the colours, since the ratio must not depend on their order.
    QCOMPARE(std::round(contrastRatio(one, other) * 100) / 100, ratio);
    QCOMPARE(std::round(contrastRatio(other, one) * 100) / 100, ratio);
}

void PalettePairsTest::pairs_data()
{
    QTest::addColumn<QColor>("front");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<double>("least");

    const QList<std::pair<QString, QColor>> greys { { "ink", QColor(palette::ink) },
        { "textSecondary", QColor(palette::textSecondary) },
        { "textMuted", QColor(palette::textMuted) } };
    for (const auto &[name, colour] : greys) {
        addPair(name + " text on the surface", colour, surface, 4.5);
        addPair(name + " text on the page", colour, page, 4.5);
    }
    // Coloured text stands on cards only.
    for (const QRgb colour : { palette::deepRed, palette::green, palette::errorRed })
        addPair(QColor(colour).name() + " text on the surface", QColor(colour), surface, 4.5);
    addPair(
        "label on a filled button", QColor(palette::textOnColor), QColor(palette::brandRed), 4.5);
    addPair("focus ring on the surface", QColor(palette::focusRing), surface, 3);
    addPair("focus ring on the page", QColor(palette::focusRing), page, 3);

    // Walking the enum gives a newly added look its rows without a change here. The index is
    // turned into a value through the meta enum, as enumerators need not count up from zero.
    const QMetaEnum optionLooks = QMetaEnum::fromType<QuizRun::OptionLook>();
    for (int i = 0; i < optionLooks.keyCount(); ++i) {
        const auto look = QuizRun::OptionLook(optionLooks.value(i));
        const QString name = QString::fromLatin1(optionLooks.key(i)) + " option: ";
        const OptionColors colors = seenOption(look);
        // A dimmed option can no longer be chosen: an inactive control, whose letter the
        // guidelines leave free.
        if (look != QuizRun::OptionLook::Dimmed)
            addPair(name + "letter", colors.label, colors.circle, 4.5);
        // The fill is already blended by seenOption(), but the ink is not. It is blended over the
        // surface, not the fill, because the option fades as a whole.
        addPair(name + "answer text", over(QColor(palette::ink), surface, colors.opacity),
            colors.fill, 4.5);
        if (!colors.icon.isEmpty())
            addPair(name + "mark", colors.line, colors.fill, 3);
    }

    const QMetaEnum cellLooks = QMetaEnum::fromType<QuizRun::CellLook>();
    for (int i = 0; i < cellLooks.keyCount(); ++i) {
        const auto look = QuizRun::CellLook(cellLooks.value(i));
        const QString name = QString::fromLatin1(cellLooks.key(i)) + " cell: ";
        const CellColors colors = cellColors(look);
        addPair(name + "number", colors.number, colors.fill, 4.5);
        // The mark stands on a badge of the surface.
        if (!colors.mark.isEmpty())
            addPair(name + "mark", colors.markColor, surface, 3);
        // Only an outline at least 2 wide is held to the limit, and then on both its sides: the
        // surface outside and the fill inside.
        if (colors.lineWidth >= 2) {
            addPair(name + "outline on the surface", colors.line, surface, 3);
            addPair(name + "outline on its fill", colors.line, colors.fill, 3);
        }
    }
}

void PalettePairsTest::pairs()
{
    QFETCH(QColor, front);
    QFETCH(QColor, ground);
    QFETCH(double, least);

    // The ratio is compared unrounded, so 4.496 fails a limit of 4.5 although the message shows
    // 4.50:1.
    const double ratio = contrastRatio(front, ground);
    QVERIFY2(ratio >= least,
        qPrintable(QStringLiteral("%1 on %2: %3:1")
                       .arg(front.name(), ground.name())
                       .arg(ratio, 0, 'f', 2)));
}

void PalettePairsTest::currentAndWrongDifferBeyondHue()
{
    const CellColors current = cellColors(QuizRun::CellLook::Current);
    const CellColors wrong = cellColors(QuizRun::CellLook::Wrong);

    // The mark and the outline's width are cues that need no colour at all.
    QVERIFY(current.mark != wrong.mark);
    QVERIFY(current.lineWidth != wrong.lineWidth);
    // Told apart by their lightness too, as without any sense of hue.
    QVERIFY2(contrastRatio(current.fill, wrong.fill) >= 3,
        qPrintable(QString::number(contrastRatio(current.fill, wrong.fill))));
}

void PalettePairsTest::examChoiceStaysOutOfTheWrongReds()
{
    // Takes the colours unblended, because the comparisons below are for exact equality with
    // palette values.
    const OptionColors chosen = optionColors(QuizRun::OptionLook::Selected);
    const OptionColors wrong = optionColors(QuizRun::OptionLook::Wrong);
    const QList<QColor> wrongReds { QColor(palette::errorRed), QColor(palette::lightErrorRed),
        QColor(palette::paleErrorRed) };

    for (const QColor &colour : { chosen.line, chosen.fill, chosen.circle })
        QVERIFY2(!wrongReds.contains(colour), qPrintable(colour.name()));
    QVERIFY(chosen.icon != wrong.icon);
    // The brand's look for what is selected, as the navigation draws it.
    QCOMPARE(chosen.fill, QColor(palette::redTint));
    QCOMPARE(chosen.line, QColor(palette::deepRed));
}

QTEST_APPLESS_MAIN(PalettePairsTest)
#include "tst_palette_pairs.moc"
