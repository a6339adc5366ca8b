/*
 * Builds the derived record of a general and compares generals for the list orders. RefGenAttr
 * sums the combat values with their bonuses and writes them, with attributes, level, name and
 * quality, into genAtrDic, and CompareGenAtr reads them back through Record, which fills a missing
 * entry. The other comparers ask the roster, work and equipment readers directly. A comparer tries
 * its own keys first and, except between two team members, falls through to CompareTieBreak, which
 * ends on the id so that two different generals do not tie.
 */
#include "generals/roster/base/GenListData.h"

#include "config/tables/EquipCFG.h"
#include "config/tables/GenCFG.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"
#include "equipment/base/REquips.h"
#include "equipment/base/RWorkEquips.h"
#include "generals/roster/base/RGenTroopMap.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RWorkGens.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Higher first: negative when a goes first.
int HigherFirst(double a, double b) {
    // Gives 0 when neither value is greater. The integer keys passed in convert to double exactly,
    // so no two different levels or qualities become equal.
    return a > b ? -1 : (a < b ? 1 : 0);
}

// A column's own key: atrType 0 higher first, any other lower first.
int ByDirection(double a, double b, int atrType) {
    // For 5 against 3, atrType 0 gives -1 and the 5 goes first; atrType 1 gives 1 and the 3 goes
    // first.
    return atrType == 0 ? HigherFirst(a, b) : -HigherFirst(a, b);
}

// A flag of 1 goes after one that is not.
int FlagLast(bool a, bool b) {
    return a == b ? 0 : (a ? 1 : -1);
}

}  // namespace

// The pointer returned by GetGenData lives until the end of this full expression, so the raw
// pointer taken from it is valid for the whole call.
void GenListData::RefGenAttr(std::string_view genId, bool isTopLv) {
    RefGenAttr(RGenerals::GetGenData(genId, false).get(), isTopLv);
}

// A null general returns before genAtrDic is touched, so no empty record is left behind. isTopLv
// reaches only the GetGenAtt call: the level, attributes, name and quality written below do not
// depend on it.
void GenListData::RefGenAttr(const GenDicCls* genDic, bool isTopLv) {
    if (genDic == nullptr) return;
    const std::string& id = genDic->id;
    float atk0 = 0, atk1 = 0, def0 = 0, def1 = 0;
    RGenerals::GetGenAtt(genDic, atk0, atk1, def0, def1, false, isTopLv, false);
    // These totals start from zero and collect the additions alone, so a reader can show the bonus
    // apart from the full value.
    int addAtk0 = 0, addAtk1 = 0, addDef0 = 0, addDef1 = 0;
    // A vice addition and an equipment value each count truncated in the bonus: 2.7 and 1.6 give 3.
    const auto add = [](float& value, int& bonus, double part) {
        value += static_cast<float>(part);
        bonus += NumberUtils::TruncToInt(part);
    };
    // The two sources name the same four values differently, "addGenAtt0" here and "att0" for
    // equipment. A key that matches none of the four is passed over.
    for (const auto& [key, value] : RGenerals::GetViceAdd(id)) {
        if (key == "addGenAtt0") add(atk0, addAtk0, value);
        if (key == "addGenAtt1") add(atk1, addAtk1, value);
        if (key == "addGenDef0") add(def0, addDef0, value);
        if (key == "addGenDef1") add(def1, addDef1, value);
    }
    for (const auto& [key, value] : RGenerals::GetEquipAdd(id)) {
        if (key == "att0") add(atk0, addAtk0, value);
        if (key == "att1") add(atk1, addAtk1, value);
        if (key == "def0") add(def0, addDef0, value);
        if (key == "def1") add(def1, addDef1, value);
    }
    // The troop map adds to defence only. Its values are already whole numbers, so the sum and the
    // bonus grow by the same amount.
    const int troop0 = RGenTroopMap::GetTroopMapDef0(id);
    const int troop1 = RGenTroopMap::GetTroopMapDef1(id);
    def0 += static_cast<float>(troop0);
    def1 += static_cast<float>(troop1);
    addDef0 += troop0;
    addDef1 += troop1;

    // The first refresh finds a null entry and makes the object; a later one clears that same
    // object and fills it again. Assigning a new object here instead would leave widgets that hold
    // the old one with outdated values.
    JsonData& record = genAtrDic[id];
    if (record.IsNull()) record = JsonData::NewObject();
    record.Clear();
    record.SetDouble("atk0", atk0);
    record.SetDouble("atk1", atk1);
    record.SetDouble("def0", def0);
    record.SetDouble("def1", def1);
    record.SetInt("addAtk0", addAtk0);
    record.SetInt("addAtk1", addAtk1);
    record.SetInt("addDef0", addDef0);
    record.SetInt("addDef1", addDef1);
    record.SetInt("frc", RGenerals::GetGenAttr(id, GeneralAtt::frcLmt));
    record.SetInt("iq", RGenerals::GetGenAttr(id, GeneralAtt::iqLmt));
    record.SetInt("cmd", RGenerals::GetGenAttr(id, GeneralAtt::cmdLmt));
    record.SetInt("pol", RGenerals::GetGenAttr(id, GeneralAtt::polLmt));
    record.SetInt("cha", RGenerals::GetGenAttr(id, GeneralAtt::chaLmt));
    record.SetInt("lv", genDic->lv);
    record.SetString("name", GenCFG::GetGenName(id, 0, 0));
    record.SetInt("qlt", GenCFG::GetQlt(id));
}

// References handed out by Record are invalid after this; the next Record call for a general
// builds its entry again.
void GenListData::Dispose() {
    genAtrDic.clear();
}

// An existing record is returned as it stands, so a column shows the values of the last refresh,
// while CompareTieBreak takes the level from the general itself.
const JsonData& GenListData::Record(const GenDicCls& gen) {
    auto it = genAtrDic.find(gen.id);
    if (it == genAtrDic.end()) {
        // A column asked for a general not refreshed yet reads fresh values, not a missing entry.
        RefGenAttr(&gen, false);
        // The pointer passed above is not null, so the refresh has written an entry under this id
        // and the second lookup finds it.
        it = genAtrDic.find(gen.id);
    }
    return it->second;
}

// The first key that differs decides. Two generals of quality 3 without the affair flag, at levels
// 5 and 7, are settled by level: the one at 7 goes first and the later keys are not read.
int GenListData::CompareTieBreak(const GenDicCls& a, const GenDicCls& b) {
    const std::string& x = a.id;
    const std::string& y = b.id;
    if (int c = HigherFirst(GenCFG::GetQlt(x), GenCFG::GetQlt(y)); c != 0) return c;
    if (int c = FlagLast(GenCFG::GetAffair(x) == 1, GenCFG::GetAffair(y) == 1); c != 0) return c;
    if (int c = HigherFirst(a.lv, b.lv); c != 0) return c;
    // King and doctor count as one flag, so a king against a doctor is a tie here and goes on to
    // awakenings.
    const auto kingOrDoctor = [](const std::string& id) {
        return GenCFG::GetKingSign(id) == 1 || GenCFG::GetDoctor(id) == 1;
    };
    if (int c = FlagLast(kingOrDoctor(x), kingOrDoctor(y)); c != 0) return c;
    if (int c = HigherFirst(a.awake_times, b.awake_times); c != 0) return c;
    if (int c = HigherFirst(a.break_times, b.break_times); c != 0) return c;
    if (int c = HigherFirst(GenCFG::GetCamp(x), GenCFG::GetCamp(y)); c != 0) return c;
    if (int c = HigherFirst(GenCFG::GetAdaptIndex(x), GenCFG::GetAdaptIndex(y)); c != 0) return c;
    if (int c = HigherFirst(GenCFG::GetRoleType(x), GenCFG::GetRoleType(y)); c != 0) return c;
    if (int c = HigherFirst(GenCFG::GetGender(x), GenCFG::GetGender(y)); c != 0) return c;
    // Gives 0 only for the same id. std::sort does not keep the order of equal elements, so this
    // last key is what makes the list order repeatable.
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

int GenListData::CompareGen(const GenDicCls& genA, const GenDicCls& genB) {
    const bool workA = RWorkGens::IsWorkGen(genA.id);
    const bool workB = RWorkGens::IsWorkGen(genB.id);
    if (workA != workB) return workA ? -1 : 1;
    const int teamA = RWorkGens::GetGenIndex(genA.id);
    const int teamB = RWorkGens::GetGenIndex(genB.id);
    // A negative index means the general is in no team. Past this line both are in a team or
    // neither is, so checking teamA alone is enough. Two members of equal weight compare as 0 even
    // with different ids.
    if ((teamA >= 0) != (teamB >= 0)) return teamA >= 0 ? -1 : 1;
    // Team members: the work weight alone decides, lower first.
    if (teamA >= 0) return -HigherFirst(RWorkGens::GetGenWeight(genA.id), RWorkGens::GetGenWeight(genB.id));
    return CompareTieBreak(genA, genB);
}

int GenListData::CompareGenAtr(const GenDicCls& genA, const GenDicCls& genB, std::string_view atrName,
                               int atrType) {
    // The work state is compared before the direction is applied, so working generals lead the
    // quality column under either atrType.
    if (atrName == "qlt") {
        const bool workA = RWorkGens::IsWorkGen(genA.id);
        const bool workB = RWorkGens::IsWorkGen(genB.id);
        if (workA != workB) return workA ? -1 : 1;
    }
    // Holding a while Record(genB) may insert is valid because unordered_map keeps references to
    // its elements through a rehash; a container that moves its elements would break this.
    const JsonData& a = Record(genA);
    const JsonData& b = Record(genB);
    // The name is compared as text. Any other column is read as a number, 0.0 when the key is
    // missing or not numeric, so a column unknown to the record ties everywhere and the tie-break
    // alone orders the list.
    if (atrName == "name") {
        const std::string x = TezJson::JsonReads::TextIfText(a, "name");
        const std::string y = TezJson::JsonReads::TextIfText(b, "name");
        // Byte order; atrType 0 puts the later text first.
        if (x != y) return (atrType == 0) == (x > y) ? -1 : 1;
    } else if (int c = ByDirection(TezJson::JsonReads::DoubleIfNumber(a, atrName, 0.0),
                                   TezJson::JsonReads::DoubleIfNumber(b, atrName, 0.0), atrType);
               c != 0) {
        return c;
    }
    return CompareTieBreak(genA, genB);
}

// Quality outranks level: with atrType 0 a skill of quality 4 at level 2 goes before one of
// quality 1 at level 9. The direction turns both keys, but not the tie-break that follows.
int GenListData::CompareGenSkill(const GenDicCls& genA, const GenDicCls& genB, int skillPos, int atrType) {
    if (int c = ByDirection(RGenerals::GetSkillQuality(&genA, skillPos),
                            RGenerals::GetSkillQuality(&genB, skillPos), atrType);
        c != 0)
        return c;
    if (int c = ByDirection(RGenerals::GetSkillLv(&genA, skillPos), RGenerals::GetSkillLv(&genB, skillPos),
                            atrType);
        c != 0)
        return c;
    return CompareTieBreak(genA, genB);
}

// The count of vices comes first, so with atrType 0 a general with two goes before one with a
// single vice, however good that one is. Combined quality and then combined level are read only on
// a tie.
int GenListData::CompareGenVice(const GenDicCls& genA, const GenDicCls& genB, int atrType) {
    if (int c = ByDirection(RGenerals::GetViceNum(&genA), RGenerals::GetViceNum(&genB), atrType); c != 0)
        return c;
    if (int c =
            ByDirection(RGenerals::GetViceAllQuality(&genA), RGenerals::GetViceAllQuality(&genB), atrType);
        c != 0)
        return c;
    if (int c = ByDirection(RGenerals::GetViceAllLv(&genA), RGenerals::GetViceAllLv(&genB), atrType); c != 0)
        return c;
    return CompareTieBreak(genA, genB);
}

int GenListData::CompareGenEquip(const GenDicCls& genA, const GenDicCls& genB, int pos, int atrType) {
    if (int c = ByDirection(GetGenEquipQltByPos(genA.id, pos), GetGenEquipQltByPos(genB.id, pos), atrType);
        c != 0)
        return c;
    return CompareTieBreak(genA, genB);
}

// The wear lookup yields the key of the player's item, and the item found under it gives the table
// id that the quality is read by. An empty key and a key with no item both end in -1.
int GenListData::GetGenEquipQltByPos(std::string_view genId, int pos) {
    const std::string key = RWorkEquips::GetWorkEquipKeyByPos(genId, pos, true);
    if (key.empty()) return -1;
    const std::shared_ptr<EquipDicCls> equip = REquips::GetEquip(key);
    return equip ? EquipCFG::GetEquipShowQlt(equip->id) : -1;
}

}  // namespace tez
