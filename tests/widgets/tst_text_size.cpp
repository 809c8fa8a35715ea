/*
 * Drives TextSize through its steps and through settings files in temporary folders, where a
 * second object on the same file plays the next start of the program. keepIn() names the file and
 * the desktop's font DPI, and the DPI decides as long as the file holds no valid step.
 */
#include "widgets/text_size.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The student's text size: its steps, where it starts, and that it is kept across starts.
class TextSizeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 96 DPI is 100 %, and other values go to a step near their ratio: 110 / 96 is about 115 % and
    // gives 110, 119.9 / 96 is about 124.9 % and gives 125. Results stay within 100 and 200.
    void startsFromTheDesktopsFontDpi_data()
    {
        QTest::addColumn<qreal>("fontDpi");
        QTest::addColumn<int>("percent");
        QTest::newRow("96") << 96.0 << 100;
        QTest::newRow("below 96") << 72.0 << 100;
        QTest::newRow("between steps") << 110.0 << 110;
        QTest::newRow("a hair below 125 %") << 119.9 << 125;
        QTest::newRow("144") << 144.0 << 150;
        QTest::newRow("192") << 192.0 << 200;
        QTest::newRow("above the largest") << 288.0 << 200;
    }

    void startsFromTheDesktopsFontDpi()
    {
        QFETCH(qreal, fontDpi);
        QFETCH(int, percent);
        QTemporaryDir folder;
        TextSize size(nullptr);
        size.keepIn(folder.filePath(QStringLiteral("text-size.ini")), fontDpi);
        QCOMPARE(size.percent(), percent);
    }

    void stepsUpAndDownWithinTheRange()
    {
        TextSize size(nullptr);
        QSignalSpy changed(&size, &TextSize::percentChanged);
        QList<int> seen;
        for (int press = 0; press < 7; ++press) {
            size.larger();
            seen << size.percent();
        }
        QCOMPARE(seen, QList<int>({ 110, 125, 150, 175, 200, 200, 200 }));
        // Seven presses but five changes: at 200 a further press sends no signal.
        QCOMPARE(changed.size(), 5);
        size.smaller();
        QCOMPARE(size.percent(), 175);
        size.reset();
        QCOMPARE(size.percent(), 100);
        size.smaller();
        QCOMPARE(size.percent(), 100);
        QCOMPARE(size.scale(), 1.0);
    }

    // A size between steps (from an older file edited by hand) is not one: the desktop's counts.
    void keptAcrossStarts()
    {
        QTemporaryDir folder;
        // The veltora folder does not exist yet, so saving has to create it.
        const QString file = folder.filePath(QStringLiteral("veltora/text-size.ini"));
        {
            TextSize size(nullptr);
            size.keepIn(file, 96);
            size.larger();
            size.larger();
        }
        TextSize again(nullptr);
        // 192 DPI alone would give 200; the stored 125 goes first.
        again.keepIn(file, 192);
        QCOMPARE(again.percent(), 125);
        QCOMPARE(again.scale(), 1.25);

        // The temporary QSettings writes its file when destroyed at the end of this statement,
        // before the next object reads it.
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("text/percent"), 130);
        TextSize odd(nullptr);
        odd.keepIn(file, 144);
        QCOMPARE(odd.percent(), 150);
    }

    // Ctrl+0 is a choice too: a desktop with large text does not take over on the next start.
    void resetIsKept()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("text-size.ini"));
        {
            TextSize size(nullptr);
            size.keepIn(file, 192);
            QCOMPARE(size.percent(), 200);
            // A size taken from the desktop is not saved; only a choice by the user is.
            QVERIFY(!QFile::exists(file));
            size.reset();
        }
        TextSize again(nullptr);
        again.keepIn(file, 192);
        QCOMPARE(again.percent(), 100);
    }
};

QTEST_MAIN(TextSizeTest)
#include "tst_text_size.moc"
