// Small value types shared by every engine module: vectors, colours and float helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
// Tolerance used by "approximately equal" checks, the same order as single-float epsilon * 8.
inline constexpr float kFloatTolerance = 1e-6f;

// The tolerance is relative for large values and has a floor of 8e-6 near zero, which takes over
// once both magnitudes are below 8. At 100 the allowed gap is about 1e-4. NaN, or two equal
// infinities, compare as not equal because their difference is NaN.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) <= std::max(kFloatTolerance * std::max(std::fabs(a), std::fabs(b)), kFloatTolerance * 8.0f);
}
// The upper bound is applied last, so it wins if lo exceeds hi. A NaN value passes through
// unchanged.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t is not clamped, so values outside 0..1 extrapolate: from 10 to 20 with t = 1.5 gives 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Maps any angle to [0, 360).
inline float NormalizeDegrees(float deg) {
    // fmod gives back anything under a whole turn exactly as it is, so the division is spared
    // for the usual small angle.
    float r = std::fabs(deg) < 360.0f ? deg : std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input: -450 becomes -90 here, then 270.
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which must fold to 0 to
    // keep the upper end excluded.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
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
    // Compares components exactly, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    Vec2 Normalized() const {
        float l = Length();
        // A zero-length vector stays zero instead of dividing by zero, so callers cannot count on
        // a unit result.
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
    // Rotates counter-clockwise by the given angle in degrees.
    Vec2 Rotated(float deg) const {
        // Sine and cosine are taken once and both components read the original x and y. Turning
        // (1, 0) by 90 degrees gives (0, 1), up to rounding.
        float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
        return {x * c - y * s, x * s + y * c};
    }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 can be passed where a Vec3 is expected, with z taken as 0; going back
    // needs an explicit xy(), which drops z.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};
inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

// Linear RGBA colour with components in [0, 1].
struct Color {
    // The default is opaque white, which leaves another colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color FromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // 0xRRGGBBAA
    static constexpr Color FromHex(uint32_t rgba) {
        // Each cast keeps only the low 8 bits of the shifted value, so 0xFF800040 splits into 255,
        // 128, 0 and 64, or about (1, 0.502, 0, 0.251).
        return FromRgba8(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba));
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included: two half-transparent colours multiply to an alpha
    // of 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
// Alpha is blended independently and does not weight the colour channels, so halfway from Clear to
// White is (0.5, 0.5, 0.5, 0.5), a grey. To fade without darkening, start from the same colour
// with WithAlpha(0).
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
