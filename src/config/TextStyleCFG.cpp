/*
 * Looks up style rows in the table "textStyle" and parses colour texts. GetStyleCFGTuple puts the
 * default and the chosen variant into one shared tuple, and GetString and GetLong then read single
 * keys from it through StyleValue. Colours take a separate path: a setter calls
 * IndexColorVal::color, which runs TryParseHtmlColor on the first read and keeps the result.
 */
#include "config/TextStyleCFG.h"

#include "config/GameCFG.h"
#include "config/internal/JsonKinds.h"
#include "core/NumberUtils.h"
#include "core/state/ProgramState.h"

namespace tez {
namespace {

using TezJson::JsonData;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

namespace {

// The entry that answers for the key: customCFG first, then defaultCFG; null when neither has it.
JsonData StyleValue(const TextStyleCFGTuple& t, std::string_view key) {
    for (const JsonData* cfg : {&t.customCFG, &t.defaultCFG}) {
        // The first object that has the key decides, whatever kind its value is. If customCFG
        // holds a number where GetString wants a text, the caller's default is returned and
        // defaultCFG is not asked.
        if (*cfg && cfg->IsObject() && cfg->ContainsKey(key)) return (*cfg)[key];
    }
    return JsonData(nullptr);
}

}  // namespace

std::string TextStyleCFGTuple::GetString(std::string_view key, std::string_view def) const {
    const JsonData v = StyleValue(*this, key);
    if (v && v.IsString()) return v.ToText();
    return std::string(def);
}

int64_t TextStyleCFGTuple::GetLong(std::string_view key, int64_t def) const {
    const JsonData v = StyleValue(*this, key);
    if (!v) return def;
    if (v.IsInt() || v.IsLong()) return v.ToLong();
    if (v.IsDouble()) return NumberUtils::TruncToLong(v.ToDouble());
    return def;
}

const TextStyleCFG::Color& TextStyleCFG::IndexColorVal::color() {
    if (!caseSet) {
        // A text that does not parse leaves _color as it was, all zeros at first, and is not tried
        // again because caseSet is set either way.
        TryParseHtmlColor(col, _color);
        caseSet = true;
    }
    return _color;
}

bool TextStyleCFG::TryParseHtmlColor(std::string_view html, Color& out) {
    if (html.empty() || html[0] != '#') return false;
    const std::string_view hex = html.substr(1);
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 1 for the forms with three channels, which never write v[3].
    float v[4] = {0, 0, 0, 1};
    for (std::size_t c = 0; c < channels; ++c) {
        int byte;
        if (shortForm) {
            const int d = HexDigit(hex[c]);
            if (d < 0) return false;
            // Doubles the digit, as 17 is 0x11: 8 gives 136, which is 0x88, and f gives 255.
            byte = d * 17;
        } else {
            const int hi = HexDigit(hex[2 * c]), lo = HexDigit(hex[2 * c + 1]);
            if (hi < 0 || lo < 0) return false;
            byte = hi * 16 + lo;
        }
        v[c] = static_cast<float>(byte) / 255.0f;
    }
    // Written only once all digits are valid, so a failed parse leaves out untouched.
    out = Color{v[0], v[1], v[2], v[3]};
    return true;
}

TextStyleCFGTuple& TextStyleCFG::GetStyleCFGTuple(std::string_view tStyleID, int type,
                                                  const void* /*component*/) {
    static const std::string tableName(TEXT_STYLES);
    const JsonData table = GameCFG::GetConfig(tableName);
    // Cleared before the early returns below, so that they cannot leave the variant of an earlier
    // call in the shared tuple.
    tupleTextStyle.customCFG = JsonData(nullptr);
    if (!config::internal::IsObject(table)) return tupleTextStyle;
    const std::string_view id = !tStyleID.empty() && table.ContainsKey(tStyleID) ? tStyleID : "Default";
    const JsonData row = config::internal::Member(table, id);
    if (!config::internal::IsKind(row, TezJson::JsonType::Array) || row.Count() == 0) return tupleTextStyle;
    tupleTextStyle.defaultCFG = row[0];
    tupleTextStyle.customCFG = type + 1 < row.Count() ? row[type + 1] : row[0];
    return tupleTextStyle;
}

void TextStyleCFG::ResetForTests() {
    tupleTextStyle = TextStyleCFGTuple();
    auto forget = [](auto& list) {
        // Clearing the flag is enough: the next color() parses col again and overwrites the kept
        // colour.
        for (IndexColorVal& c : list) c.caseSet = false;
    };
    forget(blackColorList);
    forget(whiteColorList);
    forget(goldColorList);
    forget(grayColorList);
    forget(yellowColorList);
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"TextStyleCFG.ResetForTests", [] { TextStyleCFG::ResetForTests(); }};
}  // namespace

}  // namespace tez
