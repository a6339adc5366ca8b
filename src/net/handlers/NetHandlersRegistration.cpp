/*
 * Connects incoming pushes, the handlers' hooks and the heartbeat service to the code that serves
 * them. A push registered under a name in LongConnection ends in the ExeCom of the handler that
 * LongCmds lists for it. Handlers reach role data and the UI through the installed lambdas, while
 * RDataSystem and GameTime drive RTime through the slots filled last.
 */
#include "net/handlers/NetHandlersRegistration.h"

#include "app/GameTime.h"
#include "net/LongConnection.h"
#include "net/handlers/CmdMobile.h"
#include "net/handlers/CmdMsgBox.h"
#include "net/handlers/CmdRIDLogin.h"
#include "net/handlers/CmdRIDWealth.h"
#include "net/handlers/LongCmds.h"
#include "net/handlers/RTime.h"
#include "roledata/SrvGameDtSystem.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RWealthLack.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"

namespace tez {

void RegisterNetHandlers() {
    // Init goes first because the loop walks TotalCmdsDict once; an entry added later would get no
    // registration here.
    LongCmds::Init();
    for (const auto& [name, handler] : LongCmds::TotalCmdsDict) {
        // The closure copies this plain pointer, so the handler object has to outlive its
        // registration.
        CmdBase* cmd = handler;
        LongConnection::RegisterCmd(
            name, [cmd](const std::string& c, const std::string& area, const std::string& key,
                        const TezJson::JsonData& value) { return cmd->ExeCom(c, area, key, value); });
    }
    CmdRIDLogin::srvGameDataList.Install([] { return SrvGameDataKey::SRV_GAME_DATA_LIST; });
    CmdRIDLogin::overrideSrvMainDt.Install(
        [](const std::vector<std::string>& keys, const TezJson::JsonData& value) {
            SrvGameDtSystem::OverrideSrvMainDt(keys, value);
        });
    CmdMsgBox::showMsg.Install(
        [](const std::string& opener, const std::string& msg) { MessageManager::ShowMsg(opener, msg); });
    CmdMsgBox::addFlyUpText.Install([](const std::string& text) { FlyUpText::AddFlyUpText(text); });
    // A map mod that is not found counts as not on top.
    CmdMsgBox::worldMapOnTop.Install([] {
        const TezModBase* map = ModManage::GetModBaseByName("WorldMapPVEMod");
        return map != nullptr && map->GetIsTopMod();
    });
    CmdMobile::roleId.Install([] { return RBasic::role_id(); });
    CmdRIDWealth::reportLackJsonObj.Install(
        [](const TezJson::JsonData& value) { RWealthLack::ReportLackJsonObj(value); });
    using Step = RDataSystem::Step;
    // Each step asks for instance() when it runs, so the slots hold no reference to one particular
    // instance.
    RDataSystem::FillSlot(RTime::NAME, Step::Init, [] { RTime::instance().Init(); });
    RDataSystem::FillSlot(RTime::NAME, Step::Start, [] { RTime::instance().Start(); });
    RDataSystem::FillSlot(RTime::NAME, Step::Dispose, [] { RTime::instance().Dispose(); });
    GameTime::stopHeartIE.Install([] { RTime::instance().StopHeartIE(); });
}

}  // namespace tez
