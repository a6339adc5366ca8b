/*
 * Gives SrvGameDtSystem its way out to the server: once RegisterNetRequests has run, what that
 * system sends through its putCommand hook goes to ReqInfo::Send.
 */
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
    // Until this runs, the hook does not lead to ReqInfo::Send, so server-data requests have to
    // wait for it. Send must stay callable with the arguments the hook passes.
    SrvGameDtSystem::putCommand.Install(&ReqInfo::Send);
}

}  // namespace tez
