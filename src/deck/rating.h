#pragma once

// How a review went, with FSRS's numbers.
enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };
