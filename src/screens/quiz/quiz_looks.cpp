/*
 * Maps each look that QuizRun works out for an answer option or a grid cell to theme colours, a
 * mark and an opacity or line width. Both functions are lookups without state: the switch returns
 * the special looks, while Normal and Unanswered break out to the last return. Values are listed
 * in the order of the struct's members, so reordering members of the same type shifts colours
 * without a compile error.
 */
#include "screens/quiz/quiz_looks.h"

#include "widgets/palette.h"

OptionColors optionColors(QuizRun::OptionLook look)
{
    using Look = QuizRun::OptionLook;
    const QColor white(Qt::white);
    switch (look) {
    case Look::Normal:
        break;
    case Look::Selected:
        // The brand's selected look (as the navigation's), far from the error reds of "fout".
        return { QColor(palette::deepRed), QColor(palette::redTint), QColor(palette::deepRed),
            white, QStringLiteral("dot") };
    case Look::Correct:
        return { QColor(palette::green), QColor(palette::lightGreen), QColor(palette::green), white,
            QStringLiteral("check") };
    case Look::Wrong:
        return { QColor(palette::errorRed), QColor(palette::lightErrorRed),
            QColor(palette::errorRed), white, QStringLiteral("close") };
    // For options neither chosen nor correct once the verdict shows; the other looks leave opacity
    // at its default of 1.
    case Look::Dimmed:
        return { QColor(palette::faintLine), white, QColor(palette::faintLine),
            QColor(palette::textSecondary), {}, 0.6 };
    }
    return { QColor(palette::line), white, QColor(palette::pageBackground),
        QColor(palette::textSecondary), {} };
}

CellColors cellColors(QuizRun::CellLook look)
{
    using Look = QuizRun::CellLook;
    const QColor white(Qt::white);
    switch (look) {
    // Carries no mark even when the question is answered, since cellLook() puts Current before the
    // other looks.
    case Look::Current:
        return { QColor(palette::ink), QColor(palette::brandRed), white, 3, {}, {} };
    case Look::Right:
        return { QColor(palette::green), QColor(palette::lightGreen), QColor(palette::ink), 1.5,
            QStringLiteral("check"), QColor(palette::green) };
    case Look::Wrong:
        return { QColor(palette::errorRed), QColor(palette::lightErrorRed), QColor(palette::ink),
            1.5, QStringLiteral("close"), QColor(palette::errorRed) };
    case Look::Answered:
        return { QColor(palette::deepRed), QColor(palette::redTint), QColor(palette::deepRed), 1.5,
            QStringLiteral("dot"), QColor(palette::deepRed) };
    case Look::Unanswered:
        break;
    }
    return { QColor(palette::line), white, QColor(palette::textSecondary), 1.5, {}, {} };
}
