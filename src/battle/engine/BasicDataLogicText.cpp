// Skill and buff texts: briefs, full descriptions with the effect numbers of a level, kind names
// and limits, and help links on buff names. All texts come from the localised texts; the skill
// table entries are read through the cache of InitCFG.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/BuffID.h"
#include "battle/engine/WarBasicCfg.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/AbilityCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/NumberUtils.h"
#include "core/StringUtils.h"
#include "core/Utf16.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

// Builds the texts shown for skills and buffs by filling placeholders in localised templates with
// the numbers of a level. GetSkillIntro leads the way: it joins kind, limits and template, has
// RepSkillIntroEffArr fill the numbers effect by effect, adds the passive part and referenced
// skills, and turns buff names into help links at the end. RepSkillIntro does the single
// replacements, with names such as [lvArr0], where the last number is the position of the effect.
// Levels count from 0 inside and are shown plus one. A placeholder without a usable value stays in
// the text.
constexpr std::string_view kKindKeys[] = {"ActiveSkill_Txt",   "PassiveSkill_Txt", "AdditionalSkill_Txt",
                                          "KingSignSkill_Txt", "DoctorSkill_Txt",  "AffairsSkill_Txt"};
// These numbers are indexes into the key list above, so the two must change together. This one is
// also the upper bound checked by GetSkillTypeName.
constexpr int kAffairsSkill = 5;
constexpr int kDoctorSkill = 4;
constexpr int kActiveSkill = 0;
// The kind given to the effects of a skill that a description refers to.
constexpr int kReferencedSkill = 6;

// Every buff-id constant, in declaration order.
constexpr std::string_view kBuffIDs[] = {
    BuffID::DongChaBuffID,  BuffID::WuDiBuffID,    BuffID::BiLeiBuffID,    BuffID::PingZhangBuffID,
    BuffID::MianSiBuffID,   BuffID::JiJiuBuffID,   BuffID::DaoGeBuffID,    BuffID::GongXinBuffID,
    BuffID::LianJiBuffID,   BuffID::JiFengBuffID,  BuffID::BuDongBuffID,   BuffID::ChiZhiBuffID,
    BuffID::ZhuoShaoBuffID, BuffID::XuanYunBuffID, BuffID::DingShenBuffID, BuffID::EYunBuffID,
    BuffID::LiuXueBuffID,   BuffID::ZDBuffID,      BuffID::PJBuffID,       BuffID::JingLiaoBuffID,
    BuffID::JiQiongBuffID,  BuffID::XRBuffID,      BuffID::CFBuffID,
};

// Every occurrence, left to right; an empty key replaces nothing.
void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    // The shared replacer takes a list of pairs, so a single key is wrapped as a list of one.
    const std::array<std::pair<std::string_view, std::string_view>, 1> pair{{{key, value}}};
    text = StringUtils::GetReplacedString(text, &pair);
}

// Every code listed fits in one UTF-16 unit and none is half of a surrogate pair, so testing unit
// by unit is enough and trimming cannot split a character.
bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// White space trimmed from both ends, Unicode spaces included (the ideographic space of the
// Chinese texts among them).
std::string Trim(std::string_view text) {
    // In UTF-8 the wide spaces take two or three bytes, so the ends are examined as UTF-16 and the
    // rest is converted back.
    const std::u16string units = Utf16::ToUtf16(text);
    std::size_t begin = 0;
    std::size_t end = units.size();
    while (begin < end && IsWhiteSpace(units[begin])) ++begin;
    while (end > begin && IsWhiteSpace(units[end - 1])) --end;
    return Utf16::ToUtf8(std::u16string_view(units).substr(begin, end - begin));
}

std::string Text(std::string_view key) {
    return LanguageCFG::GetText(key);
}

std::string Color(std::string_view color, std::string_view text) {
    std::string s = "<color=#";
    s += color;
    s += '>';
    s += text;
    s += "</color>";
    return s;
}

JsonData SkillEntry(const std::string& skillID) {
    return BasicDataLogic::GetSkillObj(skillID);
}

bool HasSkill(const std::string& skillID) {
    // The table is read only after InitCFG; without a usable table every skill counts as absent.
    BasicDataLogic::InitCFG(false);
    const JsonData& skills = BasicDataLogic::skillCfg;
    return !skills.IsNull() && skills.IsObject() && skills.ContainsKey(skillID);
}

// Gives a null value for a missing node or key, so callers can test the result instead of checking
// the node first.
JsonData Member(const JsonData& node, std::string_view key) {
    if (node.IsNull() || !node.IsObject() || !node.ContainsKey(key)) return JsonData(nullptr);
    return node[key];
}

// The text of a value as a float, as the authored tables give it ("0.3", 0.3, "12").
bool ParseFloat(const JsonData& value, float& out) {
    if (value.IsNull() || value.IsArray() || value.IsObject()) return false;
    const std::string text = Trim(value.ToString());
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars does not accept a leading plus, so it is skipped by hand.
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    const auto [ptr, ec] = std::from_chars(first, last, out);
    // The whole text must be a number: "12a" fails, although 12 may already be in `out`. Callers
    // must not use `out` after false.
    return ec == std::errc() && ptr == last;
}

// Rounded to two decimals (halves to even, on the double as the value scaled by 100), written
// with two decimals, and ".00" dropped: 30 shows as 30, 12.5 as 12.50.
std::string Number(double v) {
    // Rounding also hides the noise of float values, so 0.3 prints as 0.30. An exact half goes to
    // the even side: 0.125 scales to 12.5, rounds to 12 and shows as 0.12. Huge values skip the
    // scaling, having no decimals left to round.
    if (std::abs(v) < 1e16) v = NumberUtils::RoundHalfToEven(v * 100.0) / 100.0;
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    // A value whose digits do not fit the buffer is shown as "0".
    std::string text = ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
    ReplaceAll(text, ".00", "");
    return text;
}

// The prefix "lv", the word "PArr" and index 0 give [lvPArr0]. The closing bracket keeps index 1
// from matching inside index 10.
std::string Placeholder(std::string_view repStr, std::string_view word, int index) {
    std::string s = "[";
    s += repStr;
    s += word;
    s += std::to_string(index);
    s += ']';
    return s;
}

}  // namespace

std::string BasicDataLogic::GetSkillTypeName(int skillType, bool _needRepBuffStr) {
    // A kind outside the key list, such as the one for referenced skills, has no name and gives an
    // empty text.
    if (skillType < 0 || skillType > kAffairsSkill) return std::string();
    std::string key(kKindKeys[skillType]);
    // The short name is a separate text, found under the same key with "_min" added.
    if (!_needRepBuffStr) key += "_min";
    return Text(key);
}

std::string BasicDataLogic::GetSkillTypeAndLimitStr(const JsonData& skillData, int& skillType,
                                                    std::string_view _suffix, bool _needLimit,
                                                    bool _needRepBuffStr) {
    const int soldierType = skillData["soldierType"].ToInt();
    const int camp = skillData["camp"].ToInt();
    const int role = skillData["role"].ToInt();
    // Handed back to the caller, which needs the kind to choose how effect values are read.
    skillType = WarChessSkillCFG::SkillType(skillData);

    // Built back to front: role, camp, soldier type.
    std::string limits;
    auto limitText = [&](std::string_view word, int value) {
        // Keys are put together from word, value and suffix: camp 3 with the suffix "mini" looks
        // up "exCamp3mini". Each part ends with a separator, and the last one is cut off below.
        return Text(std::string(word) + std::to_string(value) + std::string(_suffix)) + "、";
    };
    // 15 for soldier type or camp and -1 for role mean there is no limit, so no text is added.
    if (soldierType != 15) limits = limitText("exSoldierType", soldierType);
    if (camp != 15) limits = limitText("exCamp", camp) + limits;
    if (role != -1) limits = limitText("exRole", role) + limits;
    // The separator takes several bytes in UTF-8, so it is removed as one UTF-16 unit; dropping a
    // single byte would leave a broken character.
    if (!limits.empty()) limits = Utf16::Substring(limits, 0, Utf16::Length(limits) - 1);

    std::string name = GetSkillTypeName(skillType, _needRepBuffStr);
    if (!_needLimit || limits.empty()) return name;
    return name + "(" + Trim(limits) + ")";
}

// The kind is needed by the call but not returned here.
std::string BasicDataLogic::GetSkillTypeStr(const std::string& _skillId, bool _needLimit,
                                            bool _needRepBuffStr) {
    int skillType = 0;
    return GetSkillTypeAndLimitStr(SkillEntry(_skillId), skillType, "mini", _needLimit, _needRepBuffStr);
}

std::string BasicDataLogic::GetSkillBrief(const std::string& _skillID, bool _needName, bool _needLimit,
                                          std::string_view _numColor, bool _needRepBuffStr, bool _underline) {
    const std::string numColor(_numColor.empty() ? WarBasicCfg::skillNumDefColor : _numColor);
    const JsonData entry = SkillEntry(_skillID);
    int skillType = 0;
    std::string s = GetSkillTypeAndLimitStr(entry, skillType, "mini", _needLimit, _needRepBuffStr) +
                    JsonObjectUtils::GetString(entry, "brief", "");
    if (_needName) s = WarChessSkillCFG::SkillName(entry) + s;
    if (BattleServices::isBanhao()) {
        // Every line ends with one full stop.
        ReplaceAll(s, "\n", "。\n");
        // Line ends get a stop whether or not they had one, and the doubled stops are then merged:
        // "A。\nB" becomes "A。。\nB。" and ends as "A。\nB。".
        s += "。";
        ReplaceAll(s, "。。", "。");
    }
    // Underlines are stripped before the buff links are made, because RepBuffStr adds underlines
    // of its own that have to stay.
    if (!_underline) {
        ReplaceAll(s, "<u>", "");
        ReplaceAll(s, "</u>", "");
    }
    return _needRepBuffStr ? RepBuffStr(s, numColor) : s;
}

std::string BasicDataLogic::RepBuffStr(const std::string& _intro, std::string_view _buffColor) {
    // A help link around the shown text, in the buff colour and underlined.
    auto link = [&_buffColor](std::string_view helpKey, const std::string& shown) {
        std::string s = "<link=ShowHelp&";
        s += helpKey;
        s += "><color=#";
        s += _buffColor;
        s += "><u>" + shown + "</u></color></link>";
        return s;
    };
    std::string s = _intro;
    for (std::string_view buffID : kBuffIDs) {
        const JsonData entry = SkillEntry(std::string(buffID));
        // The name comes from the skill table, so a changed buff name is still found as long as
        // the texts use the same one. Requiring the brackets keeps ordinary uses of the word from
        // becoming links.
        const std::string bracketed = "【" + WarChessSkillCFG::SkillName(entry) + "】";
        ReplaceAll(s, bracketed, link(buffID, bracketed));
    }
    // These words are matched without brackets, so every occurrence becomes a link. The "_spKey"
    // ending tells their help keys from buff ids.
    for (std::string_view key : spRepKey) {
        const std::string word = Text(key);
        ReplaceAll(s, word, link(std::string(key) + "_spKey", word));
    }
    return s;
}

std::string BasicDataLogic::GetSkillIntro(const std::string& _skillID, int _lv, int _showNextLv,
                                          bool _needName, std::string_view _txtColor,
                                          std::string_view _numColor, bool _needLimit,
                                          std::string_view _numNextColor, std::string_view _suffix) {
    const std::string numColor(_numColor.empty() ? WarBasicCfg::skillNumDefColor : _numColor);
    const std::string numNextColor(_numNextColor.empty() ? WarBasicCfg::skillNumNextColor : _numNextColor);
    const std::string introKey = _skillID + "_intro";
    std::string templateText = Text(introKey);
    // A text equal to its own key means there is no entry for it, and the skill then has no
    // description at all.
    if (templateText == introKey) return std::string();

    const int topLv = WarChessSkillCFG::GetSkillTopLv();
    const JsonData entry = SkillEntry(_skillID);
    int skillType = 0;
    const std::string kindAndLimits = GetSkillTypeAndLimitStr(entry, skillType, _suffix, _needLimit, true);
    const JsonData effArr = Member(entry, "effArr");
    if (skillType == kDoctorSkill && !effArr.IsNull() && effArr.Count() > 0) {
        // For this kind the dependency text of the first effect goes in front of the template. It
        // is added before the filling, so placeholders in it are filled too.
        templateText = AbilityCFG::GetBuildDependStr(effArr[0]["runListEffect"].ToText()) + templateText;
    }
    std::string s = kindAndLimits + templateText;
    if (_needName) {
        s = WarChessSkillCFG::SkillName(entry) +
            LanguageCFG::GetText("SkillLv_Txt", Rep::GetRep("lv", _lv + 1)) + s;
    }
    // At the top level there is no next value, so the request is dropped, here as well as for the
    // passive part and the references. Otherwise 1 shows the next level behind an arrow, and 2
    // makes the lvAdd placeholders use the top level.
    const int next = _lv < topLv ? _showNextLv : 0;
    s = RepSkillIntroEffArr(s, effArr, skillType, _lv, next, "", numColor, numNextColor);

    // An active skill may have a passive partner under the same id plus "_PS". It is described by
    // a recursive call at the same level, without its name and in the default colours, and is left
    // out when the table has no such skill.
    const std::string passiveID = _skillID + "_PS";
    if (skillType == kActiveSkill && HasSkill(passiveID)) {
        s += "\n" + GetSkillIntro(passiveID, _lv, next, false, "", "", true, "", "");
    }

    // References to other skills' effects: "[@" + id + "." ... "]". A pass that changes nothing
    // ends the scan (a reference the skill cannot fill would otherwise be found for ever).
    for (;;) {
        const std::size_t at = s.find("[@");
        if (at == std::string::npos) break;
        const std::size_t dot = s.find('.', at + 2);
        if (dot == std::string::npos || s.find(']', dot + 1) == std::string::npos) break;
        // The offsets step over the two characters "[@": in "[@S12.lvArr0]" the dot is at 5, so
        // three characters from position 2 give "S12".
        const std::string refID = s.substr(at + 2, dot - at - 2);
        if (!HasSkill(refID)) {
            // The id is text of the server's tables, shown as typed, never read as markup.
            BattleServices::addFlyUpText("无法找到ID为[" + LanguageCFG::EscapeMarkup(refID) +
                                         "]的技能，请检查配置！");
            break;
        }
        // The prefix makes the filler look for names such as [@S12.lvArr0], so one pass fills the
        // references to that skill and leaves those to other skills for later rounds.
        std::string filled = RepSkillIntroEffArr(s, Member(skillCfg[refID], "effArr"), kReferencedSkill, _lv,
                                                 next, "@" + refID + ".", numColor, numNextColor);
        if (filled == s) break;
        s = std::move(filled);
    }

    const std::string txtColor(_txtColor.empty() ? WarBasicCfg::skillTxtDefColor : _txtColor);
    // Links are made last, so buff names that came in with the passive part or with a filled
    // reference get them as well.
    return Color(txtColor, RepBuffStr(s, numColor));
}

// Handles the effects in order, with the position in the array as the placeholder index.
// Reordering a skill's effects therefore changes which number a template shows.
std::string BasicDataLogic::RepSkillIntroEffArr(const std::string& intro, const JsonData& effArr,
                                                int skillType, int _lv, int _showNextLv,
                                                std::string_view _repPre, std::string_view _numColor,
                                                std::string_view _numNextColor) {
    std::string s = intro;
    if (effArr.IsNull() || effArr.Count() == 0) return s;
    InitCFG(false);
    const int topLv = WarChessSkillCFG::GetSkillTopLv();
    const std::string pre(_repPre);
    const std::string P = "[" + pre;
    for (int J = 0; J < effArr.Count(); ++J) {
        const JsonData element = effArr[J];
        const std::string id = element["runListEffect"].ToText();
        JsonData lvArr(nullptr);
        JsonData hitRates(nullptr);
        int start = 0;
        // Skills of this kind take their level values from the ability table and have no hit rates
        // here; the others read both from the effect table. An unknown effect id leaves both null,
        // and its placeholders stay.
        if (skillType == kAffairsSkill) {
            lvArr = AbilityCFG::GetAbilityLvArr(id);
        } else if (!effectCfg.IsNull() && effectCfg.IsObject() && effectCfg.ContainsKey(id)) {
            const JsonData effect = effectCfg[id];
            lvArr = Member(effect, "lvArr");
            hitRates = Member(effect, "hitRate");
            const int effType = JsonObjectUtils::GetInt(effect, "effType", 0);
            if (effType == 1 ||
                (effType == 2 && JsonObjectUtils::GetString(effect, "key", "") == "addShareLifeID"))
                start = 1;
        }

        const std::string j = std::to_string(J);
        // Marks are added while the placeholders still stand, since after the filling there would
        // be nothing left to find. With 10 now and 15 next, [lvArr0] first becomes
        // [lvArr0]→[lvAddArr0] and ends as 10→15, each number in its own colour.
        if (_showNextLv == 1) {
            auto arrow = [&](std::string_view word, std::string_view addWord, std::string_view percent) {
                const std::string key = P + std::string(word) + j + "]";
                std::string marked = key + Color(_numColor, percent);
                marked +=
                    Color(_numNextColor, "→" + P + std::string(addWord) + j + "]" + std::string(percent));
                ReplaceAll(s, key, marked);
            };
            arrow("lvArr", "lvAddArr", "");
            arrow("lvPArr", "lvAddPArr", "%");
            arrow("lvHitRatePArr", "lvAddHitRatePArr", "%");
        } else {
            // Without the arrow only the percent sign has to be added, and the plain [lvArr] form
            // needs no change.
            for (std::string_view word : {"lvPArr", "lvHitRatePArr"}) {
                const std::string key = P + std::string(word) + j + "]";
                ReplaceAll(s, key, Color(_numColor, key + "%"));
            }
        }

        // The shifted level reads lvArr, and `start` is passed along so that the hit rate can undo
        // the shift. With level 2 and start 1, lvArr[3] goes with hitRate[2].
        s = RepSkillIntro(s, _lv + start, lvArr, hitRates, J, pre + "lv", _numColor, skillType, start);
        const int nextLv = _showNextLv == 2 ? topLv : _lv + 1;
        s = RepSkillIntro(s, start + nextLv, lvArr, hitRates, J, pre + "lvAdd", _numNextColor, skillType,
                          start);

        if (element.IsObject() && element.ContainsKey("effective")) {
            // Conditional effects number their values by case and by effect: case 1 of effect 0
            // fills [rule1Arr0]. There are no hit rates here, and the level is not shifted.
            const JsonData cases = effectiveCfg[element["effective"].ToText()]["caseArr"];
            for (int I = 0; I < cases.Count(); ++I) {
                const JsonData par1 = Member(cases[I], "par1");
                const std::string i = std::to_string(I);
                s = RepSkillIntro(s, _lv, par1, JsonData(nullptr), J, pre + "rule" + i, _numColor, skillType,
                                  0);
                s = RepSkillIntro(s, _lv, par1, JsonData(nullptr), J, pre + "ruleAdd" + i, _numColor,
                                  skillType, 0);
            }
        }
    }
    return s;
}

std::string BasicDataLogic::RepSkillIntro(const std::string& _intro, int _lv, const JsonData& _lvArr,
                                          const JsonData& _hitRateArr, int _index, std::string_view _repStr,
                                          std::string_view _numColor, int _skillType, int _lvArrStartIndex) {
    std::string s = _intro;
    if (_lvArr.IsNull() || !_lvArr.IsArray() || _lvArr.Count() == 0) return s;
    float value = 0;
    // A level past the end uses the last entry: with three values, level 5 reads index 2. Negative
    // levels are not caught, so callers must pass 0 or more.
    if (!ParseFloat(_lvArr[std::min(_lv, _lvArr.Count() - 1)], value)) return s;
    // The sign is dropped, so a reduction of -0.3 shows as 0.30 or 30%; the wording of the
    // template has to say which way it goes.
    const float v = std::abs(value);
    // Values of this kind are already percentages, while the others are fractions and are
    // multiplied by 100.
    const float percent = _skillType == kAffairsSkill ? v : v * 100.0f;
    ReplaceAll(s, Placeholder(_repStr, "Arr", _index), Color(_numColor, Number(v)));
    ReplaceAll(s, Placeholder(_repStr, "PArr", _index), Color(_numColor, Number(percent)));

    if (!_hitRateArr.IsNull() && _hitRateArr.IsArray() && _hitRateArr.Count() > 0) {
        float hit = 0;
        // The reset to 0 matters because a failed parse may have written part of a number into
        // `hit`.
        if (!ParseFloat(_hitRateArr[std::min(_lv - _lvArrStartIndex, _hitRateArr.Count() - 1)], hit)) hit = 0;
        ReplaceAll(s, Placeholder(_repStr, "HitRatePArr", _index), Color(_numColor, Number(hit * 100.0f)));
    }
    return s;
}

// Accepts either a name or an id and always leaves _name matching the result: kept when it was a
// name, replaced when it was an id, and emptied when nothing is found.
std::string BasicDataLogic::GetGenIDAndName(std::string& _name) {
    if (_name.empty()) return std::string();
    // Names are tried first, so a text that is both a name and an id is taken as the name.
    const std::string byName = GenCFG::GetGenIDByName(_name);
    if (!byName.empty()) return byName;
    if (const auto record = GenCFG::GetGenCFG(_name)) {
        // The id has to be copied before _name is overwritten, since it exists only in that
        // argument.
        std::string id = _name;
        _name = record->xing + record->ming;
        return id;
    }
    _name.clear();
    return std::string();
}

}  // namespace tez
