/*
 * Checks reading and writing of text files below one data folder, on a real temporary directory.
 * The fixture makes that folder and a sibling outside it, and sets the first as the root that
 * relative paths start from. The tests then write through FileTools and compare raw bytes, return
 * values and log lines, covering folder creation, refused paths and what each stream mode does to
 * a missing or an existing file.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "kit/tools/file_tools.h"
#include "log_capture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Reads past FileTools, so a byte-order mark stays visible. A missing file gives the same empty
// text as an empty one, so callers test for existence where that matters.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class FileToolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base = temp.path();
        fs::create_directories(base / "data");
        fs::create_directories(base / "outside");
        // The root is set on the class and not on an object, so each test has to point it at its
        // own folder.
        FileTools::root(base / "data");
    }
    test_support::TempDir temp;
    fs::path base;
    LogCapture log;
};

TEST_F(FileToolsTest, WriteCreatesFoldersOutermostFirstThenAppendsOrReplaces) {
    ASSERT_TRUE(FileTools::Write("a/b/note.txt", "one", false));
    fs::path a = base / "data" / "a", b = a / "b";
    std::vector<std::string> expected = {
        "1. 输出文件：" + (b / "note.txt").string() + " ； 目录：" + b.string(),
        "2. 目录不存在：" + a.string(),
        "3. 创建目录：" + a.string(),
        "2. 目录不存在：" + b.string(),
        "3. 创建目录：" + b.string(),
    };
    // Compared before the next write, which could add lines of its own. Parents come first because
    // b can only be created inside an existing a.
    EXPECT_EQ(log.lines, expected);
    ASSERT_TRUE(FileTools::Write("a\\b\\note.txt", "two", false));  // either separator
    // Each Write ends its text with a carriage return and line feed; false appends and true
    // replaces.
    EXPECT_EQ(FileTools::Read("a/b/note.txt"), "one\r\ntwo\r\n");
    ASSERT_TRUE(FileTools::Write("a/b/note.txt", "three", true));
    EXPECT_EQ(FileTools::Read("a/b/note.txt"), "three\r\n");
}

TEST_F(FileToolsTest, PathsOutsideTheDataFolderAreRefused) {
    fs::create_symlink(base / "outside", base / "data" / "escape");
    // The target doesn't exist, so a check that only resolves existing files would miss it, and
    // opening the link for writing would create the file outside.
    fs::create_symlink(base / "outside" / "missing.txt", base / "data" / "dangling.txt");
    const char* paths[] = {
        "../outside/x.txt",
        "a/../../outside/x.txt",
        "..\\outside\\x.txt",
        "/tmp/x.txt",
        "escape/x.txt",
        "dangling.txt",
        "",
    };
    for (const char* p : paths) {
        log.lines.clear();
        EXPECT_FALSE(FileTools::Write(p, "x", true)) << p;
        EXPECT_FALSE(FileTools::WriteAllText(p, "x")) << p;
        EXPECT_FALSE(FileTools::AppendFileStream(p, "x")) << p;
        EXPECT_FALSE(FileTools::Read(p).has_value()) << p;
        EXPECT_TRUE(log.Contains("FileTools: 拒绝路径")) << p;
    }
    // A refusal must come before anything is opened: a false result with a file left behind would
    // fail here.
    EXPECT_TRUE(fs::is_empty(base / "outside"));
    // Inside links and plain subfolders are fine.
    fs::create_directories(base / "data" / "sub");
    fs::create_symlink(base / "data" / "sub", base / "data" / "inner");
    EXPECT_TRUE(FileTools::WriteAllText("inner/ok.txt", "ok"));
    // The link leads to a folder within the root, so it is followed, and the bytes arrive without
    // a mark or line end.
    EXPECT_EQ(Bytes(base / "data" / "sub" / "ok.txt"), "ok");
}

TEST_F(FileToolsTest, StreamModes) {
    using Mode = FileTools::FileMode;
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        Mode mode;
        bool existing;  // "0123456789" there before
        bool ok;
        std::string after;  // the bytes afterwards ("-" for no file)
    };
    // Only Create and CreateNew put the mark first; OpenOrCreate and Append don't, even when they
    // make the file. Open overwrites from the start without shortening, so "ab" replaces "01" and
    // the other eight digits remain.
    const Case cases[] = {
        {"create-new, missing", Mode::CreateNew, false, true, bom + "ab"},
        {"create-new, existing", Mode::CreateNew, true, false, "0123456789"},
        {"create replaces", Mode::Create, true, true, bom + "ab"},
        {"open writes over the start", Mode::Open, true, true, "ab23456789"},
        {"open, missing", Mode::Open, false, false, "-"},
        {"open-or-create, missing", Mode::OpenOrCreate, false, true, "ab"},
        {"open-or-create, existing", Mode::OpenOrCreate, true, true, "ab23456789"},
        {"truncate", Mode::Truncate, true, true, "ab"},
        {"truncate, missing", Mode::Truncate, false, false, "-"},
        {"append", Mode::Append, true, true, "0123456789ab"},
        {"append, missing", Mode::Append, false, true, "ab"},
    };
    fs::path file = base / "data" / "s.txt";
    for (const auto& c : cases) {
        fs::remove(file);
        // The temporary stream closes at the end of this statement, so the digits are on disk
        // before the call below.
        if (c.existing) std::ofstream(file, std::ios::binary) << "0123456789";
        EXPECT_EQ(FileTools::WriteFileStream("s.txt", "ab", c.mode), c.ok) << c.what;
        EXPECT_EQ(fs::exists(file) ? Bytes(file) : "-", c.after) << c.what;
    }
    // Reading drops the byte-order mark the create modes put first.
    ASSERT_TRUE(FileTools::WriteFileStream("s.txt", "侠", Mode::Create));
    EXPECT_EQ(FileTools::Read("s.txt"), "侠");
    EXPECT_FALSE(FileTools::Read("none.txt").has_value());
}

}  // namespace
