#pragma once
// The sane range of each number the game reads from a table, and names that must be unique. A
// value that parses but makes no sense (a hero of 0 health, a price of -80, a speed of 3e38 that
// becomes infinite in play) stops the start like a cell that does not parse.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "data/table_sheet.h"

namespace cell_ranges {

// Far past anything a table means, yet small enough that a level or a stack of pieces times it
// stays finite in a 32-bit float.
constexpr double kMost = 1e6;
constexpr double kNoTop = std::numeric_limits<double>::infinity();

// One fault at data row i under `column` when `value` is outside [lo, hi].
void Check(TableSheet& sheet, size_t i, const std::string& column, double value, double lo,
           double hi);

// One fault for an empty name and for each name given again, naming the earlier row.
void CheckNames(TableSheet& sheet, const std::string& column,
                const std::vector<std::string>& names);

}  // namespace cell_ranges
