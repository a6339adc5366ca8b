// A colour as the engine passes it: four floats (red, green, blue, alpha), normally 0 to 1,
// in single precision. Textures quantise it to their format when a pixel is written.
#pragma once

namespace tez::platform {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    // Exact comparison of the components.
    friend bool operator==(Color x, Color y) = default;

    // x + (y - x) * t, without limiting t.
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }

    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
};

}  // namespace tez::platform
