// RGenerals: the combat values, with equipment, troop maps, vices and wives.
#include <string>

#include "config/tables/BasicCFG.h"
#include "config/tables/EquipCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/OfficialCFG.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"
#include "equipment/base/REquips.h"
#include "equipment/base/RWorkEquips.h"
#include "generals/roster/base/GenListData.h"
#include "generals/roster/base/RGenTroopMap.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RosterTables.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// Keeps the keys in the order they were first added. A new key is appended even when its value is
// 0, so a vice without attack still leaves an "addGenAtt0" entry.
void AddTo(RGenerals::ViceAddMap& map, std::string_view key, double value) {
    for (auto& [k, v] : map) {
        if (k == key) {
            v += value;
            return;
        }
    }
    map.emplace_back(std::string(key), value);
}

// The ids of the vice list by position; "" past its end.
std::string IdAt(const JsonData& vices, int i) {
    return i >= 0 && i < vices.Count() ? JsonReads::TextIfText(vices[i]) : std::string();
}

}  // namespace

// True sends the wife's def1, false her def0. With wife 0, position 4 gives def0 and position 5
// gives def1; any other value of wife swaps the two, so 2 acts like 1.
bool RGenerals::addType(int pos, int wife) {
    return (pos == 4) != (wife == 0);
}

void RGenerals::GetGenAtt(const GenDicCls* genDic, float& atk0, float& atk1, float& def0, float& def1,
                          bool containEquip, bool isTopLv, bool containTroopMap) {
    if (genDic == nullptr) {
        atk0 = atk1 = def0 = def1 = 0;
        return;
    }
    // The top-level view replaces level and breakthroughs together; equipment and troop maps still
    // follow their own switches.
    const int lv = isTopLv ? GetGenTopLv() : genDic->lv;
    const int breakTimes = isTopLv ? GetGenTopBreakLv(genDic->id) : genDic->break_times;
    GetGenAtt(genDic->id, breakTimes, lv, atk0, atk1, def0, def1, containEquip, containTroopMap);
}

void RGenerals::GetGenAtt(std::string_view genId, int breakTimes, int lv, float& atk0, float& atk1,
                          float& def0, float& def1, bool containEquip, bool containTroopMap) {
    const auto frc = static_cast<float>(GetGenAttr(genId, GeneralAtt::frcLmt));
    const auto iq = static_cast<float>(GetGenAttr(genId, GeneralAtt::iqLmt));
    const auto cmd = static_cast<float>(GetGenAttr(genId, GeneralAtt::cmdLmt));
    // The formula has to run first, because the equipment and troop map values below are added on
    // top of its results.
    caseAttDefVal(frc, iq, cmd, breakTimes, 1, 1, lv, atk0, atk1, def0, def1);
    if (containEquip) {
        const auto equip = GetEquipAdd(genId);
        const auto add = [&equip](const char* key, float& value) {
            // A key that the equipment does not give leaves the value as it was; other keys in the
            // sum are ignored here.
            if (const auto it = equip.find(key); it != equip.end()) value += static_cast<float>(it->second);
        };
        add("att0", atk0);
        add("att1", atk1);
        add("def0", def0);
        add("def1", def1);
    }
    // Troop maps raise the two defences only.
    if (containTroopMap) {
        def0 += static_cast<float>(RGenTroopMap::GetTroopMapDef0(genId));
        def1 += static_cast<float>(RGenTroopMap::GetTroopMapDef1(genId));
    }
}

std::map<std::string, double, std::less<>> RGenerals::GetEquipAdd(std::string_view genId) {
    std::map<std::string, double, std::less<>> sum;
    // The wear cache rebuilt, then read: the slots of the general without a walk each.
    RWorkEquips::RefGenToEquip();
    for (int pos = 0; pos < RWorkEquips::GEN_MAX_EQUIP_POS; ++pos) {
        const std::string key = RWorkEquips::GetWorkEquipKeyByPos(genId, pos, true);
        // An empty key means nothing is worn at this position; a key without an item record is
        // skipped in the same way.
        const std::shared_ptr<EquipDicCls> equip = key.empty() ? nullptr : REquips::GetEquip(key);
        if (!equip) continue;
        // This key is the name of a value, such as "att0", and hides the slot key above. Two items
        // giving "att0" 500 each therefore sum to 1000. Only the final figure is added; base and
        // bonus are left out.
        for (const auto& [key, final, base, bonus] :
             EquipCFG::GetEquipValDict(equip->id, IsZhuanshu(genId, equip.get()), equip->val0, equip->val1,
                                       equip->val2, equip->val3))
            sum[key] += final;
    }
    return sum;
}

// An item without a genId belongs to nobody, so the empty check stops it from matching an empty
// general id.
bool RGenerals::IsZhuanshu(std::string_view genId, const EquipDicCls* equipDic) {
    return equipDic != nullptr && !equipDic->genId.empty() && equipDic->genId == genId;
}

const RGenerals::ViceAddMap& RGenerals::GetViceAdd(std::string_view genId) {
    return GetViceAdd(GetGenData(genId, false).get());
}

const RGenerals::ViceAddMap& RGenerals::GetViceAdd(const GenDicCls* genDic) {
    // The result is a reference to a map shared by all calls, and each call clears and refills it.
    // Copy the values before asking for another general.
    viceAddMap.clear();
    if (genDic == nullptr) return viceAddMap;
    const JsonData vices = GetViceList(genDic);
    if (vices.Count() == 0) return viceAddMap;
    // The office governs the vices only; without one the code goes straight on to the wives.
    if (!genDic->officialId.empty()) {
        const JsonData row = OfficialCFG::GetViceAddtion(genDic->officialId);
        const JsonData additions =
            !row.IsNull() && row.IsObject() && row.ContainsKey("addition") ? row["addition"] : JsonData();
        const JsonData opened =
            !row.IsNull() && row.IsObject() && row.ContainsKey("vice") ? row["vice"] : JsonData();
        const JsonData shares = OfficialCFG::GetViceJson();
        const double campAdd = BasicCFG::GetCfgJsonInt("gen", "viceCampAdd", 1);
        const int camp = GenCFG::GetCamp(genDic->id);
        // The length of the office's "addition" list bounds the loop. A shorter vice list does no
        // harm, as IdAt returns "" past its end.
        for (int i = 0; !additions.IsNull() && additions.IsArray() && i < additions.Count(); ++i) {
            const std::string viceId = IdAt(vices, i);
            // The office opens each position separately: with "vice" [1,0,0,0] only position 0
            // passes anything on.
            if (viceId.empty() || roster::NumberAt(opened, i) < 1) continue;
            const std::shared_ptr<GenDicCls> vice = GetGenData(viceId, false);
            if (!vice) continue;
            float atk0 = 0, atk1 = 0, def0 = 0, def1 = 0;
            // The vice counts at its current level with its equipment and troop maps. GetGenAtt
            // takes in no vice additions, so the vice's own vices are not passed up the chain.
            GetGenAtt(viceId, vice->break_times, vice->lv, atk0, atk1, def0, def1, true, true);
            const double p = roster::NumberAt(additions, i);
            const double v = roster::NumberAt(shares, i);
            // Both figures are percentages: a share of 40 and an addition of 30 give 0.4 x 30 /
            // 100 = 0.12.
            const double fa = (v / 100) * p / 100;
            // A shared camp raises the share for defence only. With viceCampAdd 5, the same 40 and
            // 30 give 30 x 0.45 / 100 = 0.135, so a def0 of 200 passes on 27 instead of 24.
            const double fd =
                GenCFG::GetCamp(viceId) == camp ? p * ((v + campAdd) / 100) / 100 : p * (v / 100) / 100;
            AddTo(viceAddMap, "addGenAtt0", fa * static_cast<double>(atk0));
            AddTo(viceAddMap, "addGenAtt1", fa * static_cast<double>(atk1));
            AddTo(viceAddMap, "addGenDef0", fd * static_cast<double>(def0));
            AddTo(viceAddMap, "addGenDef1", fd * static_cast<double>(def1));
        }
    }
    // Wives, with or without an office; they give no attack.
    const JsonData wifeAdd = BasicCFG::GetCfgJson("gen", "wifeAdd");
    // A percentage, 12 when the setting is not a number. At 10, a def1 of 300 gives 30.
    const double w = (JsonReads::IsNumber(wifeAdd) ? wifeAdd.ToDouble() : 12.0) / 100;
    for (const int pos : {4, 5}) {
        const std::string wifeId = IdAt(vices, pos);
        if (wifeId.empty()) continue;
        float atk0 = 0, atk1 = 0, def0 = 0, def1 = 0;
        // A wife counts at her current level with equipment and troop maps. An id without a record
        // yields four zeros, which still leave an entry of 0 in the map.
        GetGenAtt(GetGenData(wifeId, false).get(), atk0, atk1, def0, def1, true, false, true);
        if (addType(pos, genDic->wife))
            AddTo(viceAddMap, "addGenDef1", w * static_cast<double>(def1));
        else
            AddTo(viceAddMap, "addGenDef0", w * static_cast<double>(def0));
    }
    return viceAddMap;
}

// Works out what one general would pass on at a position, without needing it to be in the vice
// list. The map is returned by value, so the shared viceAddMap is untouched.
std::map<std::string, double, std::less<>> RGenerals::GetViceAdd(std::string_view genId,
                                                                 std::string_view viceGenId, int vicePos,
                                                                 bool isTopLv) {
    // The refresh must come before the look-up, which reads the record from genAtrDic.
    GenListData::RefGenAttr(viceGenId, isTopLv);
    const auto it = GenListData::genAtrDic.find(std::string(viceGenId));
    // With no record, an empty object stands in and all four values read as 0.
    const JsonData record = it != GenListData::genAtrDic.end() ? it->second : JsonData::NewObject();
    const auto value = [&record](const char* key) { return JsonReads::DoubleIfNumber(record, key, 0.0); };
    std::map<std::string, double, std::less<>> preview{
        {"atk0", value("atk0")}, {"atk1", value("atk1")}, {"def0", value("def0")}, {"def1", value("def1")}};
    // Without an office (the vice pane asks for every filled slot, also once it is gone) P is 0.
    double p = 0, v = 0;
    const std::shared_ptr<GenDicCls> main = GetGenData(genId, false);
    if (main && !main->officialId.empty()) {
        const JsonData row = OfficialCFG::GetViceAddtion(main->officialId);
        if (!row.IsNull() && row.IsObject() && row.ContainsKey("addition"))
            p = roster::NumberAt(row["addition"], vicePos);
        v = roster::NumberAt(OfficialCFG::GetViceJson(), vicePos);
    }
    const double campAdd = BasicCFG::GetCfgJsonInt("gen", "viceCampAdd", 1);
    // These factors repeat the arithmetic of the GetViceAdd that fills viceAddMap; change both
    // together, or the preview will differ from what is really added.
    const double fa = (v / 100) * p / 100;
    const double fd = main && GenCFG::GetCamp(viceGenId) == GenCFG::GetCamp(genId)
                          ? p * ((v + campAdd) / 100) / 100
                          : p * (v / 100) / 100;
    preview["addGenAtt0"] = preview["atk0"] * fa;
    preview["addGenAtt1"] = preview["atk1"] * fa;
    preview["addGenDef0"] = preview["def0"] * fd;
    preview["addGenDef1"] = preview["def1"] * fd;
    return preview;
}

float RGenerals::GetDoctorRatio(const GenDicCls* genDic) {
    if (genDic == nullptr) return 0;
    GenListData::RefGenAttr(genDic, false);
    // The reference points into the shared genAtrDic, and the lambda below reads through it, so
    // the entry must stay in place until the ratio is returned.
    const JsonData& record = GenListData::genAtrDic[genDic->id];
    const auto whole = [&record](const char* key) {
        // Each value is cut to a whole number before the ratio is taken, so fractions do not
        // affect it.
        return static_cast<float>(NumberUtils::TruncToInt(JsonReads::DoubleIfNumber(record, key, 0.0)));
    };
    return doctorRatio(whole("atk0"), whole("atk1"), whole("def0"), whole("def1"));
}

int RGenerals::GetViceNum(std::string_view genId) {
    return GetViceNum(GetGenData(genId, false).get());
}

// Wives at positions 4 and 5 count too: ["same","","other","","w",""] gives 3.
int RGenerals::GetViceNum(const GenDicCls* genDic) {
    const JsonData vices = GetViceList(genDic);
    int n = 0;
    for (int i = 0; i < vices.Count(); ++i) n += IdAt(vices, i).empty() ? 0 : 1;
    return n;
}

int RGenerals::GetViceAllQuality(std::string_view genId) {
    return GetViceAllQuality(GetGenData(genId, false).get());
}

int RGenerals::GetViceAllQuality(const GenDicCls* genDic) {
    const JsonData vices = GetViceList(genDic);
    int sum = 0;
    for (int i = 0; i < vices.Count(); ++i)
        if (const std::string id = IdAt(vices, i); !id.empty()) sum += GenCFG::GetQlt(id);
    return sum;
}

int RGenerals::GetViceAllLv(const GenDicCls* genDic) {
    const JsonData vices = GetViceList(genDic);
    int sum = 0;
    for (int i = 0; i < vices.Count(); ++i)
        if (const std::string id = IdAt(vices, i); !id.empty()) sum += GetGenLv(id);
    return sum;
}

}  // namespace tez
