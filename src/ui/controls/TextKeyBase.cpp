/*
 * Turns language keys into finished text and tracks whether a style is due: the SetTextKey
 * overloads all end in the one taking a Rep pointer, which looks the key up and passes the result
 * to SetText.
 */
#include "ui/controls/TextKeyBase.h"

#include "config/LanguageCFG.h"
#include "config/Rep.h"

namespace tez {

void TextKeyBase::SetTextKey(const std::string& key, const Rep* replacements) {
    SetText(LanguageCFG::GetText(key, replacements), false);
}

void TextKeyBase::SetTextKey(const std::string& key, const std::string& rp0, const std::string& rp0Str,
                             const std::string& rp1, const std::string& rp1Str) {
    SetTextKey(key, Rep::GetRep(rp0, rp0Str, rp1, rp1Str));
}

void TextKeyBase::SetTextKey(const std::string& key, const std::string& rp0, const std::string& rp0Str) {
    SetTextKey(key, Rep::GetRep(rp0, rp0Str));
}

void TextKeyBase::SetTextKey(const std::string& key) {
    SetTextKey(key, nullptr);
}

std::string TextKeyBase::ReplaceEscapedBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end, or before any other character, is copied unchanged.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool TextKeyBase::TakeStyleChange() {
    // _refreshTextStyle starts false, so the first call returns true even when the ids and types
    // already match.
    if (nowTextStyleID == textStyleID && nowTextTypeID == textTypeID && _refreshTextStyle) return false;
    nowTextStyleID = textStyleID;
    nowTextTypeID = textTypeID;
    _refreshTextStyle = true;
    return true;
}

}  // namespace tez
