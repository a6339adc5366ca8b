// The battle window's openers of its dialogs: the detail dialog, the end-rule summary and the
// restraint page.
#include "battle/board/MapLogic.h"
#include "battle/engine/WarDataAdditional.h"
#include "battle/ui/WarChessDialogs.h"
#include "battle/ui/WarChessMod.h"
#include "core/json/JsonReads.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

void WarChessMod::ShowWarChessDetail(const std::string& chkKey) {
    if (!chkKey.empty() && !CanCLICK(chkKey)) return;
    // The playback waits at the end of its batch until the window is on top again.
    MapLogic::isPause = true;
    auto par = std::make_shared<ModPar_WarChessDetailMod>();
    par->warData = warData;
    par->cancelFunc = [] {};
    par->retreatFunc = [] {
        if (warChessMod != nullptr) warChessMod->ExitWarFun();
    };
    UIClass::OpenUIMod(WarChessDetailMod::kModName, par, kModName);
}

void WarChessMod::ShowJudgeInfo(bool force) {
    if (warData == nullptr) return;
    if (!force) {
        if (WarDataAdditional::CaseSkipJudgeInfo(*warData) || MapLogic::isWizarding() || warData->isRePlay ||
            MapLogic::isRePlay)
            return;
        const JsonData& add = warData->additional;
        const bool hasAdd = !add.IsNull() && add.IsObject();
        // A battle in one of the player's own cities needs no summary of its rules.
        if (hasAdd && JsonReads::TextIfText(add, "fightType") == "i1" &&
            RCurMapInfo::CaseMyCity(JsonReads::TextIfText(add, "city")))
            return;
    }
    auto par = std::make_shared<ModPar_WarJudgeInfoSimpleMod>();
    par->warData = warData;
    UIClass::OpenUIMod(WarJudgeInfoSimpleMod::kModName, par, kModName);
}

void WarChessMod::BtnRestraint_ClickFun(const std::any&, const std::string&) {
    UIClass::OpenUIMod(WarChessRestraintMod::kModName, nullptr, kModName);
}

}  // namespace tez
