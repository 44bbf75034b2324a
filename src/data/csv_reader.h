#pragma once
// The game's CSV dialect: comma-separated, double-quote quoting, read by marking the text first
// and splitting it afterwards. Any text yields some rows; the tables judge what they read.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A text handed over whole (not read from the data folder).
struct TextResource {
    std::string text;
};

class CSVReader {
  public:
    using Row = std::vector<std::string>;
    using Dictionary = std::map<std::string, std::string>;

    // Absent until Read runs (a file that cannot be read leaves it absent).
    std::optional<std::vector<Row>> csvTable;

    CSVReader() = default;
    explicit CSVReader(const TextResource& resource);
    // "Assets\\Text\\Editor\\x.csv" names <data folder>/Text/Editor/x.csv; any other name is a
    // text resource, also looked up in the data folder.
    explicit CSVReader(const std::string& filename);

    void Read(const std::string& content);

    // Row fromLineIndex - 1 is the header, every later row a data row.
    std::vector<Dictionary> GetSSDictionArray(int32_t fromLineIndex) const;
    std::vector<Dictionary> GetSSDictionArrayFromLineOne() const { return GetSSDictionArray(1); }
    std::vector<Dictionary> GetSSDictionArrayFromLineTwo() const { return GetSSDictionArray(2); }
    std::vector<Dictionary> GetSSDictionArrayFromLineThree() const { return GetSSDictionArray(3); }
    std::vector<std::string> GetKeyNames(
        int32_t keyLineIndex, const std::vector<std::string>* excludeNames = nullptr) const;
    std::string ToString() const;

    // The file line (from 1) each row of csvTable begins on: quoted line breaks make rows and
    // lines differ, and blank lines are skipped.
    std::vector<int32_t> rowLineNumbers;

    // The file the text came from, and why it could not be read (empty when it was).
    std::string sourcePath;
    std::string loadError;
};
