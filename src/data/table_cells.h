#pragma once
// Cell texts to numbers and colours, locale-independent: the whole cell must be the number.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace table_cells {

// An empty cell gives `emptyValue` when there is one; otherwise it does not parse.
bool ParseInt(const std::string& cell, int32_t& out, std::optional<int32_t> emptyValue);
// Finite decimal numbers only ("1.5", "-2", "3e-2"); no "inf" or "nan".
bool ParseFloat(const std::string& cell, float& out, std::optional<float> emptyValue);
// A decimal number truncated toward zero, inside the 32-bit range.
bool ParseTruncatedInt(const std::string& cell, int32_t& out);
// "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case.
bool ParseHtmlColor(const std::string& cell, engine::Color& out);

}  // namespace table_cells
