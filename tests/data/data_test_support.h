#pragma once
// Shared by the data tests: a scratch folder per test, captured log lines, readers over text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/csv_reader.h"
#include "data/data_folder.h"
#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace data_test {

namespace fs = std::filesystem;

// Captures every log line and points the data folder at a fresh scratch folder.
class DataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = temp.path();
        savedRoot = DataFolder::root;
        DataFolder::root = dir.string();
        engine::Log::SetCapture([this](engine::Log::Level level, std::string_view m) {
            if (level != engine::Log::Level::Debug) warnings.emplace_back(m);
        });
        engine::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        engine::Log::SetCapture({});
        engine::Log::SetStderrEnabled(true);
        DataFolder::root = savedRoot;
        fs::remove_all(dir);
    }
    void WriteFile(const std::string& relative, const std::string& bytes) {
        fs::path p = dir / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& relative) {
        std::ifstream in(dir / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Warned(const std::string& part) const {
        for (const auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }

    test_support::TempDir temp;
    fs::path dir;
    std::string savedRoot;
    std::vector<std::string> warnings;  // warning and error lines
};

inline CSVReader ReaderOf(const std::string& text) {
    return CSVReader(TextResource{text});
}

inline std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v)
        s += x + "\n";
    return s;
}

}  // namespace data_test

namespace data_test {

// A table text with every column of `columns`; each row names only the cells it cares about.
using Cells = std::vector<std::pair<std::string, std::string>>;
inline std::string TableText(const std::vector<std::string>& columns,
                             const std::vector<Cells>& rows) {
    std::string text;
    for (size_t i = 0; i < columns.size(); ++i)
        text += (i ? "," : "") + columns[i];
    text += "\n";
    for (const auto& row : rows) {
        for (size_t i = 0; i < columns.size(); ++i) {
            std::string v;
            for (const auto& [k, val] : row)
                if (k == columns[i]) v = val;
            text += (i ? "," : "") + v;
        }
        text += "\n";
    }
    return text;
}

}  // namespace data_test
