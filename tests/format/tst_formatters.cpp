/*
 * Pins down the exact results of formatting dates and durations and of rounding halves, each from
 * a table of inputs and expected values. The three functions are tested independently; the one
 * shared setting is the time zone, which initTestCase() puts in place before the first date is
 * parsed, so the outcome does not depend on the machine.
 */
#include "format/date_format.h"
#include "format/duration_format.h"
#include "format/rounding.h"

#include <QTest>

#include <limits>

class FormattersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A zone far from UTC, so that a date converted to local time would change its day.
        qputenv("TZ", "Pacific/Kiritimati");
    }

    void formatsDates_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first of the year, local") << "2025-01-01T09:00:00"
                                                  << "1 jan 2025";
        // In the zone set above, 14 hours ahead of UTC, this moment is 13:30 on 1 February, so
        // converting to local time would show the wrong day.
        QTest::newRow("utc late in the day keeps its day") << "2025-01-31T23:30:00Z"
                                                           << "31 jan 2025";
        // In UTC this is 23:15 on 2 March, so this row catches a conversion to UTC.
        QTest::newRow("offset keeps its own day") << "2024-03-03T00:15:00+01:00"
                                                  << "3 mrt 2024";
        QTest::newRow("may") << "2023-05-09T12:00:00"
                             << "9 mei 2023";
        QTest::newRow("october") << "2023-10-20T12:00:00Z"
                                 << "20 okt 2023";
        QTest::newRow("december") << "2022-12-31T12:00:00"
                                  << "31 dec 2022";
    }

    void formatsDates()
    {
        QFETCH(QString, iso);
        QFETCH(QString, expected);
        QCOMPARE(formatDate(QDateTime::fromString(iso, Qt::ISODate)), expected);
    }

    void invalidDateGivesEmptyText() { QCOMPARE(formatDate(QDateTime()), QString()); }

    void formatsDurations_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("under a minute") << qint64(59) << "0:59";
        QTest::newRow("seconds padded") << qint64(65) << "1:05";
        QTest::newRow("whole minutes") << qint64(600) << "10:00";
        // 3725 seconds is 62 times 60 plus 5, and the minutes simply run past 59.
        QTest::newRow("no hours field") << qint64(3725) << "62:05";
        QTest::newRow("negative keeps sign") << qint64(-65) << "-1:05";
        // The whole minutes are 0 here, which has no sign of its own, so the minus has to be
        // written separately.
        QTest::newRow("negative under a minute") << qint64(-5) << "-0:05";
        // The positive counterpart of this value does not fit in a qint64, so negating it first
        // would overflow. Its size, 9223372036854775808, is 153722867280912930 minutes and 8
        // seconds.
        QTest::newRow("smallest value")
            << std::numeric_limits<qint64>::min() << "-153722867280912930:08";
    }

    void formatsDurations()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        QCOMPARE(formatDuration(seconds), expected);
    }

    void roundsHalvesAwayFromZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("half up") << 0.5 << qint64(1);
        // Adding 0.5 and rounding down would give 0 here.
        QTest::newRow("negative half down") << -0.5 << qint64(-1);
        // Rounding halves to the nearest even number would give 2.
        QTest::newRow("even half is not kept even") << 2.5 << qint64(3);
        QTest::newRow("49.5") << 49.5 << qint64(50);
        QTest::newRow("-49.5") << -49.5 << qint64(-50);
        QTest::newRow("below half") << 49.49 << qint64(49);
        QTest::newRow("whole") << 100.0 << qint64(100);
    }

    void roundsHalvesAwayFromZero()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(roundHalfAwayFromZero(value), expected);
    }
};

QTEST_GUILESS_MAIN(FormattersTest)
#include "tst_formatters.moc"
