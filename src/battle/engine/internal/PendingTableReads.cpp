/*
 * Looks up single values in the GameCFG tables for the battle code. Each read takes a table by
 * name, walks down it with Child and hands the result to a JsonReads call that carries the
 * default. Because Child answers null for a missing step, a broken path runs through to that
 * default. Nothing is cached, so each call walks the table again.
 */
#include "battle/engine/internal/PendingTableReads.h"

#include <algorithm>

#include "battle/engine/internal/JsonKeys.h"
#include "config/GameCFG.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"

namespace tez::battle::internal {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// table[k0][k1]..., or null when a step is missing or not an object.
JsonData Child(const JsonData& node, std::string_view key) {
    if (!HasKey(node, key)) return JsonData(nullptr);
    return node[key];
}

JsonData GenRecord(const std::string& genId) {
    return Child(GameCFG::GetConfig("genCon"), genId);
}

}  // namespace

int PendingTableReads::GenRoleType(const std::string& genId) {
    return JsonReads::IntIfNumber(GenRecord(genId), "roleType", 0);
}

std::string PendingTableReads::GenSkillId(const std::string& genId) {
    return JsonReads::TextIfText(GenRecord(genId), "skillId");
}

std::string PendingTableReads::GenName(const std::string& genId) {
    JsonData record = GenRecord(genId);
    // Only an unknown id is logged. A record that lacks one of the two name parts gives the other
    // part alone, without a log line.
    if (record.IsNull()) {
        Logger::Error("获取武将配置出错：{0}", genId);
        return std::string();
    }
    return JsonReads::TextIfText(record, "xing") + JsonReads::TextIfText(record, "ming");
}

int PendingTableReads::PropEquType(const std::string& propId) {
    return JsonReads::IntIfNumber(Child(GameCFG::GetConfig("propCon"), propId), "equType", 0);
}

JsonData PendingTableReads::EquipExclusiveVal() {
    return Child(Child(GameCFG::GetConfig("equipBag"), "public"), "equipExclusiveVal");
}

int PendingTableReads::SkillTopLv() {
    return JsonReads::IntIfNumber(Child(GameCFG::GetConfig("basic"), "skill"), "skillTopLv", 11);
}

int PendingTableReads::GenTopLv() {
    JsonData list = Child(Child(GameCFG::GetConfig("basic"), "gen"), "gen_up_exp");
    // The level cap is the array's length, so 60 entries mean level 60, and adding an entry raises
    // the cap.
    return (!list.IsNull() && list.IsArray()) ? list.Count() : 0;
}

int PendingTableReads::BasicPublicInt(const std::string& key, int defaultValue) {
    return JsonReads::IntIfNumber(Child(GameCFG::GetConfig("basic"), "public"), key, defaultValue);
}

int PendingTableReads::BasicPublicIndexInt(const std::string& key, int index, int defaultValue) {
    JsonData list = Child(Child(GameCFG::GetConfig("basic"), "public"), key);
    if (list.IsNull() || !list.IsArray() || list.Count() == 0) return defaultValue;
    // A VIP level below the first threshold reads as -1: such an index reads entry 0.
    const int last = list.Count() - 1;
    // With 5 entries, index 7 reads entry 4 and index -1 reads entry 0. The empty check above
    // keeps last at 0 or more, which std::clamp needs for its bounds.
    return JsonReads::IntIfNumber(list[std::clamp(index, 0, last)], defaultValue);
}

}  // namespace tez::battle::internal
