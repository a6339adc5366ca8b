#include "net/requests/NetRequestsRegistration.h"

#include "net/requests/ReqAny.h"
#include "net/requests/ReqAtv.h"
#include "net/requests/ReqBasic.h"
#include "net/requests/ReqBuildDt.h"
#include "net/requests/ReqChat.h"
#include "net/requests/ReqDebug.h"
#include "net/requests/ReqDicValue.h"
#include "net/requests/ReqEquip.h"
#include "net/requests/ReqFightTeam.h"
#include "net/requests/ReqGM.h"
#include "net/requests/ReqGen.h"
#include "net/requests/ReqInfo.h"
#include "net/requests/ReqMail.h"
#include "net/requests/ReqMiniGame.h"
#include "net/requests/ReqMission.h"
#include "net/requests/ReqPay.h"
#include "net/requests/ReqProp.h"
#include "net/requests/ReqRIDMainDt.h"
#include "net/requests/ReqRank.h"
#include "net/requests/ReqRedif.h"
#include "net/requests/ReqSkill.h"
#include "net/requests/ReqSrvGameMainDt.h"
#include "net/requests/ReqTrade.h"
#include "net/requests/ReqTroopMap.h"
#include "roledata/SrvGameDtSystem.h"

namespace tez {

void RegisterNetRequests() {
    SrvGameDtSystem::putCommand.Install(&ReqInfo::Send);
}

void ResetNetRequestsForTests() {
    SrvGameDtSystem::putCommand.ResetForTests();
    for (TezJson::JsonData* info : {
             &ReqAny::anyCActJs,
             &ReqAtv::paramJson,
             &ReqBasic::param,
             &ReqBuildDt::param,
             &ReqChat::param,
             &ReqDebug::debugPmJs,
             &ReqDicValue::paramJs,
             &ReqEquip::param,
             &ReqFightTeam::paramJson,
             &ReqGen::Rf_rid_json,
             &ReqGM::cmdLineJs,
             &ReqMail::Rf_rid_Mail,
             &ReqMiniGame::param,
             &ReqPay::Rf_rid_json,
             &ReqProp::Rf_rid_json,
             &ReqRank::paramJson,
             &ReqRedif::paramJson,
             &ReqRIDMainDt::ReqDataPm,
             &ReqRIDMainDt::ReqTimeCountJs,
             &ReqSkill::Rf_rid_json,
             &ReqSrvGameMainDt::ReqDataPm,
             &ReqTrade::param,
             &ReqTrade::buyJs,
             &ReqTroopMap::paramJson,
             &ReqMission::DebugJs,
             &ReqMission::rfPmJs,
             &ReqMission::ComJs,
             &ReqMission::StpComJs,
             &ReqMission::compMissListJs,
             &ReqMission::AbortJs,
             &ReqMission::CheckTermJs,
             &ReqMission::DelErrMissJs,
             &ReqMission::deleteNoCompJs,
             &ReqMission::getExtraRwdJs,
         }) {
        *info = nullptr;
    }
}

}  // namespace tez
