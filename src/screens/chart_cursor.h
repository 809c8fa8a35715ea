#pragma once

#include <optional>

// Where a chart's arrows, Home and End move its highlight among `count` items (none: -1). From
// none, Right starts at the first item and Left at `leftStart`. None for another key, or for a
// chart without items.
std::optional<int> highlightAfterKey(int key, int highlighted, int count, int leftStart);
