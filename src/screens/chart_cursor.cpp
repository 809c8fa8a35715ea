/*
 * Computes a chart's next highlighted index from a key press, keeping no state of its own.
 */
#include "screens/chart_cursor.h"

#include <Qt>

#include <algorithm>

std::optional<int> highlightAfterKey(int key, int highlighted, int count, int leftStart)
{
    const int last = count - 1;
    if (last < 0)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Left:
        // Stops at the first item instead of wrapping; leftStart is returned unchecked.
        return highlighted < 0 ? leftStart : std::max(0, highlighted - 1);
    case Qt::Key_Right:
        return highlighted < 0 ? 0 : std::min(last, highlighted + 1);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return std::nullopt;
    }
}
