/*
 * Brings the player into a battle when the synced "isFight" value changes, and opens stored
 * battles for replay. InitEvt starts the listener and DisEvt ends it; in between,
 * FightingStateChangeEvt picks the short or the full battle window. A replay starts from base64
 * text, either through the fight preview or directly as a battle window.
 */
#include "battle/ui/RFighting.h"

#include <algorithm>
#include <array>
#include <memory>

#include "battle/ui/ModPar_FightPreviewMod.h"
#include "battle/ui/ModPar_WarChessMod.h"
#include "battle/ui/StoredFight.h"
#include "battle/ui/WarChessMod.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "pvp/base/YanWuTaiMod.h"
#include "roledata/RDicValues.h"
#include "roledata/listen/DataSyncListener.h"
#include "teams/base/RFightTeams.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

namespace {

// Windows over the map that come back after the battle the watcher brings the player into.
constexpr std::array<std::string_view, 5> kRecordedTops{"YanWuTaiMod", "WorldBossMod", "MissionListMod",
                                                        "CityResPointListMod", "GenComboListMod"};

}  // namespace

void RFighting::InitEvt() {
    DataExtendSingleton::InitEvt();
    ls_isFight = std::make_unique<DataSyncListener>(std::vector<std::string>{"ints", "isFight"},
                                                    kFightingStateChangeEvt, std::string(NAME), kSyncRate);
}

void RFighting::DisEvt() {
    if (ls_isFight) {
        ls_isFight->Dispose();
        ls_isFight.reset();
    }
    DataExtendSingleton::DisEvt();
}

// The passed value is ignored and the current state is asked instead. When no fight is running,
// the only effect is a flag on YanWuTaiMod.
void RFighting::FightingStateChangeEvt(const DataValue&) {
    const int64_t isShort = RDicValues::GetInt("isFight_Short", 0);
    if (!RFightTeams::CaseFighting()) {
        YanWuTaiMod::refreshWhenModActive = true;
        return;
    }
    if (isShort == 1) {
        RFightTeams::OpenFightWarChessModShort();
        return;
    }
    // There may be no top window; then nothing is recorded.
    const TezModBase* top = UIClass::GetTopUIModBase();
    const bool record = top != nullptr && std::find(kRecordedTops.begin(), kRecordedTops.end(),
                                                    top->MODNAME) != kRecordedTops.end();
    RFightTeams::OpenFightWarChessMod(record);
}

void RFighting::ShowBase64WarDataPreview(const std::string& base64) {
    auto par = std::make_shared<ModPar_FightPreviewMod>();
    par->city = RCurMapInfo::GetCapital();
    // Passed on undecoded; the record's SortPar decodes it.
    par->fightDataBase64 = base64;
    par->localReplay = true;
    // Captures the text by value, because it runs long after this call returns. Returning true
    // tells the record that the confirmation was accepted, which drops its callbacks.
    par->confirmCallFunc = [base64](const TezJson::JsonData&) {
        rePlayFight(base64);
        return true;
    };
    UIClass::OpenUIMod(kPreviewModName, par, std::string(NAME), true, false, -1, true, false);
}

void RFighting::OpenReplayAsBattle(const std::string& base64) {
    std::string why;
    // Text that does not decode is logged with its reason and opens no window.
    TezJson::JsonData json = StoredFight::Decode(base64, why);
    if (json.IsNull()) {
        Logger::Error("[RFighting] the stored battle of the replay does not read: " + why);
        return;
    }
    auto par = std::make_shared<ModPar_WarChessMod>();
    // A demo battle is reopened by its stage id, with stageData left null. Other JSON is moved
    // into stageData with stageID left empty, which is how the battle window's record tells the
    // two apart.
    if (json.ContainsKey("demoStageID")) {
        par->stageID = TezJson::JsonReads::TextForm(json, "demoStageID");
    } else {
        par->stageData = std::move(json);
    }
    UIClass::OpenUIMod(WarChessMod::kModName, par, std::string(NAME), true, false, -1, true, false);
}

}  // namespace tez
