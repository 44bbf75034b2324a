// The CSV dialect: quoting, escaped quotes, line ends, the marker characters, header mapping.
#include <gtest/gtest.h>

#include "data_test_support.h"

using data_test::DataTest;
namespace fs = std::filesystem;
using data_test::ReaderOf;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// `what` labels a failure; `rows` is the whole expected table, cell by cell.
struct ReadCase {
    const char* what;
    std::string text;
    Rows rows;
};

// Where the text has an LF, a CR outside quotes is dropped and does not end a row; with no LF at
// all, the CR ends it. Quotes switch quoting on and off anywhere in a cell, and a doubled quote
// inside them gives one: in "a""""b" the outer pair is removed and the four inner quotes become
// two.
const ReadCase kReadCases[] = {
    {"two commas in a row", "a,,b", {{"a", "", "b"}}},
    {"a trailing comma", "a,b,", {{"a", "b", ""}}},
    {"LF lines", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
    {"CR LF lines read like LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
    {"no final line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
    {"a blank LF line is skipped", "a\n\nb\n", {{"a"}, {"b"}}},
    {"a blank CR LF line is a row of one empty cell", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
    {"lone CRs among LF lines are dropped", "a\rb,c\r\nd", {{"ab", "c"}, {"d"}}},
    {"a file of CR-only line ends has rows", "a\rb,c\r", {{"a"}, {"b", "c"}}},
    {"a quoted comma", "\"x,y\",z", {{"x,y", "z"}}},
    {"an escaped quote", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
    {"two escaped quotes in a row", "\"a\"\"\"\"b\"", {{"a\"\"b"}}},
    {"an escaped quote before the closing one", "\"a\"\"\",b", {{"a\"", "b"}}},
    {"a cell of one quote", "\"\"\"\"", {{"\""}}},
    {"an empty quoted cell", "\"\",x", {{"", "x"}}},
    {"a quote opening mid-cell", "ab\"xy,zw\"uv", {{"abxy,zwuv"}}},
    {"a quoted line feed and CR stay in the cell",
     "\"l1\nl2\r\nl3\",n\nnext",
     {{"l1\nl2\r\nl3", "n"}, {"next"}}},
    {"an unclosed quote swallows the rest", "a,\"b\nc,d\n", {{"a", "b\nc,d\n"}}},
    {"marker characters outside quotes", "!?@#$%^,x", {{"!?@#$%^", "x"}}},
    {"marker characters inside quotes", "\"!?@,#$%^\"", {{"!?@,#$%^"}}},
    {"marker words come back as their characters",
     "[exclamation][question][at][number][dollar][percent][power]",
     {{"!?@#$%^"}}},
    {"spaces survive", " a , b ", {{" a ", " b "}}},
    {"empty text", "", {}},
};

}  // namespace

TEST(CSVReader, ReadsTheDialect) {
    for (const auto& c : kReadCases) {
        CSVReader r = ReaderOf(c.text);
        // Even empty text must give a table, one with no rows; an absent table means that nothing
        // was read.
        ASSERT_TRUE(r.csvTable) << c.what;
        EXPECT_EQ(*r.csvTable, c.rows) << c.what;
    }
}

TEST(CSVReader, RowsRememberTheLineTheyBeginOn) {
    CSVReader r = ReaderOf("h\n\"a\nb\"\n\nc\n");
    EXPECT_EQ(r.rowLineNumbers, (std::vector<int32_t>{1, 2, 5}));
}

// A reader has no table until its first Read, and a second Read must not append to the first one's
// rows.
TEST(CSVReader, ReadReplacesTheTable) {
    CSVReader r;
    EXPECT_FALSE(r.csvTable);
    r.Read("a\nb");
    r.Read("c");
    EXPECT_EQ(*r.csvTable, (Rows{{"c"}}));
}

TEST(CSVReader, HeaderMapping) {
    CSVReader r = ReaderOf("k,,v\n1,x,2\n3\n4,y,5,extra\n");
    auto d = r.GetSSDictionArrayFromLineOne();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0], (CSVReader::Dictionary{{"k", "1"}, {"v", "2"}}));  // empty header dropped
    EXPECT_EQ(d[1], (CSVReader::Dictionary{{"k", "3"}}));              // short row: no crash
    EXPECT_EQ(d[2], (CSVReader::Dictionary{{"k", "4"}, {"v", "5"}}));  // extra cell ignored

    // Now the row 1,x,2 supplies the keys and the rows above it are left out. The first of the two
    // remaining rows is the short one, whose cell 3 falls under the key 1.
    auto two = r.GetSSDictionArrayFromLineTwo();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].at("1"), "3");

    // With no row below the header, no such header row, or no table at all, the result is empty
    // rather than an error.
    EXPECT_TRUE(ReaderOf("only,header").GetSSDictionArrayFromLineOne().empty());
    EXPECT_TRUE(ReaderOf("a\nb").GetSSDictionArrayFromLineThree().empty());
    EXPECT_TRUE(CSVReader().GetSSDictionArrayFromLineOne().empty());
}

TEST(CSVReader, KeyNamesAndDebugText) {
    CSVReader r = ReaderOf("a,b,c\n1,2,3");
    std::vector<std::string> ex = {"b"};
    EXPECT_EQ(r.GetKeyNames(0), (std::vector<std::string>{"a", "b", "c"}));
    // The second argument lists names to leave out; the others keep their order.
    EXPECT_EQ(r.GetKeyNames(0, &ex), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(r.GetKeyNames(5).empty());
    // Every cell is followed by a comma, the last one too, so reading this text back would add an
    // empty cell to each row.
    EXPECT_EQ(ReaderOf("a,b\nc").ToString(), "a,b,\r\nc,\r\n");
}

// Gives the tests that need real files the data folder, WriteFile and `dir` of DataTest.
class CSVReaderFile : public DataTest {};

TEST_F(CSVReaderFile, AssetsPathsReadFromTheDataFolder) {
    // The first three bytes are the UTF-8 byte order mark. Left in, it would become part of the
    // first column's name, and looking up h1 would fail.
    WriteFile("Text/Editor/t.csv", "\xEF\xBB\xBFh1,h2\r\nx,y\r\n");
    WriteFile("Text/Assets/u.csv", "z");
    CSVReader r("Assets\\Text\\Editor\\t.csv");
    EXPECT_TRUE(r.loadError.empty()) << r.loadError;
    ASSERT_TRUE(r.csvTable);
    EXPECT_EQ(*r.csvTable, (Rows{{"h1", "h2"}, {"x", "y"}}));  // the mark is not in the header
    // Only the leading piece is dropped; a folder of the same name further in keeps its name.
    CSVReader u("Assets\\Text\\Assets\\u.csv");
    EXPECT_EQ(*u.csvTable, (Rows{{"z"}}));
    // Any other name is a text resource of the data folder.
    CSVReader res("Text\\Editor\\t.csv");
    EXPECT_EQ(res.csvTable->size(), 2u);
}

TEST_F(CSVReaderFile, UnreadableFilesLeaveTheTableAbsentWithAReason) {
    // The length is given because the text holds a NUL, at which a plain C string would end after
    // 5 of the 8 bytes.
    WriteFile("nul.csv", std::string("a,b\nc\0d\n", 8));
    // 0xC3 opens a two-byte character, but the bracket after it cannot continue one. It is the
    // third byte of its line, after c and the comma, with bytes counted from 1.
    WriteFile("bad.csv", "a,b\nc,\xC3(\n");
    // An overlong form: two bytes for the slash, which fits in one. UTF-8 forbids it.
    WriteFile("overlong.csv", "\xC0\xAF");
    // These three bytes would encode U+D800, a surrogate, which is not a character of its own.
    WriteFile("surrogate.csv", "\xED\xA0\x80");
    struct Case {
        std::string name, reason;
    } cases[] = {
        {"Assets\\missing.csv", "missing"},
        {"Assets\\nul.csv", "line 2, byte 2: a NUL byte"},
        {"Assets\\bad.csv", "line 2, byte 3: invalid UTF-8"},
        {"Assets\\overlong.csv", "invalid UTF-8"},
        {"Assets\\surrogate.csv", "invalid UTF-8"},
        {"Assets\\..\\..\\etc\\passwd", "climbs out"},
        {"/etc/passwd", "not a name inside"},
    };
    for (const auto& c : cases) {
        CSVReader r(c.name);
        EXPECT_FALSE(r.csvTable) << c.name;
        EXPECT_NE(r.loadError.find(c.reason), std::string::npos) << c.name << ": " << r.loadError;
    }
}

TEST_F(CSVReaderFile, FilesOverTheSizeCapAreRefused) {
    // The limit is shared by all readers, so it is put back once both files are read, before the
    // checks. 16 bytes fit and 17 do not: the limit itself is allowed.
    auto saved = DataFolder::maxBytes;
    DataFolder::maxBytes = 16;
    WriteFile("big.csv", std::string(17, 'a'));
    WriteFile("fits.csv", std::string(16, 'a'));
    CSVReader big("Assets\\big.csv"), fits("Assets\\fits.csv");
    DataFolder::maxBytes = saved;
    EXPECT_NE(big.loadError.find("more than the limit"), std::string::npos) << big.loadError;
    EXPECT_TRUE(fits.loadError.empty()) << fits.loadError;
}

TEST_F(CSVReaderFile, LinksLeadingOutOfTheFolderAreRefused) {
    // A sibling whose path begins with the data folder's own path, so comparing the two as plain
    // strings would take it for a place inside.
    fs::path outside = dir.string() + "-outside";
    fs::create_directories(outside);
    std::ofstream(outside / "x.csv") << "secret";
    fs::create_directory_symlink(outside, dir / "link");
    CSVReader r("Assets\\link\\x.csv");
    // Removed only after the constructor has read through the link; before that, the refusal could
    // be just a missing file.
    fs::remove_all(outside);
    EXPECT_FALSE(r.csvTable);
    EXPECT_NE(r.loadError.find("outside the data folder"), std::string::npos) << r.loadError;
}
