// Numbers as display text: counts in the short forms of ten thousand ("resorted_num_wan") and
// a hundred million ("resorted_num_yi"), percentages and formatted numbers. The words come from
// LanguageCFG. Single precision where the game computes in it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tez {

class NumTextUtils {
  public:
    static constexpr int64_t num_wan = 10000;
    static constexpr int64_t num_yi = 100000000;

    static std::string GetResortedNum(int64_t num);
    // 100000 and more in units of ten thousand, 100000000 and more in units of a hundred
    // million, one decimal cut (never rounded up); smaller and negative counts as plain digits.
    // sortStyle is not read.
    static std::string GetResortedNumStyle(int64_t num, int sortStyle);
    // With allShow, the short form only when it is exact to a hundred (ten thousand form) or to
    // ten million (hundred-million form); else the plain digits.
    static std::string GetResortedNumStyle1(int64_t num, int sortStyle, bool allShow);
    // At most one decimal, cut; style is not read.
    static std::string GetF1(double v, int style = 0);
    // style 0: the text "num_float_to_percent" with [percentVal] to two decimals of a percent;
    // otherwise "{0}%" of val × 100 under the format (such as "F1").
    static std::string GetPercentStr(float val, int style, std::string_view format);
    // num under the format; with delPotIfInt a whole num is written plain.
    static std::string GetNumStrFN(double num, std::string_view format, bool delPotIfInt);
    // val to 4 decimals, halves away from zero.
    static float GetPercentFloat(float val);
};

}  // namespace tez
