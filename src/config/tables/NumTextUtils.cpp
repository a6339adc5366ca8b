/*
 * Turns numbers into display text in two steps: the number is scaled and cut or rounded here, then
 * placed into a localised text through a named placeholder. The short count forms share ShortForm,
 * which relies on GetF1 for its single decimal. Percentages either go through such a text or are
 * formatted directly, depending on the style.
 */
#include "config/tables/NumTextUtils.h"

#include <cmath>

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "core/NumberUtils.h"
#include "core/TextFormat.h"

namespace tez {
namespace {

// The count in units of `unit`, divided in single precision as the game does (99999999 becomes
// 1e8 before the division).
std::string ShortForm(int64_t num, int64_t unit, std::string_view textId, std::string_view placeholder) {
    const float x = static_cast<float>(num) / static_cast<float>(unit);
    return LanguageCFG::GetText(textId, Rep::GetRep(placeholder, NumTextUtils::GetF1(x)));
}

}  // namespace

std::string NumTextUtils::GetResortedNum(int64_t num) {
    return GetResortedNumStyle(num, 0);
}

std::string NumTextUtils::GetResortedNumStyle(int64_t num, int /*sortStyle*/) {
    // The larger unit is tested first, since these counts would also pass the next test.
    if (num >= num_yi) return ShortForm(num, num_yi, "resorted_num_yi", "yi");
    if (num >= 100000) return ShortForm(num, num_wan, "resorted_num_wan", "wan");
    return std::to_string(num);
}

std::string NumTextUtils::GetResortedNumStyle1(int64_t num, int sortStyle, bool allShow) {
    if (!allShow) return GetResortedNumStyle(num, sortStyle);
    // The remainder decides whether the short form may stand: 150000000 leaves 0 and becomes 1.5
    // units, while 150000001 leaves 1 and keeps its digits.
    if (num >= num_yi)
        return num % 10000000 == 0 ? ShortForm(num, num_yi, "resorted_num_yi", "yi") : std::to_string(num);
    if (num >= 100000)
        return num % 100 == 0 ? ShortForm(num, num_wan, "resorted_num_wan", "wan") : std::to_string(num);
    return std::to_string(num);
}

std::string NumTextUtils::GetF1(double v, int /*style*/) {
    const int32_t whole = NumberUtils::TruncToInt(v);
    if (static_cast<double>(whole) == v) return std::to_string(whole);
    // floor goes towards negative infinity, so 19.99 becomes 19.9 but -1.25 becomes -1.3.
    return TextFormat::Format("{0:F1}", std::floor(v * 10) / 10);
}

std::string NumTextUtils::GetPercentStr(float val, int style, std::string_view format) {
    if (style != 0) return TextFormat::Format("{0}%", GetNumStrFN(val * 100.0f, format, true));
    // Rounds to a hundredth of a percent: 0.24685 becomes 2468.5, then 2469, and is shown as
    // 24.69.
    const float r = NumberUtils::RoundHalfAwayFromZero(val * 10000.0f);
    const float percent = r / 10000.0f * 100.0f;
    return LanguageCFG::GetText("num_float_to_percent", Rep::GetRep("percentVal", percent));
}

std::string NumTextUtils::GetNumStrFN(double num, std::string_view format, bool delPotIfInt) {
    // Infinity equals its own truncation, so without the isfinite test it would count as a whole
    // number.
    if (delPotIfInt && std::isfinite(num) && std::trunc(num) == num) return TextFormat::DoubleToText(num);
    return FormatArg(num).ToText(format);
}

float NumTextUtils::GetPercentFloat(float val) {
    return NumberUtils::RoundHalfAwayFromZero(val * 10000.0f) / 10000.0f;
}

}  // namespace tez
