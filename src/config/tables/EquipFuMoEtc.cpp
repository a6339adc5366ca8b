/*
 * Lists the enchantments of one equipment type from the config table and joins their descriptions,
 * which come from the installable hook getEquipFumoIntro. Nothing is cached, so each call reads
 * the current table.
 */
#include "config/tables/EquipFuMoEtc.h"

#include <string_view>

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonData;

JsonData EquipFuMoEtc::baseCfg() {
    return GameCFG::GetConfig(ExcelCfgInfo::equipFuMoEtc);
}

std::optional<std::vector<std::string>> EquipFuMoEtc::GetFumoListByType(int equipType) {
    static constexpr std::string_view kLists[] = {"fumo_wpn", "fumo_bow", "fumo_cloth", "fumo_horse"};
    // Must come before the index into kLists, which has just the entries 0 to 3.
    if (equipType < 0 || equipType > 3) return std::nullopt;
    const JsonData list = TezJson::JsonObjectUtils::GetChild(baseCfg(), kLists[equipType]);
    if (list.IsNull() || !list.IsObject()) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& key : list.Keys()) names.emplace_back(key.View());
    return names;
}

std::string EquipFuMoEtc::GetFumoIntroList(int equipType) {
    const auto names = GetFumoListByType(equipType);
    if (!names || names->empty()) return {};
    std::string text;
    // The separator goes between entries, so two empty descriptions still give one "\n".
    for (size_t i = 0; i < names->size(); ++i) {
        if (i > 0) text += '\n';
        text += getEquipFumoIntro((*names)[i], 1, "a8a599", "a8a599");
    }
    return text;
}

}  // namespace tez
