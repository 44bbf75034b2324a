/*
 * Does the arithmetic for 2D placement and colour with small value types that own nothing and are
 * copied freely. Affine2 carries Vec2 points from one space to another, and maps chain by
 * multiplication with the right-hand one applied first, which is how Node builds its local and
 * world matrices. Rotate takes radians, so angles kept in degrees go through kDeg2Rad. The Lerp
 * functions do not clamp t: a value outside 0 to 1 runs past the ends unless the caller applies
 * Clamp01.
 */
#pragma once
// Small value types shared by every layer: vectors, colours, rectangles, 2D affine maps.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies channel by channel, giving a vector; Dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        // A vector of length 1e-5 or less gives zero instead of a division by almost nothing, so
        // the result is not always of length 1.
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v)
        : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, as 2D and 3D vectors mix freely
    // Drops z, so a Vec3 that passes through a Vec2 comes back with z = 0.
    constexpr operator Vec2() const { return {x, y}; }  // NOLINT
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};

// A colour of four float channels in [0, 1].
struct Color {
    // The default is opaque white, which leaves another colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From "#RRGGBB" / "#RRGGBBAA" style 8-bit channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

// Four 8-bit channels packed little-endian: r in the low byte, alpha in the top byte.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr uint32_t Packed() const {
        // Each channel is widened before its shift, since a bare uint8_t would be promoted to a
        // signed int, where 255 << 24 does not fit. Channels 1, 2, 3, 4 pack to 0x04030201.
        return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
    }
    static constexpr Color32 FromPacked(uint32_t p) {
        // The narrowing casts keep the low 8 bits, so this exactly undoes Packed.
        return {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

// x, y is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    // The defaults are the identity map, which Inverse relies on when it returns {}.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation: for directions and offsets, which have no position.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr Affine2 operator*(const Affine2& o) const {  // this after o
        // Order matters: Translate({5, 0}) * Scale({2, 2}) takes (1, 0) to (7, 0), while the
        // reverse product takes it to (12, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    Affine2 Inverse() const {
        float det = Determinant();
        // A map that flattens the plane, such as a zero scale on one axis, has no inverse and
        // yields the identity. Callers that must tell the two apart test Determinant first, as
        // Node::ScreenPointToLocalPointInRectangle does.
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The new translation is the old one sent through the inverted linear part and negated: a
        // scale of 2 with tx = 6 inverts to a scale of 0.5 with tx = -3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float radians) {
        // Nearly every node stands unturned: the same numbers as the functions give for ±0.
        if (radians == 0) return {1, radians, -radians, 1, 0, 0};
        float cs = std::cos(radians), sn = std::sin(radians);
        // Positive angles turn x towards y: a quarter turn takes (1, 0) to (0, 1), up to rounding.
        return {cs, sn, -sn, cs, 0, 0};
    }
};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;

// |x - y| < max(1e-6 * max(|x|, |y|), 8 * smallest positive float)
inline bool Approximately(float x, float y) {
    // The comparison is strict, so the tiny floor is what lets 0 equal 0, where the relative term
    // is 0. Near 1000 the tolerance is about 0.001.
    return std::fabs(y - x) < std::fmax(0.000001f * std::fmax(std::fabs(x), std::fabs(y)),
                                        std::numeric_limits<float>::denorm_min() * 8.f);
}
inline float Clamp01(float v) {
    // NaN fails both comparisons and comes back unchanged.
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Clamp(float v, float lo, float hi) {
    // Expects lo <= hi; lo is tested first, so it wins for a v below both if they are swapped.
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace engine
