// The application's one pseudo-random source (`MathUtils::random`), the wildcard name matcher
// that finds windows and controls by name, a table-driven oscillation curve and 32-bit bit
// operations. Main thread only: the generator is shared without a lock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

// xoshiro256** (Blackman and Vigna): small, fast and seedable; doubles are the top 53 bits.
// Seeded from the clock on the first draw unless Seed was called.
class RandomSource {
  public:
    constexpr RandomSource() = default;

    void Seed(uint64_t seed);
    // Uniform in [0, 1).
    double NextDouble();
    // Tests: the next draws return these values, in order, before the generator resumes.
    void ScriptForTests(std::vector<double> draws);
    // Drops scripted draws and goes back to an unseeded state (clock seed on the next draw).
    void ResetForTests();

  private:
    uint64_t NextBits();

    uint64_t s_[4] = {0, 0, 0, 0};
    bool seeded_ = false;
    std::vector<double> scripted_;
    std::size_t scriptedNext_ = 0;
};

class MathUtils {
  public:
    // Constant-initialised, so other start-up code may draw from it; MathUtils.random resets it.
    static inline constinit RandomSource random;  // kept: constant-initialised, reset below
    static constexpr char separator = '|';
    static const std::array<float, 189> SIN_VAL_LIST;

    // The next double of `random`, narrowed to single precision: can be exactly 1.0.
    static float GetRandomFloat();
    // `b` when a = b (no draw); else a + truncate(draw × (b − a)): [a, b − 1] for a < b,
    // [b + 1, a] for a > b.
    static int Range(int a, int b);

    // One period over index 0..188; a negative index wraps like a positive one.
    static float GetSinFloat(int index);
    // Entry truncate(189 × scale), clamped to 0..188; scale runs over [0, 1) for one period.
    static float GetScaleSinFloat(float scale);

    // Wildcard match of the pattern `_str0` against the text `_str1`: "?" is one character,
    // "*" any run (at least one character must remain at its place), and the pattern need
    // only match a prefix of the text. Characters are UTF-16 code units.
    static bool MatchingString(std::string_view _str0, std::string_view _str1);
    // The matcher from pattern position `i0` and text position `i1`; throws
    // ArgumentOutOfRangeException for a negative position.
    static bool MatchingStringArr(std::u16string_view char0, std::u16string_view char1, int i0, int i1);
    // Mode 1: the names before their first "|" are equal; mode 2: MatchingString; else equal.
    static bool CaseString(std::string_view _objName0, std::string_view _objName1, int _fuzzyMatching);

    // (val >> bitIndex) & 0x6F: the mask is 111, as the data expects, not 0x7F.
    static int GetGroupIndexBitVal(int val, int bitIndex) { return (val >> (bitIndex & 31)) & 0x6F; }
    static int CMoveLeft(int val, int num) {
        return static_cast<int>(static_cast<uint32_t>(val) << (num & 31));
    }
    static int CMoveRight(int val, int nun) { return val >> (nun & 31); }
    static int BitOr(int a, int b) { return a | b; }
    static int BitAnd(int a, int b) { return a & b; }
    static int BitXOr(int a, int b) { return a ^ b; }
    static int BitNot(int a) { return ~a; }

  private:
    static inline StateReset randomReset_{"MathUtils.random", [] { random.ResetForTests(); }};
};

}  // namespace tez
