#pragma once
// A table file checked against the columns a table reads, for building its rows: a file that
// cannot be read, an empty or header-only file, a header text given twice, a missing column and
// a data row shorter than the header are faults, one message each, naming file, row and column.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/csv_reader.h"

class TableSheet {
  public:
    TableSheet(const CSVReader& reader, std::string file, std::vector<std::string>& faults);

    // False (faults added) when the rows cannot be read by `columns`.
    bool Check(const std::vector<std::string>& columns);

    size_t rowCount() const;
    // The cell of data row i (from 0) under `column`; call after a successful Check.
    const std::string& Cell(size_t i, const std::string& column) const;

    // One fault about data row i and a column, or about the file as a whole.
    void Fault(size_t i, const std::string& column, const std::string& what);
    // Whether data row i has a fault under `column` already (one message per cell).
    bool HasFault(size_t i, const std::string& column) const;
    void ColumnFault(const std::string& column, const std::string& what);
    void FileFault(const std::string& what);
    // A fault about the table as a whole under a column (a row the game needs is missing).
    void TableFault(const std::string& column, const std::string& what);
    // The message for a number cell that does not parse.
    static std::string NotANumber(const std::string& cell, bool whole);
    // A warning line about data row i and a column (the table is still built).
    void Warn(size_t i, const std::string& column, const std::string& what) const;

    const std::string& file() const { return file_; }
    size_t faultCount() const { return faults_.size() - faultsAtStart_; }

  private:
    std::string Where(size_t tableRow) const;

    const CSVReader& reader_;
    std::string file_;
    std::vector<std::string>& faults_;
    size_t faultsAtStart_;
    std::vector<int32_t> columnIndex_;  // by position in the Check list
    std::vector<std::string> columns_;
    std::set<std::pair<size_t, std::string>> faultCells_;
};
