#include "screens/quiz/quiz_key.h"

#include <Qt>

std::optional<QuizKey> QuizKey::of(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        return QuizKey { Action::Previous };
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        return QuizKey { Action::Next };
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QuizKey { Action::NextOrFinish };
    case Qt::Key_Escape:
        return QuizKey { Action::Leave };
    case Qt::Key_M:
        return QuizKey { Action::Mark };
    default:
        break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_J)
        return QuizKey { Action::Choose, key - Qt::Key_A };
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return QuizKey { Action::Choose, key - Qt::Key_1 };
    return std::nullopt;
}
