/*
 * Records faults on a table sheet for numbers outside their range and for names that are empty or
 * repeated. Nothing is thrown or returned; the caller finds the results in the sheet.
 */
#include "data/cell_ranges.h"

#include <fmt/format.h>

#include <map>

namespace cell_ranges {

void Check(TableSheet& sheet, size_t i, const std::string& column, double value, double lo,
           double hi) {
    // Written as "not inside" so that NaN, which fails both comparisons, is reported too. A cell
    // that already has a fault gets no second one.
    if ((value >= lo && value <= hi) || sheet.HasFault(i, column)) return;
    const std::string cell = sheet.Cell(i, column);
    const std::string shown = cell.empty() ? "the empty cell" : "\"" + cell + "\"";
    if (hi == kNoTop)
        sheet.Fault(i, column, fmt::format("{} is out of range: {:.10g} or more", shown, lo));
    else
        sheet.Fault(i, column,
                    fmt::format("{} is out of range: {:.10g} to {:.10g}", shown, lo, hi));
}

void CheckNames(TableSheet& sheet, const std::string& column,
                const std::vector<std::string>& names) {
    std::map<std::string, size_t> first;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) {
            sheet.Fault(i, column, "the name is empty; rows are found by their names");
            continue;
        }
        auto [it, fresh] = first.emplace(names[i], i);
        // emplace keeps the first row, so a third copy also points to it. Index 0 is shown as row
        // 2, after the header.
        if (!fresh)
            sheet.Fault(i, column,
                        "\"" + names[i] + "\" is also the name in row " +
                            std::to_string(it->second + 2) + "; names must be unique");
    }
}

}  // namespace cell_ranges
