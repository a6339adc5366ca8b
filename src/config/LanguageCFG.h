// Localised texts by key from the table "language", with "[key]" placeholders filled from a
// Rep, and the markup wrappers of the rich-text renderer (colours, sizes, underline, breaks).
// A key without a text yields the key itself. The wrappers place their text as it is: texts
// from outside (player, team and show names from the server) go through EscapeMarkup first,
// so they cannot open tags or links. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "config/Rep.h"
#include "core/TextFormat.h"

namespace tez {

class LanguageCFG {
  public:
    static constexpr std::string_view LANGUAGE_CFG = "language";

    // Hex colours without "#".
    static constexpr std::array<std::string_view, 3> fontColorValueArr = {"e57f7b", "ff3c3c", "e6bd09"};
    static constexpr std::array<std::string_view, 6> equipQualityColorValueArr = {
        "FFFFFF", "35d50a", "4989ff", "e63dff", "ffd02e", "ff3d2e"};
    static constexpr std::array<std::string_view, 5> qualityColorValueArr = {"35d50a", "4989ff", "e63dff",
                                                                             "ffd02e", "ff3d2e"};
    static constexpr std::array<std::string_view, 5> qualityColorValueArr1 = {"369319", "2c62b3", "9b279c",
                                                                              "b9710f", "c1331b"};

    // The text of the key with its placeholders filled from rp (none: no filling). Callers pass
    // Suffix false; with variants asked for (GameInfoBase.gameInfo's LanguageCFGSuffix), the key +
    // LanguageSuffix is used when it has a text. Until the shell has made its game information,
    // every key is returned unchanged.
    static std::string GetText(std::string_view textID, const Rep* rp = nullptr, bool Suffix = false);
    static std::string GetTextSuffix(std::string_view textID, const Rep* rp);
    // Fills the placeholders of text from rp, key by key in rp's order; a value put in for one key
    // is filled in turn by the keys after it. No table lookup.
    static std::string GetTextDirect(std::string_view text, const Rep* rp);
    // The "language" table exists and has K.
    static bool CaseKeyExist(std::string_view K);

    // ---- markup (results are for the rich-text renderer)
    // The text "text_rp_color" with [p0] = color and [p1] = text.
    static std::string AddColorStr(std::string_view text, std::string_view color);
    static std::string Green0(std::string_view text);
    // colorIndex 0, 1 or 2; others throw ArgumentOutOfRangeException.
    static std::string AddIndexColor(std::string_view text, int colorIndex);
    // Quality below 0: the text unchanged; past the end of the list: its last colour. Style 1
    // uses the equipment list.
    static std::string AddQualityColor(std::string_view text, int quality, int style);
    static std::string AddQualityColor1(std::string_view text, int quality);
    // The colour without markup; "" below 0.
    static std::string GetQualityColor(int quality);
    static std::string GetSpecialSignTxt(const RepVal& id);
    static std::string GetDefTeamName(std::string_view genName);
    static std::string Lv(const FormatArg& lv);
    static std::string DownLine(std::string_view inStr);
    // Relative size: "+0", "+3", "-2".
    static std::string AddSize(std::string_view str, int size);
    // "<br>" after the first index UTF-16 units; the text unchanged when index is at or past its
    // length. A negative index throws ArgumentOutOfRangeException.
    static std::string insertBr(std::string_view text, int index);

    // An outside text made safe to place into rich text: every "<" is followed by a zero-width
    // space, so the renderer reads no tag or link in it and shows the text as typed.
    static std::string EscapeMarkup(std::string_view outside);

    static void ResetForTests();
};

}  // namespace tez
