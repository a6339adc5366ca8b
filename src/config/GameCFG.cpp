#include "config/GameCFG.h"

#include <vector>

#include "config/Configures.h"
#include "config/GameCFGCalcMerged.h"
#include "config/GameCFGSystem.h"
#include "config/internal/JsonKinds.h"
#include "config/tables/GenCFG.h"
#include "config/tables/MissionCFG.h"
#include "core/Notice.h"
#include "core/state/ProgramState.h"

namespace tez {

using config::internal::IsObject;
using TezJson::JsonData;

namespace {

constexpr std::string_view kOwner = "GameCFG";
constexpr std::string_view kLoginEvent = "ApplicationEvent_LOGIN";

void ForgetNamesOf(const JsonData& names) {
    if (!IsObject(names)) return;
    for (const auto& key : names.Keys()) GameCFG::configBuff.erase(std::string(key.View()));
}

}  // namespace

JsonData GameCFG::GetConfig(const std::string& cfgName) {
    auto it = configBuff.find(cfgName);
    if (it != configBuff.end()) return it->second;
    Init();
    JsonData value = GetConfig_NotNormalApi(cfgName);
    // Not cached while absent, so a later call tries again.
    if (value.IsNull()) return value;
    configBuff.emplace(cfgName, value);
    return value;
}

JsonData GameCFG::GetConfig_NotNormalApi(const std::string& cfgName) {
    if (GameCFGCalcMerged::IsMergedCFG(cfgName)) return GameCFGCalcMerged::GetMergedCFG(cfgName);
    return Configures::GetCfgFromTotal(cfgName);
}

std::optional<std::string> GameCFG::GetConfigJson(const std::string& cfgName) {
    return Configures::GetCfgJsonStringFromLocal(cfgName, true);
}

void GameCFG::FreeMemory() {
    MissionCFG::ForgetPass();
    JsonData list = Configures::GetCfgFromTotal(Configures::ALL_CFG_LIST);
    if (!IsObject(list)) return;
    // Names first: dropping a table may empty "allCfgList" itself in place.
    std::vector<std::string> drop;
    for (const auto& member : list.Members()) {
        if (member.key.View() == "ver") continue;
        const JsonData& entry = member.value;
        const bool keep = IsObject(entry) && entry.ContainsKey("keep") && !entry["keep"].IsNull() &&
                          entry["keep"].GetInt(0) != 0;
        if (!keep) drop.emplace_back(member.key.View());
    }
    for (const std::string& name : drop) {
        configBuff.erase(name);
        Configures::ClearCfgFromLocal(name, JsonData(nullptr));
    }
}

void GameCFG::Init() {
    if (running) return;
    running = true;
    // Static handlers, taken away by identity in Dispose.
    Notice::AddListener(kOwner, kLoginEvent, NoticeCallback::Of<&GameCFG::LoginEvent>(), 0).Keep();
    Notice::AddListener(kOwner, Configures::GAME_CONFIGS_REFRESHED,
                        NoticeCallback::Of<&GameCFG::GameCFGCacheRefreshed>(), 0)
        .Keep();
}

void GameCFG::Dispose() {
    if (!running) return;
    running = false;
    Notice::RemoveListener(kOwner, kLoginEvent, NoticeCallback::Of<&GameCFG::LoginEvent>());
    Notice::RemoveListener(kOwner, Configures::GAME_CONFIGS_REFRESHED,
                           NoticeCallback::Of<&GameCFG::GameCFGCacheRefreshed>());
}

void GameCFG::LoginEvent(const std::string&, const std::any&) {
    GenCFG::ClearCache();
}

void GameCFG::GameCFGCacheRefreshed(const std::string&, const std::any& body) {
    MissionCFG::ForgetPass();
    // The merged names of the old rules go too: their tables are emptied by the next merge, and
    // a name that is no longer merged must be read from the store again.
    ForgetNamesOf(GameCFGCalcMerged::mergeRuleObj());
    GameCFGCalcMerged::Do();
    ForgetNamesOf(GameCFGCalcMerged::mergeRuleObj());
    if (const auto* changed = std::any_cast<JsonData>(&body)) ForgetNamesOf(*changed);
}

void GameCFG::ResetForTests() {
    MissionCFG::ForgetPass();
    Dispose();
    GameCFGSystem::running = false;
    configBuff.clear();
    GameCFGCalcMerged::ResetForTests();
    Configures::ResetForTests();
    PrepareForTests();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"GameCFG.ResetForTests", [] { GameCFG::ResetForTests(); }};
}  // namespace

void GameCFG::PrepareForTests() {
    Configures::InitConfigSetting(CfgSourceStyle::WebPhpConfigure, "simplified", "1.0.0", "1.0.0");
    Configures::bufferInitComplete = true;
}

void GameCFG::SetConfigForTests(const std::string& cfgName, const JsonData& table) {
    MissionCFG::ForgetPass();
    Configures::SetCfgToTotal(cfgName, table, false);
    // Accessors that read the text form see the same table.
    if (!table.IsNull()) Configures::SetCfgJsonStringToTotal(cfgName, table.ToJson());
    JsonData body = JsonData::NewObject();
    body.SetInt(cfgName, 1);
    Notice::DispatchEvent(Configures::GAME_CONFIGS_REFRESHED, std::any(body));
}

}  // namespace tez
