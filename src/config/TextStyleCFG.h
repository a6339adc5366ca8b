// Style rows of the text controls from the table "textStyle" (style id -> array: element 0
// the default, element k + 1 variant k), and the fixed text colours the controls are set to.
// GetStyleCFGTuple refills one shared tuple at every call: read it before the next call.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

// The default and the chosen style object of a style row, as the text controls read them.
// (A controls type; it stands here because configuration must not depend on the interface.)
class TextStyleCFGTuple {
  public:
    TextStyleCFGTuple() = default;
    TezJson::JsonData defaultCFG{nullptr};
    TezJson::JsonData customCFG{nullptr};

    // The value of customCFG when it holds the key, else of defaultCFG, else the default. A
    // value of another kind (a number for a text, a text for a number) reads as the default.
    std::string GetString(std::string_view key, std::string_view def) const;
    int64_t GetLong(std::string_view key, int64_t def) const;
    // Fills the resolved style (the controls' TextStyleFormat, which does the work).
    template <class Format>
    void ResortFormat(Format& format, bool fontAsset) const {
        Format::Resort(*this, format, fontAsset);
    }
};

class TextStyleCFG {
  public:
    static constexpr std::string_view TEXT_STYLES = "textStyle";

    // Colour components from 0 to 1.
    struct Color {
        float r = 0, g = 0, b = 0, a = 0;
        friend bool operator==(const Color&, const Color&) = default;
    };

    // A colour in HTML notation, parsed on its first read and kept.
    class IndexColorVal {
      public:
        explicit IndexColorVal(std::string c) : col(std::move(c)) {}
        const Color& color();

        std::string col;
        bool caseSet = false;

      private:
        Color _color;
    };

    static inline ProgramState<std::array<IndexColorVal, 1>> blackColorList{"TextStyleCFG.blackColorList",
                                                                            {IndexColorVal("#121212")}};
    static inline ProgramState<std::array<IndexColorVal, 2>> whiteColorList{
        "TextStyleCFG.whiteColorList", {IndexColorVal("#D1BA8C"), IndexColorVal("#534D43")}};
    static inline ProgramState<std::array<IndexColorVal, 2>> goldColorList{
        "TextStyleCFG.goldColorList", {IndexColorVal("#f6da93"), IndexColorVal("#f2a63a")}};
    static inline ProgramState<std::array<IndexColorVal, 2>> grayColorList{
        "TextStyleCFG.grayColorList", {IndexColorVal("#948b7f"), IndexColorVal("#927b41")}};
    static inline ProgramState<std::array<IndexColorVal, 1>> yellowColorList{"TextStyleCFG.yellowColorList",
                                                                             {IndexColorVal("#EBE2AF")}};

    static inline ProgramState<TextStyleCFGTuple> tupleTextStyle{"TextStyleCFG.tupleTextStyle"};

    // An id that is empty or not in the table reads "Default"; the custom style is element
    // type + 1 when the row has it, else element 0. Without the table (or without a usable row)
    // customCFG is none and defaultCFG keeps what the last call set. The component is not read.
    static TextStyleCFGTuple& GetStyleCFGTuple(std::string_view tStyleID, int type,
                                               const void* component = nullptr);

    // Colour setters: any text component with a `color` member of type Color; none does nothing.
    template <class TextComp>
    static void Back0(TextComp* t) {
        SetColor(t, blackColorList[0]);
    }
    template <class TextComp>
    static void White0(TextComp* t) {
        SetColor(t, whiteColorList[0]);
    }
    template <class TextComp>
    static void White1(TextComp* t) {
        SetColor(t, whiteColorList[1]);
    }
    template <class TextComp>
    static void Gold0(TextComp* t) {
        SetColor(t, goldColorList[0]);
    }
    template <class TextComp>
    static void Gold1(TextComp* t) {
        SetColor(t, goldColorList[1]);
    }
    template <class TextComp>
    static void Gray0(TextComp* t) {
        SetColor(t, grayColorList[0]);
    }
    template <class TextComp>
    static void Gray1(TextComp* t) {
        SetColor(t, grayColorList[1]);
    }
    template <class TextComp>
    static void Yellow0(TextComp* t) {
        SetColor(t, yellowColorList[0]);
    }

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (alpha 1 when not given); false otherwise.
    static bool TryParseHtmlColor(std::string_view html, Color& out);

    static void ResetForTests();

  private:
    template <class TextComp>
    static void SetColor(TextComp* t, IndexColorVal& c) {
        if (t != nullptr) t->color = c.color();
    }
};

}  // namespace tez
