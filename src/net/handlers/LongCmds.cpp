/*
 * Maps push names to handler instances and answers lookups in that map. GetCmdCls runs Init
 * itself, so callers need no set-up step. Several names may lead to one handler, which then has to
 * tell them apart by the cmd it is given. The map holds bare pointers to function-local statics
 * and owns none of them.
 */
#include "net/handlers/LongCmds.h"

#include "net/handlers/CmdCommonHandler.h"
#include "net/handlers/CmdLogout.h"
#include "net/handlers/CmdMails.h"
#include "net/handlers/CmdMission.h"
#include "net/handlers/CmdMobile.h"
#include "net/handlers/CmdMsgBox.h"
#include "net/handlers/CmdRIDLogin.h"
#include "net/handlers/CmdRIDMainDtGet.h"
#include "net/handlers/CmdRIDMainDtOverride.h"
#include "net/handlers/CmdRIDMainDtUpdate.h"
#include "net/handlers/CmdRIDWealth.h"
#include "net/handlers/CmdSrvCustomData.h"
#include "net/handlers/CmdSrvGameMainDtUpdate.h"

namespace tez {

void LongCmds::Init() {
    // Makes repeated calls cheap, as each lookup comes through here, and leaves a filled table as
    // it is.
    if (!TotalCmdsDict.empty()) return;
    // clang-format off
    TotalCmdsDict = {
        {"s2c_role_id_login",           &CmdRIDLogin::Instance()},
        {"s2c_logout_force",            &CmdLogout::Instance()},
        {"s2c_rid_main_dt_get_login",   &CmdRIDMainDtGet::Instance()},
        {"s2c_rid_main_dt_get",         &CmdRIDMainDtGet::Instance()},
        {"s2c_rid_main_dt_override",    &CmdRIDMainDtOverride::Instance()},
        {"s2c_rid_main_dt_update",      &CmdRIDMainDtUpdate::Instance()},
        {"s2c_srv_custom_data",         &CmdSrvCustomData::Instance()},
        {"s2c_msg_box",                 &CmdMsgBox::Instance()},
        {"s2c_wealth_rwd_get",          &CmdRIDWealth::Instance()},
        {"s2c_wealth_cost_remove",      &CmdRIDWealth::Instance()},
        {"s2c_wealth_report_lack",      &CmdRIDWealth::Instance()},
        {"s2c_wealth_city_get_rwd_get", &CmdRIDWealth::Instance()},
        {"s2c_mobile",                  &CmdMobile::Instance()},
        {"s2c_use_gift_code",           &CmdSrvGameMainDtUpdate::Instance()},
        {"s2c_mail_refresh",            &CmdMails::Instance()},
        {"s2c_mission_report_err_term", &CmdMission::Instance()},
        {"s2c_sou_play",                &CmdCommonHandler::Instance()},
    };
    // clang-format on
}

CmdBase* LongCmds::GetCmdCls(std::string_view s2cType) {
    Init();
    auto it = TotalCmdsDict.find(std::string(s2cType));
    // An unknown name yields nullptr; find is used because operator[] would add an empty entry for
    // each name asked for.
    return it == TotalCmdsDict.end() ? nullptr : it->second;
}

}  // namespace tez
