#pragma once
// Pairs: two integers with vector arithmetic, two texts, and two points used as a lower-left and
// an upper-right corner (the map's ranges).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"

class Group2_Int {
  public:
    int32_t x = 0, y = 0;
    Group2_Int() = default;
    Group2_Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    static Group2_Int zero() { return {0, 0}; }

    // Arithmetic wraps on overflow like 32-bit machine integers; a zero divisor gives 0 in that
    // component; division truncates toward zero.
    friend Group2_Int operator+(const Group2_Int& a, const Group2_Int& b);
    friend Group2_Int operator-(const Group2_Int& a, const Group2_Int& b);
    friend Group2_Int operator-(const Group2_Int& a);
    friend Group2_Int operator*(const Group2_Int& a, int32_t k);
    friend Group2_Int operator*(int32_t k, const Group2_Int& a) { return a * k; }
    friend Group2_Int operator*(const Group2_Int& a, const Group2_Int& b);
    friend Group2_Int operator/(const Group2_Int& a, int32_t k);
    friend Group2_Int operator/(const Group2_Int& a, const Group2_Int& b);
    friend bool operator==(const Group2_Int& a, const Group2_Int& b) {
        return a.x == b.x && a.y == b.y;
    }
    bool Equals(const Group2_Int& other) const { return *this == other; }
    int32_t GetHashCode() const;
    std::string ToString() const;
};

template <>
struct std::hash<Group2_Int> {
    size_t operator()(const Group2_Int& g) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(g.GetHashCode()));
    }
};

class Group2_String {
  public:
    std::string string_1, string_2;
    Group2_String() = default;
    Group2_String(std::string s1, std::string s2)
        : string_1(std::move(s1)), string_2(std::move(s2)) {}
};

class Group2_Point {
  public:
    engine::Vec2 vector2_1, vector2_2;
    Group2_Point() = default;
    Group2_Point(engine::Vec2 v1, engine::Vec2 v2) : vector2_1(v1), vector2_2(v2) {}
};
