// The preference file, the log and the preference folder against what a hostile or unlucky user
// leaves in their place: FIFOs, devices, links out of the folder, huge or unreadable files, and a
// set-aside that cannot happen. None may hang, exhaust memory, touch a file outside the folder or
// claim a success it did not have.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "support/temp_dir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test an empty preference folder and collects log messages in lines, so a test can
// count exactly what one Open reported.
class HostileFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = temp / "prefs";
        fs::create_directories(dir);
        // The view is copied into a string, so the message can be inspected after the log call has
        // returned.
        Log::SetCapture([this](Log::Level, std::string_view m) { lines.emplace_back(m); });
        Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        Prefs::Reset();
        Log::CloseFile();
        // The capture lambda holds this, so it has to go before the fixture does.
        Log::SetCapture({});
        Log::SetStderrEnabled(true);
        // Gives the owner back the rights a test may have taken from the folder; without write
        // permission its entries could not be deleted by an ordinary user.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    }
    // An outside file the game must neither read as its own nor change.
    fs::path Outside() {
        fs::create_directories(temp / "elsewhere");
        fs::path p = temp / "elsewhere" / "secret";
        // The content is a well-formed preference file, so reading it by mistake would show as the
        // key "leaked". The temporary stream closes at the end of the statement, which puts the
        // text on disk before the path is returned.
        std::ofstream(p) << R"({"format":1,"ints":{"leaked":1}})";
        return p;
    }
    test_support::TempDir temp;
    fs::path dir;
    std::vector<std::string> lines;
};

// Root reads and renames through any permission, so those cases say nothing there.
bool Root() {
    return ::geteuid() == 0;
}
}  // namespace

TEST_F(HostileFiles, WhatIsNoRegularFileInTheFolderGivesDefaultsAndIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const fs::path outside = Outside();
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link out of the folder", [&](const fs::path& p) { fs::create_symlink(outside, p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "prefs.json";
        // Removes a link itself and not its target, so the outside file survives the change of
        // case.
        fs::remove_all(file);
        c.make(file);
        lines.clear();
        // A plain blocking open of the FIFO would wait for a writer that does not exist, and
        // reading /dev/zero would not end, so returning at all is part of the check.
        Prefs::Open(dir.string());
        EXPECT_FALSE(Prefs::HasKey("leaked")) << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find("cannot read"), std::string::npos) << c.name << ": " << lines[0];
        // Gives Flush a value to save, so its false means a refused write and not an idle one.
        Prefs::SetInt("v", 1);
        EXPECT_FALSE(Prefs::Flush()) << c.name;
        // symlink_status looks at the link and not its target; otherwise the link to the regular
        // outside file would fail this check even when left alone.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file))) << c.name;
        EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt")) << c.name;
    }
    EXPECT_EQ(ReadAll(outside), R"({"format":1,"ints":{"leaked":1}})");
}

TEST_F(HostileFiles, ALinkInsideTheFolderIsFollowed) {
    std::ofstream(dir / "prefs.v1.json") << R"({"format":1,"ints":{"kept":4}})";
    // The relative target resolves against the folder that holds the link, so it stays inside.
    fs::create_symlink("prefs.v1.json", dir / "prefs.json");
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetInt("kept"), 4);
    EXPECT_TRUE(lines.empty());
}

TEST_F(HostileFiles, AnOversizedFileIsSetAsideUnread) {
    {
        std::ofstream out(dir / "prefs.json");
        // 3 << 20 is 3,145,728 bytes of text in otherwise valid JSON, so size is the only reason
        // to reject it. The inner scope closes the stream before Open looks at the file.
        out << R"({"format":1,"strings":{"s":")" << std::string(3 << 20, 'x') << "\"}}";
    }
    Prefs::Open(dir.string());
    EXPECT_FALSE(Prefs::HasKey("s"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("larger than"), std::string::npos) << lines[0];
}

TEST_F(HostileFiles, ASetAsideKeepsOlderOnesAndSaysWhenItFails) {
    // An older .corrupt file and a non-empty .corrupt.2 folder stay as they are.
    std::ofstream(dir / "prefs.json.corrupt") << "older";
    // With the plain name and .2 both taken, the broken file has to land on .3.
    fs::create_directories(dir / "prefs.json.corrupt.2" / "inside");
    std::ofstream(dir / "prefs.json") << "{broken";
    Prefs::Open(dir.string());
    EXPECT_EQ(ReadAll(dir / "prefs.json.corrupt"), "older");
    EXPECT_EQ(ReadAll(dir / "prefs.json.corrupt.3"), "{broken");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved aside to " + (dir / "prefs.json.corrupt.3").string()),
              std::string::npos)
        << lines[0];

    // The skip comes after the numbering checks, so root still runs those.
    if (Root()) GTEST_SKIP() << "root renames in a read-only folder";
    std::ofstream(dir / "prefs.json") << "{broken again";
    // Read and search rights leave the file readable, but renaming an entry needs write permission
    // on the folder.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    lines.clear();
    Prefs::Open(dir.string());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not be moved aside"), std::string::npos) << lines[0];
    // The failure message itself contains "moved aside", so the semicolon is what tells a claimed
    // success from it.
    EXPECT_EQ(lines[0].find("; moved aside"), std::string::npos) << lines[0];
}

TEST_F(HostileFiles, AnUnreadableFileIsSaidAndKept) {
    if (Root()) GTEST_SKIP() << "root reads any file";
    std::ofstream(dir / "prefs.json") << R"({"format":1,"ints":{"a":1}})";
    fs::permissions(dir / "prefs.json", fs::perms::none);
    Prefs::Open(dir.string());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot read"), std::string::npos) << lines[0];
    Prefs::SetInt("a", 2);
    // The value in memory is now 2 while the file still holds 1, which was never loaded; saving
    // would replace contents nobody has seen.
    EXPECT_FALSE(Prefs::Flush());
    // Read permission returns only so that ReadAll can compare the contents.
    fs::permissions(dir / "prefs.json", fs::perms::owner_read);
    EXPECT_EQ(ReadAll(dir / "prefs.json"), R"({"format":1,"ints":{"a":1}})");
}

TEST_F(HostileFiles, TheLogOpensOnlyARegularFileInItsFolder) {
    const fs::path outside = Outside();
    ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0600), 0);
    fs::create_symlink(outside, dir / "inkblade.log");
    for (const std::string& path :
         {(dir / "fifo.log").string(), (dir / "inkblade.log").string(), std::string("/dev/full")})
        EXPECT_FALSE(Log::OpenFile(path)) << path;
    EXPECT_EQ(ReadAll(outside), R"({"format":1,"ints":{"leaked":1}})");

    ASSERT_TRUE(Log::OpenFile((dir / "plain.log").string()));
    Log::Warning("a line");
    Log::CloseFile();
    // The whole file is compared, so any header or timestamp added to the log would fail here.
    EXPECT_EQ(ReadAll(dir / "plain.log"), "[warning] a line\n");
}

TEST_F(HostileFiles, ThePreferenceFolderIsTheUsersOwnOrNone) {
    struct Env {
        // nullopt means the variable is unset and "" that it is set but empty; both occur in the
        // cases.
        std::optional<std::string> xdg, home;
        std::string want;  // empty: no folder
    };
    // An empty, relative or unset XDG_DATA_HOME falls back to HOME, and without a usable HOME the
    // answer is an empty path.
    const Env cases[] = {
        {"/x/data", "/h", "/x/data/inkblade/inkblade/"},
        {"", "/h", "/h/.local/share/inkblade/inkblade/"},
        {"relative", "/h", "/h/.local/share/inkblade/inkblade/"},
        {std::nullopt, "/h", "/h/.local/share/inkblade/inkblade/"},
        {"", "", ""},
        {std::nullopt, std::nullopt, ""},
    };
    auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        // Copies the value, since a later setenv or unsetenv may invalidate the pointer getenv
        // returned.
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto set = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            ::setenv(name, v->c_str(), 1);
        else
            ::unsetenv(name);
    };
    // The environment belongs to the whole process, so both values are saved here and put back
    // after the loop.
    const auto xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
    for (const Env& e : cases) {
        set("XDG_DATA_HOME", e.xdg);
        set("HOME", e.home);
        // EXPECT and not ASSERT, because an early return would skip restoring the variables.
        EXPECT_EQ(App::DefaultPrefsDir(), e.want) << "XDG_DATA_HOME=" << e.xdg.value_or("(unset)")
                                                  << " HOME=" << e.home.value_or("(unset)");
    }
    set("XDG_DATA_HOME", xdg);
    set("HOME", home);

    const fs::path made = temp / "new" / "prefs";
    // Neither "new" nor "prefs" exists yet, so Open has to create both levels.
    Prefs::Open(made.string());
    // The mask drops the owner's bits: mode 0700 leaves nothing and passes, while 0755 would leave
    // 0055 and fail.
    EXPECT_EQ(fs::status(made).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}
