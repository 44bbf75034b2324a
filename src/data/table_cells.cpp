#include "data/table_cells.h"

#include <charconv>
#include <cmath>

namespace table_cells {

bool ParseInt(const std::string& cell, int32_t& out, std::optional<int32_t> emptyValue) {
    if (cell.empty()) {
        if (emptyValue) out = *emptyValue;
        return emptyValue.has_value();
    }
    int32_t v = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v, 10);
    if (ec != std::errc() || end != cell.data() + cell.size()) return false;
    out = v;
    return true;
}

namespace {
bool ParseDouble(const std::string& cell, double& out) {
    auto [end, ec] =
        std::from_chars(cell.data(), cell.data() + cell.size(), out, std::chars_format::general);
    return ec == std::errc() && end == cell.data() + cell.size() && std::isfinite(out);
}
}  // namespace

bool ParseFloat(const std::string& cell, float& out, std::optional<float> emptyValue) {
    if (cell.empty()) {
        if (emptyValue) out = *emptyValue;
        return emptyValue.has_value();
    }
    double v = 0;
    if (!ParseDouble(cell, v) || std::fabs(v) > 3.0e38) return false;
    out = static_cast<float>(v);
    return true;
}

bool ParseTruncatedInt(const std::string& cell, int32_t& out) {
    double v = 0;
    if (cell.empty() || !ParseDouble(cell, v)) return false;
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
        if (ec != std::errc() || end != p + 2) return false;
    }
    out = engine::Color::FromBytes(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

}  // namespace table_cells
