#pragma once
// A folder of one test's own, made empty when the test starts and removed when it ends. The
// name holds the test's name, the process id and a count, so cases running side by side (CTest
// runs every case in a process of its own) and runs after a crash never share files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace test_support {

class TempDir {
  public:
    TempDir() {
        static int made = 0;
        std::string name = "inkblade-";
        if (const auto* info = testing::UnitTest::GetInstance()->current_test_info())
            name += std::string(info->test_suite_name()) + "." + info->name() + "-";
        for (char& c : name)
            if (c == '/') c = '_';
        name += std::to_string(getpid()) + "-" + std::to_string(++made);
        path_ = std::filesystem::temp_directory_path() / name;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace test_support
