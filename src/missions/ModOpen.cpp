#include "missions/ModOpen.h"

#include <string>

#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/Logger.h"
#include "net/LongConnection.h"
#include "roledata/MissDicCls.h"
#include "roledata/RoleDataClass.h"

namespace tez {

namespace {

// The role's record of the mission in the area's root ("pve_miss" for "AREA_P_Pve"), or null.
std::shared_ptr<MissDicCls> Record(std::string_view area, std::string_view mid) {
    const auto rootKey = MissionCFGInfo::GetAreaRIDRootKey(area);
    if (!rootKey) return nullptr;
    RoleDataClass& root = RoleDataClass::Instance();
    if (!root.running) return nullptr;
    const DataValue value = root.Get_Item(*rootKey);
    const auto* map = std::get_if<std::shared_ptr<DataDictionary>>(&value);
    return map != nullptr && *map ? (*map)->Get<MissDicCls>(mid) : nullptr;
}

}  // namespace

bool ModOpen::CanMissionCompleteRep(std::string_view Area, std::string_view MID, const TezJson::JsonData&,
                                    bool MsgIfNot, bool _ResultIfIDNull) {
    if (MID.empty() || MissionCFG::GetMissCFG(Area, MID).IsNull()) return _ResultIfIDNull;
    const auto record = Record(Area, MID);
    const bool complete = record && (record->state == 2 || record->state == 3);
    if (!complete && MsgIfNot) {
        Logger::Info("ModOpen: mission " + std::string(MID) + " of " + std::string(Area) + " is not complete");
    }
    return complete;
}

bool ModOpen::CanModOpenRep(std::string_view, std::string_view _actID, const Rep*, bool _msgIfNot,
                            bool _ResultIfIDNull) {
    if (!LongConnection::running) return true;
    const std::string_view area =
        MissionCFG::GetMissCFG("AREA_P_Pve", _actID).IsNull() ? "storyCfg_innerCity_build" : "AREA_P_Pve";
    return CanMissionCompleteRep(area, _actID, TezJson::JsonData(nullptr), _msgIfNot, _ResultIfIDNull);
}

Rep* ModOpen::GetRep(std::string_view city, std::string_view general) {
    Rep* rep = Rep::GetRep();
    if (!city.empty()) rep->AddKeyVal("repCityID", std::string(city));
    if (!general.empty()) rep->AddKeyVal("repGenID", std::string(general));
    return rep;
}

}  // namespace tez
