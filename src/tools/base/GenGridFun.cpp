/*
 * Builds a stage general from configuration tables and writes it as JSON. SetGenBasicInfo and
 * SetGenDiff fill the fields from the general's entry and the difficulty table, SetGenGridSkill
 * settles the four skill slots, and GetJson writes out whatever the fields then hold. The basic
 * info has to be read before the slots are settled, because slot 2 may take defSkillID from it.
 * Missing tables or entries mostly leave the current field values in place.
 */
#include "tools/base/GenGridFun.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/MathUtils.h"
#include "core/json/JsonReads.h"
#include "tools/base/EditStage.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

bool IsObj(const JsonData& v) {
    return v && v.IsObject();
}

// A non-object or a missing key gives null, so lookups can be nested without a check at each
// level.
JsonData Member(const JsonData& obj, std::string_view key) {
    return IsObj(obj) && obj.ContainsKey(key) ? obj[key] : JsonData(nullptr);
}

// Entry d - 1 of a list of numbers in the difficulty table, or the fallback.
float DiffEntry(const JsonData& table, std::string_view key, int d, float fallback) {
    // The difficulty counts from 1, so d = 3 reads index 2.
    const JsonData list = Member(table, key);
    if (!list || !list.IsArray() || d < 1 || d > list.Count()) return fallback;
    return JsonReads::FloatIfNumber(list[d - 1], fallback);
}

JsonData IntArray(std::span<const int> values) {
    JsonData a = JsonData::NewArray();
    for (int v : values) a.Add(JsonData(v));
    return a;
}

}  // namespace

void GenGridFun::SetGenBasicInfo() {
    const JsonData entry = Member(configTable("genCon"), genID);
    if (!IsObj(entry)) return;
    const int adapt = JsonReads::IntIfNumber(entry, "adaptIndex", -1);
    // An index outside the four kinds keeps the previous adaptStr.
    if (adapt >= 0 && adapt < static_cast<int>(adaptStrArr.size())) adaptStr = adaptStrArr[adapt];
    quality = JsonReads::IntIfNumber(entry, "quality", quality);
    camp = JsonReads::IntIfNumber(entry, "camp", camp);
    cmd = JsonReads::FloatIfNumber(entry, "cmdLmt").value_or(cmd);
    frc = JsonReads::FloatIfNumber(entry, "frcLmt").value_or(frc);
    iq = JsonReads::FloatIfNumber(entry, "iqLmt").value_or(iq);
    pol = JsonReads::FloatIfNumber(entry, "polLmt").value_or(pol);
    cha = JsonReads::FloatIfNumber(entry, "chaLmt").value_or(cha);
    // Unlike the fields above, this one has no fallback to its old value.
    defSkillID = JsonReads::TextIfText(entry, "skillId");
}

void GenGridFun::SetGenDiff() {
    const JsonData table = Member(configTable("basic"), diffTableKey);
    const JsonData lifeList = Member(table, "life");
    const int levels = lifeList && lifeList.IsArray() ? lifeList.Count() : 0;
    // std::clamp needs an upper bound no smaller than the lower one, hence the inner max. With no
    // life list d becomes 1, and the clamped value is written back for GetJson.
    const int d = std::clamp(diffCoefficient, 1, std::max(1, levels));
    diffCoefficient = d;
    // The division is on integers: d = 3 gives 15 / 2 = 7, so level 6 and 7 breakthroughs; d = 1
    // gives 1 and 2. From d = 20 on the caps 49 and 50 hold.
    lv = std::min(49, 5 * d / 2 - 1);
    breakTimes = std::min(50, 5 * d / 2);
    if (levels == 0) return;
    life = static_cast<int>(DiffEntry(table, "life", d, static_cast<float>(life)));
    awakeTimes = static_cast<int>(DiffEntry(table, "awakeTimes", d, static_cast<float>(awakeTimes)));
    const int skillLv = static_cast<int>(DiffEntry(table, "skillLv", d, 1));
    // The four slots share one level, whether or not they hold a skill.
    skillLvArr.fill(skillLv);
    const float bonus = DiffEntry(table, "bonus", d, 1);
    // A table bonus of 2 becomes 1.9 for attributes and 2.1 for defence.
    attributeBonus = bonus * 0.95f;
    defenseBonus = bonus * 1.05f;
}

int GenGridFun::Adapt() const {
    const auto bar = adaptStr.find('|');
    if (bar == std::string::npos || bar + 1 >= adaptStr.size()) return 0;
    // Only the one character after the bar counts: "骑|2" gives 2. Anything outside 0 to 3 falls
    // back to 0.
    const int kind = adaptStr[bar + 1] - '0';
    return kind >= 0 && kind < static_cast<int>(adaptStrArr.size()) ? kind : 0;
}

JsonData GenGridFun::GetJson() const {
    JsonData j = JsonData::NewObject();
    j.SetString("id", genID);
    j.SetInt("flag", teamIndex);
    j.SetInt("lv", lv);
    j.SetInt("toward", toward);
    j.SetDouble("attributeBonus", attributeBonus);
    j.SetDouble("defenseBonus", defenseBonus);
    j.SetInt("life", life);
    j.SetInt("lifeBK", 0);
    j.SetInt("maxLife", life);
    j.SetInt("breakTimes", breakTimes);
    j.SetInt("awakeTimes", awakeTimes);
    j.SetInt("aiType", aiType);
    j.SetInt("diffCoefficient", diffCoefficient);
    j.SetInt("moveRound", moveRound);
    // The key is left out altogether when there is no name to show.
    if (!showName.empty()) j.SetString("showName", showName);
    j.SetDouble("cmd", cmd);
    j.SetDouble("frc", frc);
    j.SetDouble("iq", iq);
    j.SetDouble("pol", pol);
    j.SetDouble("cha", cha);
    j.SetInt("camp", camp);
    j.SetInt("adapt", Adapt());
    j.SetJsonData("XY", IntArray(std::array<int, 2>{x, y}));
    JsonData skills = JsonData::NewArray();
    // Empty slots are written as empty strings, so the indexes stay in step with skillLvArr.
    for (const std::string& s : skillIDArr) skills.Add(JsonData(s));
    j.SetJsonData("skillIDArr", skills);
    j.SetJsonData("skillLvArr", IntArray(skillLvArr));
    return j;
}

void EditStage::SetGenGridSkill(GenGridFun& g, int extSkillNum, int /*genType*/) {
    g.skillIDArr[0].clear();
    g.skillIDArr[1].clear();
    if (extSkillNum < 1)
        g.skillIDArr[2].clear();
    else if (g.skillIDArr[2].empty())
        g.skillIDArr[2] = g.defSkillID;
    // Slot 2 is settled before this point because the draw for slot 3 excludes it. With
    // extSkillNum 1 slot 2 is filled and slot 3 stays empty.
    if (extSkillNum < 2) {
        g.skillIDArr[3].clear();
        return;
    }
    if (!g.skillIDArr[3].empty()) return;
    // Active skills that are not basic attacks (uniqueID above 10).
    const JsonData skillObj = Member(GenGridFun::configTable("warChessSkill"), "skillObj");
    std::vector<std::string> pool;
    if (IsObj(skillObj))
        for (const auto& key : skillObj.Keys()) {
            const std::string id(key);
            const JsonData s = skillObj[id];
            // The fallbacks -1 and 0 make an entry without a type or uniqueID fail the test. A
            // uniqueID of 10 is refused, 11 is accepted.
            if (JsonReads::IntIfNumber(s, "type", -1) == 0 && JsonReads::IntIfNumber(s, "uniqueID", 0) > 10 &&
                id != g.skillIDArr[2])
                pool.push_back(id);
        }
    // With no candidate slot 3 stays empty, and the check keeps the index from being drawn for an
    // empty pool.
    if (!pool.empty()) g.skillIDArr[3] = pool[MathUtils::Range(0, static_cast<int>(pool.size()))];
}

}  // namespace tez
