#pragma once
// Writes rows in the dialect CSVReader reads: every cell quoted (a quote inside doubled), cells
// joined by commas, CR LF after each row, UTF-8. Paths are names inside the data folder; false
// (with a log line) when a path is refused or the file cannot be written.
#include <string>
#include <vector>

class CSVWriter {
  public:
    // Replaces the file with all rows, with a byte-order mark in front.
    static bool WriteAllText(const std::vector<std::vector<std::string>>& list,
                             const std::string& path);
    // Creates or truncates the file with the byte-order mark and one row.
    static bool WriteHeader(const std::vector<std::string>& line, const std::string& path);
    // Appends one row (no byte-order mark), creating the file if needed.
    static bool Append(const std::vector<std::string>& list, const std::string& path);

    static std::string LineOf(const std::vector<std::string>& line);
};
