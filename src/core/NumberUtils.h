// Float-to-integer conversions with a defined result, and rounding that names how halves go.
// C++ leaves a cast of NaN or of an out-of-range value undefined: every conversion of a
// computed floating value to an integer goes through TruncToInt / TruncToLong.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tez {

class NumberUtils {
  public:
    // Truncates toward zero like a C# cast; NaN gives 0 and values past the range saturate
    // (what the phones' ARM conversion gives).
    static constexpr int32_t TruncToInt(double v) {
        if (v != v) return 0;
        if (v >= 2147483648.0) return std::numeric_limits<int32_t>::max();
        if (v <= -2147483649.0) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(v);
    }
    static constexpr int64_t TruncToLong(double v) {
        if (v != v) return 0;
        if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
        if (v < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(v);
    }

    // Nearest whole number, halves to even (C#'s Math.Round and Mathf.Round / RoundToInt).
    static double RoundHalfToEven(double v) { return HalfToEven(v); }
    static float RoundHalfToEven(float v) { return HalfToEven(v); }
    // Nearest whole number, halves away from zero (MidpointRounding.AwayFromZero).
    static double RoundHalfAwayFromZero(double v) { return std::round(v); }
    static float RoundHalfAwayFromZero(float v) { return std::round(v); }

    // To `decimals` places (0 to 15), by scaling with the power of ten: an input that is exact in
    // binary (a half, a quarter) rounds by the rule, others as their scaled value falls.
    static double RoundHalfToEven(double v, int decimals) { return Scaled(v, decimals, &HalfToEven<double>); }
    static double RoundHalfAwayFromZero(double v, int decimals) {
        return Scaled(v, decimals, [](double x) { return std::round(x); });
    }

    static int32_t RoundToIntHalfToEven(double v) { return TruncToInt(HalfToEven(v)); }
    static int32_t RoundToIntHalfAwayFromZero(double v) { return TruncToInt(std::round(v)); }
    static int64_t RoundToLongHalfToEven(double v) { return TruncToLong(HalfToEven(v)); }
    static int64_t RoundToLongHalfAwayFromZero(double v) { return TruncToLong(std::round(v)); }

  private:
    template <typename Round>
    static double Scaled(double v, int decimals, Round round) {
        if (!std::isfinite(v)) return v;
        decimals = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
        double power = 1;
        for (int i = 0; i < decimals; ++i) power *= 10;
        const double scaled = v * power;
        // Past 2^52 a double has no fraction left to round.
        if (std::fabs(scaled) >= 4503599627370496.0) return v;
        return round(scaled) / power;
    }
    // Written out rather than std::nearbyint, which follows the current rounding mode.
    template <typename F>
    static F HalfToEven(F v) {
        if (!std::isfinite(v)) return v;
        F r = std::floor(v);
        const F diff = v - r;  // exact: v and floor(v) share their leading bits
        if (diff > F(0.5) || (diff == F(0.5) && std::fmod(r, F(2)) != F(0))) r += F(1);
        return std::copysign(r, v);
    }
};

}  // namespace tez
