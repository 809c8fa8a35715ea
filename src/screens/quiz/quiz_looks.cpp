/*
 * Maps the look of an answer option or grid cell to a set of palette colours. Each switch leaves
 * its plainest look, Normal or Unanswered, to the return after it, which also serves a value
 * outside the enum. The structs are filled by position, so the order of their fields in the header
 * decides which colour goes where.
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
        return { QColor(palette::brandRed), QColor(palette::redTint), QColor(palette::brandRed),
            white, {} };
    case Look::Correct:
        return { QColor(palette::green), QColor(palette::lightGreen), QColor(palette::green), white,
            QStringLiteral("check") };
    case Look::Wrong:
        return { QColor(palette::errorRed), QColor(palette::lightErrorRed),
            QColor(palette::errorRed), white, QStringLiteral("close") };
    // Dimmed is the one look that sets an opacity; the others keep the default of 1.
    case Look::Dimmed:
        return { QColor(palette::faintLine), white, QColor(palette::faintLine),
            QColor(palette::textMuted), {}, 0.6 };
    }
    return { QColor(palette::line), white, QColor(palette::pageBackground),
        QColor(palette::textSecondary), {} };
}

CellColors cellColors(QuizRun::CellLook look)
{
    using Look = QuizRun::CellLook;
    switch (look) {
    case Look::Current:
        return { QColor(palette::brandRed), QColor(palette::brandRed), QColor(Qt::white) };
    case Look::Right:
        return { QColor(palette::green), QColor(palette::lightGreen), QColor(palette::green) };
    case Look::Wrong:
        return { QColor(palette::errorRed), QColor(palette::lightErrorRed),
            QColor(palette::errorRed) };
    case Look::Answered:
        return { QColor(palette::redTint), QColor(palette::redTint), QColor(palette::deepRed) };
    case Look::Unanswered:
        break;
    }
    return { QColor(palette::line), QColor(Qt::white), QColor(palette::textSecondary) };
}

QColor legendSwatch(QuizRun::CellLook look)
{
    const CellColors colors = cellColors(look);
    // Right gives its green line instead of its light green fill, while Answered gives its fill,
    // redTint.
    const bool judged = look == QuizRun::CellLook::Right || look == QuizRun::CellLook::Wrong;
    return judged ? colors.line : colors.fill;
}
