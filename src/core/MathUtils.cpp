/*
 * Draws random numbers, reads a table of one oscillation period and matches names against wildcard
 * patterns. Range and GetRandomFloat both draw from the shared generator through NextDouble, which
 * hands out scripted values while some remain and otherwise turns generator bits into a fraction.
 * The generator's state is filled on the first such use if Seed has not run, so a repeatable
 * sequence needs Seed beforehand. Name comparison enters at CaseString, whose mode 2 goes through
 * MatchingString, where text becomes UTF-16, to MatchingStringArr, which does the matching and
 * keeps no state between calls.
 */
#include "core/MathUtils.h"

#include <chrono>

#include "core/CoreExceptions.h"
#include "core/NumberUtils.h"
#include "core/Utf16.h"

namespace tez {

namespace {

// Advances x in place, so successive calls on the same variable yield successive words of one
// sequence.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1..63: with 0 the right shift would be by 64, which is undefined for a 64-bit
// value.
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Rotating the monotonic count by 32 puts its fast-changing low bits in the upper half, so they do
// not merely overlap those of the wall clock.
uint64_t ClockSeed() {
    const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto mono = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return wall ^ Rotl(mono, 32);
}

constexpr int kSinCount = 189;

}  // namespace

// Four consecutive SplitMix64 outputs are distinct, so the state can't become all zero, from which
// NextBits would return 0 forever. Scripted draws are left in place and still come out first.
void RandomSource::Seed(uint64_t seed) {
    for (auto& word : s_) word = SplitMix64(seed);
    seeded_ = true;
}

uint64_t RandomSource::NextBits() {
    if (!seeded_) Seed(ClockSeed());
    // The result comes from s_[1] before the update; t must likewise be saved before s_[1] is
    // overwritten. The XOR steps feed one another, so reordering them changes the sequence.
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

double RandomSource::NextDouble() {
    // A scripted draw is returned as given, without a range check, and neither advances nor seeds
    // the generator.
    if (scriptedNext_ < scripted_.size()) return scripted_[scriptedNext_++];
    // Dropping 11 bits leaves 53, which a double holds exactly; the largest result is 1 - 2^-53,
    // so 1.0 is never reached.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

// Replaces the whole script, including draws not yet consumed.
void RandomSource::ScriptForTests(std::vector<double> draws) {
    scripted_ = std::move(draws);
    scriptedNext_ = 0;
}

void RandomSource::ResetForTests() {
    scripted_.clear();
    scriptedNext_ = 0;
    // The old state words may stay, because the next generated draw reseeds all four.
    seeded_ = false;
}

// One period of the health-bar pulse: the fixed points the data relies on (0, 1, 10, 13,
// 45, 46, 93, 140, 141, 188) with a cosine of a piecewise-linear phase in between.
const std::array<float, 189> MathUtils::SIN_VAL_LIST = {
    0.99996686f,  0.9150902f,   0.91508836f,  0.91508657f,  0.9150847f,   0.9150829f,   0.9150811f,
    0.91507924f,  0.9150774f,   0.9150756f,   0.91507375f,  0.8928449f,   0.8681961f,   0.84119415f,
    0.8241132f,   0.8062479f,   0.7876151f,   0.76823264f,  0.748119f,    0.72729325f,  0.7057752f,
    0.6835854f,   0.66074497f,  0.6372756f,   0.61319965f,  0.58854f,     0.5633202f,   0.5375642f,
    0.5112965f,   0.4845422f,   0.45732668f,  0.42967585f,  0.401616f,    0.37317392f,  0.34437665f,
    0.31525156f,  0.28582644f,  0.25612924f,  0.22618824f,  0.19603196f,  0.16568908f,  0.13518849f,
    0.104559235f, 0.073830456f, 0.0430314f,   0.012191383f, -0.01915728f, -0.05211035f, -0.08500676f,
    -0.11781075f, -0.15048663f, -0.18299891f, -0.2153122f,  -0.24739139f, -0.2792016f,  -0.31070822f,
    -0.34187704f, -0.37267414f, -0.403066f,   -0.43301964f, -0.46250245f, -0.4914824f,  -0.519928f,
    -0.54780823f, -0.57509285f, -0.6017522f,  -0.62775725f, -0.65307975f, -0.6776922f,  -0.70156777f,
    -0.72468054f, -0.7470054f,  -0.76851803f, -0.78919506f, -0.809014f,   -0.82795334f, -0.84599245f,
    -0.86311173f, -0.87929255f, -0.8945173f,  -0.9087695f,  -0.9220336f,  -0.9342952f,  -0.9455409f,
    -0.9557586f,  -0.96493703f, -0.97306633f, -0.98013765f, -0.9861433f,  -0.99107665f, -0.9949325f,
    -0.99770653f, -0.9993958f,  -0.9999984f,  -0.99951214f, -0.9979356f,  -0.99527067f, -0.9915201f,
    -0.9866881f,  -0.9807798f,  -0.97380185f, -0.96576166f, -0.95666814f, -0.9465311f,  -0.9353617f,
    -0.92317206f, -0.90997547f, -0.89578635f, -0.8806202f,  -0.8644934f,  -0.84742385f, -0.82942986f,
    -0.81053126f, -0.79074854f, -0.77010334f, -0.7486182f,  -0.7263165f,  -0.7032226f,  -0.6793616f,
    -0.65475965f, -0.6294435f,  -0.6034409f,  -0.57678f,    -0.54949003f, -0.5216007f,  -0.49314246f,
    -0.46414632f, -0.43464392f, -0.40466747f, -0.3742496f,  -0.34342355f, -0.3122229f,  -0.2806817f,
    -0.24883436f, -0.2167156f,  -0.18436047f, -0.15180425f, -0.11908246f, -0.08623078f, -0.05328504f,
    -0.02028118f, 0.013057989f, 0.045817394f, 0.07852759f,  0.11115344f,  0.14365989f,  0.17601204f,
    0.20817514f,  0.24011461f,  0.2717962f,   0.30318585f,  0.33424982f,  0.3649548f,   0.39526775f,
    0.42515615f,  0.4545879f,   0.48353136f,  0.51195544f,  0.5398297f,   0.567124f,    0.59380925f,
    0.6198566f,   0.6452382f,   0.66992676f,  0.69389576f,  0.7171194f,   0.73957276f,  0.7612318f,
    0.78207314f,  0.80207443f,  0.82121426f,  0.839472f,    0.85682803f,  0.8732637f,   0.88876146f,
    0.9033046f,   0.91687745f,  0.9294655f,   0.9410552f,   0.95163405f,  0.96119076f,  0.9697151f,
    0.9771978f,   0.98363096f,  0.98900753f,  0.9933218f,   0.99656916f,  0.99874604f,  0.9998502f,
};

float MathUtils::GetRandomFloat() {
    return static_cast<float>(random.NextDouble());
}

int MathUtils::Range(int a, int b) {
    if (a == b) return b;
    // Span and offset are wider than int: Range(INT32_MIN, INT32_MAX) must not overflow.
    const double span = static_cast<double>(b) - static_cast<double>(a);
    // The product is truncated toward zero, so the offset never reaches the full span. Range(3, 0)
    // with draw 0.5 gives -1.5, then -1, then 2.
    return static_cast<int>(static_cast<int64_t>(a) + NumberUtils::TruncToLong(random.NextDouble() * span));
}

float MathUtils::GetSinFloat(int index) {
    int k = index % kSinCount;
    // The remainder keeps the sign of the index: -1 gives -1, which becomes 188.
    if (k < 0) k += kSinCount;
    return SIN_VAL_LIST[k];
}

float MathUtils::GetScaleSinFloat(float scale) {
    const float scaled = static_cast<float>(kSinCount) * scale;
    int k = NumberUtils::TruncToInt(scaled);
    // The clamp keeps the lookup inside the table: scale 1.0 yields 189 and is pulled back to 188.
    if (k < 0) k = 0;
    if (k > kSinCount - 1) k = kSinCount - 1;
    return SIN_VAL_LIST[k];
}

bool MathUtils::MatchingString(std::string_view _str0, std::string_view _str1) {
    // Decided here because MatchingStringArr accepts any text once the pattern is used up, so an
    // empty pattern would match everything.
    if (_str0.empty() != _str1.empty()) return false;
    if (_str0.empty()) return true;
    return MatchingStringArr(Utf16::ToUtf16(_str0), Utf16::ToUtf16(_str1), 0, 0);
}

bool MathUtils::MatchingStringArr(std::u16string_view p, std::u16string_view t, int i0, int i1) {
    if (i0 < 0 || i1 < 0) throw ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    const std::size_t pn = p.size();
    const std::size_t tn = t.size();
    std::size_t i = static_cast<std::size_t>(i0);
    std::size_t j = static_cast<std::size_t>(i1);
    // An exhausted pattern matches whatever text is left, even none; this gives the prefix rule.
    if (i >= pn) return true;
    // Keeps next[j] within its tn + 1 cells.
    if (j > tn) j = tn;

    // Without "*" each pattern character has one possible place, so a single pass suffices and no
    // rows are allocated.
    if (p.find(u'*', i) == std::u16string_view::npos) {
        for (; i < pn; ++i, ++j) {
            if (j >= tn || (p[i] != u'?' && p[i] != t[j])) return false;
        }
        return true;
    }

    // Rows of M(i, j) = "pattern from i matches text from j", built from the pattern's end;
    // the recursive form would backtrack exponentially on patterns with several "*".
    std::vector<char> next(tn + 1, 1);
    // next starts as the row for the empty rest of the pattern, which matches from every position,
    // hence all ones.
    std::vector<char> cur(tn + 1, 0);
    for (std::size_t row = pn; row-- > i;) {
        const char16_t c = p[row];
        cur[tn] = 0;  // every pattern character needs a text character
        if (c == u'*') {
            char anyLater = 0;
            // The scan runs backwards from tn - 1 and carries the OR of next, so "*" may stop at
            // any later position except the end. For "a*" against "a", cell 1 stays 0 and the
            // match fails.
            for (std::size_t k = tn; k-- > j;) {
                anyLater = anyLater || next[k];
                cur[k] = anyLater;
            }
        } else {
            // Cells before j are never filled, and never read either, since each row looks only at
            // k or further right.
            for (std::size_t k = j; k < tn; ++k) cur[k] = (c == u'?' || c == t[k]) && next[k + 1];
        }
        std::swap(cur, next);
    }
    return next[j] != 0;
}

bool MathUtils::CaseString(std::string_view _objName0, std::string_view _objName1, int _fuzzyMatching) {
    // Without a separator find returns npos and substr keeps the whole name, so "Win" equals
    // "Win|2".
    if (_fuzzyMatching == 1) {
        return _objName0.substr(0, _objName0.find(separator)) ==
               _objName1.substr(0, _objName1.find(separator));
    }
    // The order matters here: the first name is the pattern, and "|" is an ordinary character.
    if (_fuzzyMatching == 2) return MatchingString(_objName0, _objName1);
    return _objName0 == _objName1;
}

}  // namespace tez
