/*
 * Tests a table file against the columns its table wants, then serves the cells by row and column
 * name. Check must run first, because it fills columns_ and columnIndex_, which Cell searches.
 * Faults go as text into a list the caller owns; that list and the reader are held by reference
 * and must outlive the sheet. Rows are counted in two ways: Cell, Fault, HasFault and Warn take
 * data rows from 0, while Where takes table rows with the header as 0.
 */
#include "data/table_sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/from_chars.h"
#include "engine/core/log.h"

// The list may hold faults already, so its length is noted and faultCount gives only those added
// since. Emptying the list during the sheet's life would break that subtraction.
TableSheet::TableSheet(const CSVReader& reader, std::string file, std::vector<std::string>& faults)
    : reader_(reader), file_(std::move(file)), faults_(faults), faultsAtStart_(faults.size()) {}

bool TableSheet::Check(const std::vector<std::string>& columns) {
    if (!reader_.loadError.empty() || !reader_.csvTable) {
        FileFault(reader_.loadError.empty() ? "the file was not read" : reader_.loadError);
        return false;
    }
    const auto& rows = *reader_.csvTable;
    if (rows.empty()) {
        FileFault("the file is empty; it needs a header row and at least one data row");
        return false;
    }
    if (rows.size() == 1) {
        FileFault("the file holds only its header row; it needs at least one data row");
        return false;
    }
    size_t before = faultCount();
    const auto& header = rows[0];
    std::map<std::string, size_t> seen;
    for (size_t j = 0; j < header.size(); ++j) {
        // Blank header cells are skipped, so several of them are not reported as duplicates.
        if (header[j].empty()) continue;
        auto [it, fresh] = seen.emplace(header[j], j);
        if (!fresh)
            faults_.push_back(file_ + ": row 1, column \"" + header[j] +
                              "\": the header gives it " + "twice (columns " +
                              std::to_string(it->second + 1) + " and " + std::to_string(j + 1) +
                              ")");
    }
    columns_ = columns;
    columnIndex_.assign(columns.size(), -1);
    for (size_t c = 0; c < columns.size(); ++c) {
        auto it = seen.find(columns[c]);
        if (it == seen.end())
            ColumnFault(columns[c], "the header lacks this column");
        else
            columnIndex_[c] = static_cast<int32_t>(it->second);
    }
    // A row only has to reach the last column the table reads; cells beyond are ignored anyway.
    int32_t needed = 0;
    // A missing column has index -1 and so asks for 0 cells; a column at index 6 asks for 7.
    for (int32_t idx : columnIndex_)
        needed = std::max(needed, idx + 1);
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() > header.size()) {
            // Usually a decimal comma (0,9) or an unquoted comma, which shifts every later cell.
            faults_.push_back(file_ + ": " + Where(r) + ", column " +
                              std::to_string(header.size() + 1) + ": the row has " +
                              std::to_string(rows[r].size()) + " cells but the header has " +
                              std::to_string(header.size()) +
                              " (a decimal comma? numbers are written with a dot)");
            continue;
        }
        if (static_cast<int32_t>(rows[r].size()) >= needed) continue;
        // The row's size is the index of the first cell it lacks. It lies inside the header, since
        // the size is below needed and needed is at most the header's size.
        std::string col = header[rows[r].size()];
        faults_.push_back(file_ + ": " + Where(r) + ", column \"" + col + "\": the row has " +
                          std::to_string(rows[r].size()) + " cell(s) but the header has " +
                          std::to_string(header.size()) +
                          (rows[r].size() == 1 && rows[r][0].empty() ? " (a blank line?)" : ""));
    }
    return faultCount() == before;
}

size_t TableSheet::rowCount() const {
    return reader_.csvTable && !reader_.csvTable->empty() ? reader_.csvTable->size() - 1 : 0;
}

const std::string& TableSheet::Cell(size_t i, const std::string& column) const {
    static const std::string kEmpty;
    auto it = std::find(columns_.begin(), columns_.end(), column);
    // A column that was not in the Check list reads as an empty cell. The row is not tested: i
    // must be below rowCount().
    if (it == columns_.end()) return kEmpty;
    int32_t idx = columnIndex_[it - columns_.begin()];
    const auto& row = (*reader_.csvTable)[i + 1];
    return idx >= 0 && static_cast<size_t>(idx) < row.size() ? row[idx] : kEmpty;
}

std::string TableSheet::Where(size_t tableRow) const {
    std::string s = "row " + std::to_string(tableRow + 1);
    if (tableRow < reader_.rowLineNumbers.size() &&
        reader_.rowLineNumbers[tableRow] != static_cast<int32_t>(tableRow + 1))
        s += " (line " + std::to_string(reader_.rowLineNumbers[tableRow]) + ")";
    return s;
}

void TableSheet::Fault(size_t i, const std::string& column, const std::string& what) {
    // Remembers the cell for HasFault. Nothing is filtered here, so a caller wanting one message
    // per cell asks HasFault first.
    faultCells_.emplace(i, column);
    faults_.push_back(file_ + ": " + Where(i + 1) + ", column \"" + column + "\": " + what);
}

bool TableSheet::HasFault(size_t i, const std::string& column) const {
    return faultCells_.count({i, column}) > 0;
}

void TableSheet::ColumnFault(const std::string& column, const std::string& what) {
    faults_.push_back(file_ + ": row 1, column \"" + column + "\": " + what);
}

void TableSheet::FileFault(const std::string& what) {
    faults_.push_back(file_ + ": " + what);
}

void TableSheet::Warn(size_t i, const std::string& column, const std::string& what) const {
    engine::Log::Warning(file_ + ": " + Where(i + 1) + ", column \"" + column + "\": " + what);
}

void TableSheet::TableFault(const std::string& column, const std::string& what) {
    faults_.push_back(file_ + ": column \"" + column + "\": " + what);
}

std::string TableSheet::NotANumber(const std::string& cell, bool whole) {
    const char* kind = whole ? "a whole number" : "a number";
    if (cell.empty()) return std::string("the cell is empty but must hold ") + kind;
    // A number too large for its cell is a number still, and says so: 1e400, or 3e9 where the
    // game keeps a 32-bit whole number (a price).
    double d = 0;
    const char* end = cell.data() + cell.size();
    auto [p, ec] = engine::FromChars(cell.data(), end, d);
    const bool tooLarge = ec == std::errc::result_out_of_range;
    // The whole cell must be used up, so "12abc" falls through to the last message, as does 1.5
    // where a whole number is wanted.
    if (p == end && (tooLarge || (ec == std::errc{} && std::isfinite(d)))) {
        // A price comes with whole false. 3e9 fits a float, passes this test and is caught by the
        // 32-bit one below.
        if (!whole && (tooLarge || std::fabs(d) > std::numeric_limits<float>::max()))
            return "\"" + cell + "\" is out of range: about -3.4e38 to 3.4e38";
        if (tooLarge || d < -2147483648.0 || d > 2147483647.0)
            return "\"" + cell + "\" is out of range: -2147483648 to 2147483647";
    }
    return "\"" + cell + "\" is not " + kind;
}
