/*
 * Turns one table cell into a number or a colour. Failure is reported by returning false, and the
 * fault message is left to the caller.
 */
#include "data/table_cells.h"

#include <charconv>
#include <cmath>

#include "kit/tools/number_parse.h"

namespace table_cells {

// Cells are read whole: a blank or a sign the tables do not use makes the cell a fault.
constexpr auto kWhole = kit::NumberText::Whole;

bool ParseInt(const std::string& cell, int32_t& out, std::optional<int32_t> emptyValue) {
    if (cell.empty()) {
        if (emptyValue) out = *emptyValue;
        return emptyValue.has_value();
    }
    return kit::ParseInt(cell, out, kWhole);
}

bool ParseFloat(const std::string& cell, float& out, std::optional<float> emptyValue) {
    if (cell.empty()) {
        if (emptyValue) out = *emptyValue;
        return emptyValue.has_value();
    }
    return kit::ParseFloat(cell, out, kWhole);
}

bool ParseTruncatedInt(const std::string& cell, int32_t& out) {
    double v = 0;
    if (!kit::ParseDouble(cell, v, kWhole)) return false;
    // The fraction goes before the range test, so 2147483647.9 still passes as 2147483647. The
    // test must precede the cast, which is undefined outside the range.
    v = std::trunc(v);
    if (v < -2147483648.0 || v > 2147483647.0) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ParseHtmlColor(const std::string& cell, engine::Color& out) {
    if ((cell.size() != 7 && cell.size() != 9) || cell[0] != '#') return false;
    uint8_t ch[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < cell.size(); ++i) {
        const char* p = cell.data() + 1 + i * 2;
        auto [end, ec] = std::from_chars(p, p + 2, ch[i], 16);
        // "8G" parses as 8 without an error but stops after one character, so the end is compared
        // too. Seven characters fill three channels and leave alpha at 255.
        if (ec != std::errc() || end != p + 2) return false;
    }
    out = engine::Color::FromBytes(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

}  // namespace table_cells
