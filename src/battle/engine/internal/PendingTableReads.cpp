#include "battle/engine/internal/PendingTableReads.h"

#include <algorithm>

#include "battle/engine/internal/JsonKeys.h"
#include "config/GameCFG.h"
#include "core/Logger.h"

namespace tez::battle::internal {

using TezJson::JsonData;

namespace {

// table[k0][k1]..., or null when a step is missing or not an object.
JsonData Child(const JsonData& node, std::string_view key) {
    if (!HasKey(node, key)) return JsonData(nullptr);
    return node[key];
}

bool IsNumber(const JsonData& v) {
    return !v.IsNull() && (v.IsInt() || v.IsLong() || v.IsDouble());
}

int IntOr(const JsonData& v, int defaultValue) {
    return IsNumber(v) ? v.ToInt() : defaultValue;
}

std::string TextOr(const JsonData& v) {
    return (!v.IsNull() && v.IsString()) ? v.ToText() : std::string();
}

JsonData GenRecord(const std::string& genId) {
    return Child(GameCFG::GetConfig("genCon"), genId);
}

}  // namespace

int PendingTableReads::GenRoleType(const std::string& genId) {
    return IntOr(Child(GenRecord(genId), "roleType"), 0);
}

std::string PendingTableReads::GenSkillId(const std::string& genId) {
    return TextOr(Child(GenRecord(genId), "skillId"));
}

std::string PendingTableReads::GenName(const std::string& genId) {
    JsonData record = GenRecord(genId);
    if (record.IsNull()) {
        Logger::Error("获取武将配置出错：{0}", genId);
        return std::string();
    }
    return TextOr(Child(record, "xing")) + TextOr(Child(record, "ming"));
}

int PendingTableReads::PropEquType(const std::string& propId) {
    return IntOr(Child(Child(GameCFG::GetConfig("propCon"), propId), "equType"), 0);
}

JsonData PendingTableReads::EquipExclusiveVal() {
    return Child(Child(GameCFG::GetConfig("equipBag"), "public"), "equipExclusiveVal");
}

int PendingTableReads::SkillTopLv() {
    return IntOr(Child(Child(GameCFG::GetConfig("basic"), "skill"), "skillTopLv"), 11);
}

int PendingTableReads::GenTopLv() {
    JsonData list = Child(Child(GameCFG::GetConfig("basic"), "gen"), "gen_up_exp");
    return (!list.IsNull() && list.IsArray()) ? list.Count() : 0;
}

int PendingTableReads::BasicPublicInt(const std::string& key, int defaultValue) {
    return IntOr(Child(Child(GameCFG::GetConfig("basic"), "public"), key), defaultValue);
}

int PendingTableReads::BasicPublicIndexInt(const std::string& key, int index, int defaultValue) {
    JsonData list = Child(Child(GameCFG::GetConfig("basic"), "public"), key);
    if (list.IsNull() || !list.IsArray() || list.Count() == 0) return defaultValue;
    // A VIP level below the first threshold reads as -1: such an index reads entry 0.
    const int last = list.Count() - 1;
    return IntOr(list[std::clamp(index, 0, last)], defaultValue);
}

}  // namespace tez::battle::internal
