#include "config/tables/TalkTextCFG.h"

#include <memory>
#include <vector>

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/StpKeys.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::StpKeys;

namespace {

std::string TextOf(const JsonData& entry) {
    return JsonObjectUtils::GetString(entry, "text", "");
}

// An unknown general meets no condition on its record.
bool Meets(const JsonData& entry, std::string_view genID, const GenCfgClass* g) {
    if (entry.IsNull() || !entry.IsObject()) return false;
    if (entry.ContainsKey("genId") && JsonObjectUtils::GetString(entry, "genId", "") != genID) return false;
    const std::pair<std::string_view, int32_t GenCfgClass::*> conditions[] = {
        {"roleType", &GenCfgClass::roleType}, {"quality", &GenCfgClass::quality},
        {"sex", &GenCfgClass::gender},        {"ageType", &GenCfgClass::ageType},
        {"kingSign", &GenCfgClass::kingSign},
    };
    for (const auto& [key, field] : conditions) {
        if (!entry.ContainsKey(key)) continue;
        if (g == nullptr || JsonObjectUtils::GetInt(entry, key, 0) != g->*field) return false;
    }
    return true;
}

}  // namespace

JsonData TalkTextCFG::totalCfg() {
    return GameCFG::GetConfig(ExcelCfgInfo::talkText);
}

std::string TalkTextCFG::GetTipMsg(std::string_view genID, int type) {
    if (genID.empty()) {
        Logger::Error("genId is Null");
        return {};
    }
    std::vector<std::string_view> lists;
    switch (type) {
        case 0:
            lists = {"0"};
            break;
        case 1:
            lists = {"1"};
            break;
        case 2:
            lists = {"11"};
            break;
        default:
            lists = {"0", "1", "11"};
            break;
    }
    for (std::string_view list : lists) {
        const JsonData tips =
            JsonObjectUtils::GetStpChild(totalCfg(), StpKeys::GetKeys("asstViceWifeOrConcubine", list));
        if (tips.IsNull() || !tips.IsArray()) continue;
        for (const JsonData& tip : tips.Elements()) {
            if (JsonObjectUtils::GetString(tip, "genId", "") == genID) return TextOf(tip);
        }
    }
    return {};
}

std::string TalkTextCFG::GetGenCallSelf(std::string_view genID) {
    if (genID.empty()) return {};
    const JsonData entries = JsonObjectUtils::GetStpChild(totalCfg(), StpKeys::GetKeys("me", "me"));
    if (entries.IsNull() || !entries.IsArray() || entries.Count() == 0) return {};
    const std::shared_ptr<GenCfgClass> record = GenCFG::GetGenCFG(genID);
    for (int i = entries.Count() - 1; i >= 1; --i) {
        if (Meets(entries[i], genID, record.get())) return TextOf(entries[i]);
    }
    return TextOf(entries[0]);
}

}  // namespace tez
