// Feature and mission checks by mission id. Its least form: the mission-completion check over
// the missions' records (a configured mission counts as complete once its record is finished or
// closed); the term lists, their notices and the feature unlocks come with the missions
// subsystem. Main thread only.
#pragma once

#include <string_view>

#include "config/Rep.h"
#include "core/json/JsonData.h"

namespace tez {

class ModOpen {
  public:
    // Whether a feature is open. A feature without unlock configuration answers the caller's
    // _ResultIfIDNull, which is every feature until the unlock rules land; _modName and
    // _msgIfNot are not read in this form.
    static bool CanModOpen(std::string_view /*_modName*/, std::string_view /*_actID*/, bool /*_msgIfNot*/,
                           bool _ResultIfIDNull) {
        return _ResultIfIDNull;
    }
    // A mission of the area that is not configured (or an empty id) gives _ResultIfIDNull; a
    // configured one is complete when the role's record of it is finished (2) or closed (3).
    // RepObj is not read in this form; with MsgIfNot an incomplete mission is logged.
    static bool CanMissionCompleteRep(std::string_view Area, std::string_view MID, const TezJson::JsonData& RepObj,
                                      bool MsgIfNot, bool _ResultIfIDNull);
    // A feature unlocked by a mission: while the game server is logged in (the connection runs),
    // the completion check of mission _actID of "AREA_P_Pve" when it is configured there, else
    // of "storyCfg_innerCity_build"; otherwise true. _modName is not read; the replacements are
    // not read by this form of the completion check.
    static bool CanModOpenRep(std::string_view _modName, std::string_view _actID, const Rep* _repObj, bool _msgIfNot,
                              bool _ResultIfIDNull);
    // A replacement set with "repCityID" and "repGenID" for the non-empty ones (one of Rep's
    // pooled sets: valid until the pool comes round again).
    static Rep* GetRep(std::string_view city, std::string_view general);
};

}  // namespace tez
