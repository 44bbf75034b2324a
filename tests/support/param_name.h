#pragma once
// Names for parameterised cases that stay the same from build to build: CTest lists every case
// by its name and its printed parameter, so neither may show pointers or raw bytes.
#include <gtest/gtest.h>

#include <string>

namespace test_support {

// "case3" for the fourth value of its list, for cases with no name of their own.
struct CaseIndexName {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& p) const {
        return "case" + std::to_string(p.index);
    }
};

}  // namespace test_support
