// The browser build parses floating numbers with FromCharsPortable: on every text the game's
// tables, options and scores could hold it must read what std::from_chars reads, stop where it
// stops and fail as it fails.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/from_chars.h"

namespace {
template <class T>
void ExpectSameAsStd(const std::string& text) {
    SCOPED_TRACE("\"" + text + "\"");
    const char* first = text.data();
    const char* last = first + text.size();
    T want = T(-7), got = T(-7);
    auto a = std::from_chars(first, last, want);
    auto b = engine::FromCharsPortable(first, last, got);
    EXPECT_EQ(a.ptr - first, b.ptr - first);
    EXPECT_EQ(static_cast<int>(a.ec), static_cast<int>(b.ec));
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got));
    } else {
        EXPECT_EQ(std::memcmp(&want, &got, sizeof(T)), 0) << want << " vs " << got;
    }
}
const char* const kTexts[] = {
    "0",
    "1",
    "-1",
    "3.25",
    ".5",
    "5.",
    "-.5",
    "1e3",
    "1E-3",
    "2.5e+2",
    "1e",
    "1e+",
    "1ex",
    "12abc",
    "+1",
    " 1",
    "",
    "-",
    ".",
    "-.",
    "e5",
    "0x1p3",
    "inf",
    "-INF",
    "infinity",
    "infinit",
    "nan",
    "NaN(12_ab)",
    "nan(",
    "nan(x y)",
    "1e400",
    "-1e400",
    "1e-400",
    "0.1",
    "123456789012345678901234567890",
    "7 ",
    "1,5",
    "1.2.3",
    "00012",
    "100%",
    "3.14159265358979323846264338327950288",
};
}  // namespace

TEST(FromCharsPortable, ReadsAndStopsAndFailsLikeTheStandardOne) {
    for (const char* text : kTexts) {
        ExpectSameAsStd<double>(text);
        ExpectSameAsStd<float>(text);
    }
}

TEST(FromCharsPortable, ReadsNoFurtherThanTheGivenEnd) {
    // Table cells are views into a larger buffer: digits just past the end are not the cell's.
    const std::string row = "2.5,75";
    double d = 0;
    auto r = engine::FromCharsPortable(row.data(), row.data() + 3, d);
    EXPECT_EQ(r.ptr, row.data() + 3);
    EXPECT_EQ(d, 2.5);
    const std::string exp = "4e25";
    r = engine::FromCharsPortable(exp.data(), exp.data() + 2, d);
    EXPECT_EQ(r.ptr, exp.data() + 1);
    EXPECT_EQ(d, 4.0);
}
