/*
 * Turns text keys into display strings and wraps texts in rich-text markup. A lookup goes from
 * GetText, through GetTextSuffix when variants are switched on, to the "language" table, and then
 * to GetTextDirect, which fills the placeholders. The colour helpers pick a hex value and pass
 * through the same lookup, because the colour tag is itself a text in the table. Lookups depend on
 * the shared GameInfoBase::gameInfo, and until it is set they give back the key.
 */
#include "config/LanguageCFG.h"

#include <memory>

#include "app/GameInfoBase.h"
#include "config/GameCFG.h"
#include "config/internal/JsonKinds.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Utf16.h"
#include "core/state/ProgramState.h"

namespace tez {
namespace {

using TezJson::JsonData;

// Built once on first use, so later lookups pass the same std::string instead of converting the
// string_view again.
const std::string& LanguageTableName() {
    static const std::string name(LanguageCFG::LANGUAGE_CFG);
    return name;
}

// Asked for on each lookup and not kept here, so a table replaced or removed later is noticed.
JsonData LanguageTable() {
    return GameCFG::GetConfig(LanguageTableName());
}

// Quality 9 in a list of 5 gives index 4, the last colour. Callers must turn away negative values
// first: the index is converted to an unsigned type, so -1 would become a huge index.
template <std::size_t N>
std::string_view ClampedColor(const std::array<std::string_view, N>& list, int quality) {
    return list[quality < static_cast<int>(N) ? quality : N - 1];
}

}  // namespace

std::string LanguageCFG::GetText(std::string_view textID, const Rep* rp, bool Suffix) {
    const std::shared_ptr<GameInfoBase>& gameInfo = GameInfoBase::gameInfo;
    if (!gameInfo) return std::string(textID);
    // GetTextSuffix calls back with Suffix true, which skips this line and ends the recursion
    // after one round.
    if (!Suffix && gameInfo->LanguageCFGSuffix) return GetTextSuffix(textID, rp);
    const JsonData text = config::internal::Member(LanguageTable(), textID);
    // The key comes back with its placeholders unfilled: "no_such_[num]" stays as it is even when
    // rp has "num".
    if (text.IsNull()) return std::string(textID);
    if (!text.IsString()) {
        // Shown as its key, like a missing text, rather than failing the window that asked.
        Logger::Error("language: the text of {0} is not a string", textID);
        return std::string(textID);
    }
    return GetTextDirect(text.GetString().View(), rp);
}

// With the suffix "_tw", "hello" is tried as "hello_tw" first and then as plain "hello".
// LanguageCFGSuffix is not checked here, so a direct call tries the variant even when variants are
// off.
std::string LanguageCFG::GetTextSuffix(std::string_view textID, const Rep* rp) {
    const std::shared_ptr<GameInfoBase>& gameInfo = GameInfoBase::gameInfo;
    if (!gameInfo) return std::string(textID);
    std::string candidate(textID);
    candidate += gameInfo->LanguageSuffix;
    if (CaseKeyExist(candidate)) return GetText(candidate, rp, true);
    return GetText(textID, rp, true);
}

std::string LanguageCFG::GetTextDirect(std::string_view text, const Rep* rp) {
    return StringUtils::GetReplacedStringBracket(text, rp);
}

bool LanguageCFG::CaseKeyExist(std::string_view K) {
    const JsonData table = LanguageTable();
    // The kind is checked first, so a missing table answers false and ContainsKey is asked of an
    // object only.
    return config::internal::IsObject(table) && table.ContainsKey(K);
}

std::string LanguageCFG::AddColorStr(std::string_view text, std::string_view color) {
    // The colour goes in before the text because keys are filled in order. With p1 first, a "[p0]"
    // inside the caller's text would be replaced by the colour.
    return GetText("text_rp_color", Rep::GetRep("p0", color, "p1", text));
}

std::string LanguageCFG::Green0(std::string_view text) {
    return AddColorStr(text, qualityColorValueArr[0]);
}

std::string LanguageCFG::AddIndexColor(std::string_view text, int colorIndex) {
    // The array's operator[] does no range check of its own, and unlike the quality helpers this
    // one rejects an index past the end instead of clamping it.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(fontColorValueArr.size()))
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    return AddColorStr(text, fontColorValueArr[colorIndex]);
}

std::string LanguageCFG::AddQualityColor(std::string_view text, int quality, int style) {
    if (quality < 0) return std::string(text);
    // The equipment list has one extra colour in front, so equipment quality 1 looks like ordinary
    // quality 0. Any style other than 1 takes the ordinary list.
    return AddColorStr(text, style == 1 ? ClampedColor(equipQualityColorValueArr, quality)
                                        : ClampedColor(qualityColorValueArr, quality));
}

std::string LanguageCFG::AddQualityColor1(std::string_view text, int quality) {
    if (quality < 0) return std::string(text);
    return AddColorStr(text, ClampedColor(qualityColorValueArr1, quality));
}

std::string LanguageCFG::GetQualityColor(int quality) {
    if (quality < 0) return std::string();
    return std::string(ClampedColor(qualityColorValueArr, quality));
}

std::string LanguageCFG::GetSpecialSignTxt(const RepVal& id) {
    return GetText("material_sign_txt", Rep::GetRep("id", id));
}

// The suffix is fixed here and not read from the table, so the language variant does not affect
// it.
std::string LanguageCFG::GetDefTeamName(std::string_view genName) {
    return TextFormat::Format("{0}队", genName);
}

std::string LanguageCFG::Lv(const FormatArg& lv) {
    return lv.ToText() + "级";
}

std::string LanguageCFG::DownLine(std::string_view inStr) {
    return TextFormat::Format("<u>{0}</u>", inStr);
}

std::string LanguageCFG::AddSize(std::string_view str, int size) {
    // std::to_string writes a minus but no plus, so the plus is added by hand to keep 0 and
    // positive sizes marked as relative.
    const std::string sizeText = size >= 0 ? "+" + std::to_string(size) : std::to_string(size);
    return TextFormat::Format("<size={1}>{0}</size>", str, sizeText);
}

std::string LanguageCFG::insertBr(std::string_view text, int index) {
    if (index < 0) throw ArgumentOutOfRangeException("startIndex cannot be less than zero.");
    // An index equal to the length also stops here, so a text never gets a break at its very end.
    if (index >= Utf16::Length(text)) return std::string(text);
    return Utf16::Substring(text, 0, index) + "<br>" + Utf16::Substring(text, index);
}

std::string LanguageCFG::EscapeMarkup(std::string_view outside) {
    static constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
    std::string out;
    out.reserve(outside.size());
    // Going byte by byte is enough for UTF-8, since the byte of "<" never occurs inside a
    // multi-byte character.
    for (char c : outside) {
        out += c;
        if (c == '<') out += kZeroWidthSpace;
    }
    return out;
}

void LanguageCFG::ResetForTests() {
    // The lookup's one input from the shell: a test of texts starts without it.
    GameInfoBase::gameInfo.reset();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"LanguageCFG.ResetForTests", [] { LanguageCFG::ResetForTests(); }};
}  // namespace

}  // namespace tez
