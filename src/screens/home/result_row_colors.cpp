/*
 * Turns the two facts about a result into four palette colours: passed sets the score pair and
 * isExam the badge pair, each independently.
 */
#include "screens/home/result_row_colors.h"

#include "widgets/palette.h"

ResultRowColors resultRowColors(bool passed, bool isExam)
{
    ResultRowColors colors;
    colors.score = QColor(passed ? palette::green : palette::errorRed);
    colors.scoreFill = QColor(passed ? palette::lightGreen : palette::lightErrorRed);
    colors.badge = QColor(isExam ? palette::amber : palette::deepRed);
    colors.badgeFill = QColor(isExam ? palette::lightAmber : palette::redTint);
    return colors;
}
