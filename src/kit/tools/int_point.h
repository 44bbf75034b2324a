#pragma once
// A pair of integers: a grid cell, a range, two counts read from one table text.
#include <cstdint>
#include <string>

#include <fmt/format.h>

struct IntPoint {
    int32_t x = 0, y = 0;
    constexpr IntPoint() = default;
    constexpr IntPoint(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    constexpr bool operator==(const IntPoint&) const = default;
    std::string ToString() const { return fmt::format("({}, {})", x, y); }
};
