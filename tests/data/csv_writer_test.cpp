// What the writer writes, the reader reads back unchanged.
#include <gtest/gtest.h>

#include "data/csv_writer.h"
#include "data_test_support.h"

using data_test::DataTest;
namespace fs = std::filesystem;

// Checks the CSV writer by the exact bytes it leaves on disk and by reading them back with
// CSVReader. The base fixture makes a scratch folder the data folder, so relative paths given to
// the writer and to ReadFile meet at the same file.
class CSVWriterTest : public DataTest {};

TEST_F(CSVWriterTest, RoundTripsTrickyCells) {
    std::vector<std::vector<std::string>> rows = {
        {"名称", "描述"},
        {"a,b", "say \"hi\""},
        {"", "\""},
        {"line\r\nbreak", "!?@#$%^ [at]"},
    };
    ASSERT_TRUE(CSVWriter::WriteAllText(rows, "out/t.csv"));
    std::string bytes = ReadFile("out/t.csv");
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    const std::string header = "\"名称\",\"描述\"\r\n";
    EXPECT_EQ(bytes.substr(3, header.size()), header);
    CSVReader back("Assets\\out\\t.csv");
    ASSERT_TRUE(back.csvTable) << back.loadError;
    rows[3][1] = "!?@#$%^ @";  // the reader turns marker words back into their characters
    EXPECT_EQ(*back.csvTable, rows);
}

TEST_F(CSVWriterTest, HeaderThenAppend) {
    ASSERT_TRUE(CSVWriter::WriteHeader({"k", "v"}, "h.csv"));
    ASSERT_TRUE(CSVWriter::Append({"1", "x"}, "h.csv"));
    ASSERT_TRUE(CSVWriter::Append({"2", "y"}, "h.csv"));
    // The byte order mark stands once, at the start: each Append adds only its quoted row and a
    // CRLF.
    EXPECT_EQ(ReadFile("h.csv"), "\xEF\xBB\xBF\"k\",\"v\"\r\n\"1\",\"x\"\r\n\"2\",\"y\"\r\n");
    ASSERT_TRUE(CSVWriter::WriteHeader({"new"}, "h.csv"));  // truncates
    EXPECT_EQ(ReadFile("h.csv"), "\xEF\xBB\xBF\"new\"\r\n");
}

TEST_F(CSVWriterTest, PathsOutsideTheDataFolderAreRefused) {
    for (const char* p : {"../escape.csv", "/tmp/escape.csv", "a/../../escape.csv"}) {
        EXPECT_FALSE(CSVWriter::Append({"x"}, p)) << p;
        // Seen from the scratch folder, both paths with dots lead to its parent, so a stray file
        // would show there.
        EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.csv")) << p;
    }
    EXPECT_TRUE(Warned("nothing written"));
}
