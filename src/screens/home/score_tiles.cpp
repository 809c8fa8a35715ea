/*
 * Counts a list of results once, then words the counts for the eye and for a screen reader.
 * ScoreTiles::of makes a single pass and fills plain numbers; the text methods only format those,
 * so the shown and the spoken figures agree and no results are needed afterwards.
 */
#include "screens/home/score_tiles.h"

#include <QCoreApplication>

#include "format/rounding.h"

ScoreTiles ScoreTiles::of(const QList<ResultSummary> &results)
{
    ScoreTiles tiles;
    double sum = 0;
    for (const ResultSummary &result : results) {
        ++tiles.count;
        sum += result.percentage;
        if (result.isExam()) {
            ++tiles.exams;
            if (result.passed)
                ++tiles.passedExams;
        }
    }
    // The test on count keeps an empty list from dividing by zero. Percentages 70 and 75 sum to
    // 145, and 145 / 2 = 72.5 gives 73.
    tiles.average = tiles.count ? roundHalfAwayFromZero(sum / tiles.count) : 0;
    return tiles;
}

QString ScoreTiles::countText() const
{
    return QString::number(count);
}

QString ScoreTiles::averageText() const
{
    return QStringLiteral("%1%").arg(average);
}

QString ScoreTiles::examsText() const
{
    return QStringLiteral("%1 / %2").arg(passedExams).arg(exams);
}

QString ScoreTiles::spokenCount() const
{
    return QCoreApplication::translate("ScoreTiles", "Gemaakt, %1").arg(count);
}

QString ScoreTiles::spokenAverage() const
{
    return QCoreApplication::translate("ScoreTiles", "Gemiddelde score, %1 procent").arg(average);
}

QString ScoreTiles::spokenExams() const
{
    return QCoreApplication::translate("ScoreTiles", "Examens voldoende, %1 van %2")
        .arg(passedExams)
        .arg(exams);
}

QString ScoreTiles::spokenSummary() const
{
    // Zero results get their own sentence, as an average of 0 percent would sound like a real
    // score.
    if (count == 0)
        return QCoreApplication::translate("ScoreTiles", "Scores: nog geen resultaten");
    return QCoreApplication::translate(
        "ScoreTiles", "Scores: %1 gemaakt, gemiddeld %2 procent, %3 van %4 examens voldoende")
        .arg(count)
        .arg(average)
        .arg(passedExams)
        .arg(exams);
}
