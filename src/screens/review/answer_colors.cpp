/*
 * Maps the mark of a reviewed answer to its line, fill, label and text colours and the icon beside
 * it.
 */
#include "screens/review/answer_colors.h"

#include "widgets/palette.h"

AnswerColors answerColors(AnswerRowModel::Mark mark)
{
    switch (mark) {
    case AnswerRowModel::Correct:
        return { QColor(palette::green), QColor(palette::lightGreen), QColor(palette::green),
            QColor(palette::ink), QStringLiteral("check") };
    case AnswerRowModel::Chosen:
        return { QColor(palette::errorRed), QColor(palette::lightErrorRed),
            QColor(palette::errorRed), QColor(palette::ink), QStringLiteral("close") };
    case AnswerRowModel::Plain:
        break;
    }
    // Plain answers leave the switch and end here, without an icon. With no default case, a
    // compiler can warn when a new mark is not handled.
    return { QColor(palette::line), QColor(palette::surface), QColor(palette::textMuted),
        QColor(palette::textSecondary), {} };
}
