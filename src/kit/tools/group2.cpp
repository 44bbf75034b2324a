/*
 * Component-wise integer pair arithmetic, where the operators pass through helpers that compute in
 * 64 bits and wrap back to 32, so signed overflow never becomes undefined behaviour.
 */
#include "kit/tools/group2.h"

#include <limits>

#include <fmt/format.h>

namespace {
// Keeps the low 32 bits: 2147483647 + 1 is 2147483648 in 64 bits and comes back as -2147483648.
int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}
int32_t Add(int32_t a, int32_t b) {
    return Wrap(int64_t(a) + b);
}
int32_t Sub(int32_t a, int32_t b) {
    return Wrap(int64_t(a) - b);
}
int32_t Mul(int32_t a, int32_t b) {
    return Wrap(int64_t(a) * b);
}
// Both special divisors must be handled before the plain division, which is undefined for them.
// -2147483648 / -1 wraps back to -2147483648.
int32_t Div(int32_t a, int32_t b) {
    if (b == 0) return 0;
    if (b == -1) return Wrap(-int64_t(a));  // the one quotient that overflows
    return a / b;
}
}  // namespace

Group2_Int operator+(const Group2_Int& a, const Group2_Int& b) {
    return {Add(a.x, b.x), Add(a.y, b.y)};
}
Group2_Int operator-(const Group2_Int& a, const Group2_Int& b) {
    return {Sub(a.x, b.x), Sub(a.y, b.y)};
}
Group2_Int operator-(const Group2_Int& a) {
    return {Sub(0, a.x), Sub(0, a.y)};
}
Group2_Int operator*(const Group2_Int& a, int32_t k) {
    return {Mul(a.x, k), Mul(a.y, k)};
}
Group2_Int operator*(const Group2_Int& a, const Group2_Int& b) {
    return {Mul(a.x, b.x), Mul(a.y, b.y)};
}
Group2_Int operator/(const Group2_Int& a, int32_t k) {
    return {Div(a.x, k), Div(a.y, k)};
}
Group2_Int operator/(const Group2_Int& a, const Group2_Int& b) {
    return {Div(a.x, b.x), Div(a.y, b.y)};
}

// Symmetric, so (1,2) and (2,1) share the hash 3; equality tells them apart.
int32_t Group2_Int::GetHashCode() const {
    return Add(x, y);
}
std::string Group2_Int::ToString() const {
    return fmt::format("({},{})", x, y);
}
