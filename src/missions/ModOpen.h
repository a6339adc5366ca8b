// The feature unlock gate: a feature (window, tab, button, speed, slot, skill, chat channel)
// names an unlock id, and it is open when the mission of that id, in the current map's campaign
// table or in the inner-city building table, has its finish terms fulfilled. A locked feature
// asked with a notice explains itself with its first failing term. Nothing is cached: every
// call reads the role data and the configuration afresh. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Rep.h"
#include "core/json/JsonData.h"

namespace tez {

class MissTermParam;

class ModOpen {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view NAME = "RModOpen";
    // The gate's own area rule: the campaign table when it configures the id, else this one.
    static constexpr std::string_view AREA_INNER_CITY_BUILD = "storyCfg_innerCity_build";
    static constexpr std::string_view REP_CITY_ID = "repCityID";
    static constexpr std::string_view REP_GEN_ID = "repGenID";

    // CanModOpenRep without replacements.
    static bool CanModOpen(std::string_view _modName, std::string_view _actID, bool _msgIfNot,
                           bool _ResultIfIDNull);
    // Whether the feature of unlock id _actID is open. _modName names the asker and decides
    // nothing; _repObj (may be null) fills the id's placeholders; _ResultIfIDNull answers an id
    // without configuration. Before the game-server login every feature is open.
    static bool CanModOpenRep(std::string_view _modName, std::string_view _actID, const Rep* _repObj,
                              bool _msgIfNot, bool _ResultIfIDNull);
    // Every id of the array open, tested in order up to the first locked one (an empty array:
    // true; an element that is not a text is tested as its text form).
    static bool CanModOpenList(std::string_view _modName, const JsonData& missArr, bool _msgIfNot);
    static bool CanMissionComplete(std::string_view _area, std::string_view _missId, const Rep* _repObj,
                                   bool _msgIfNot);
    // The finish terms of mission MID of Area hold.
    static bool CanMissionCompleteRep(std::string_view Area, std::string_view MID, const Rep* RepObj,
                                      bool MsgIfNot, bool _ResultIfIDNull);
    // As CanMissionCompleteRep, but a complete mission that has a start step is open whatever
    // its finish terms say now.
    static bool CanMissCompleteChkFinish(std::string_view Area, std::string_view MID, bool MsgIfNot,
                                         const Rep* RepObj, bool _ResultIfIDNull);
    // The list of MID's terms whose keys begin with PreTermKey, by CaseMatchTermList. CfgMissID
    // and RepObj are accepted and not read.
    static bool CaseMissionMatchTermList(std::string_view Area, std::string_view MID,
                                         std::string_view PreTermKey, bool MsgIfNot,
                                         std::string_view CfgMissID = {}, const Rep* RepObj = nullptr);
    // A term list for the record pm, its failure reported with msgIfNot; the record's
    // replacement set is cleared before the answer. The last two are accepted and not read.
    static bool CaseMatchTermList(MissTermParam* pm, const std::vector<std::string>& TermList, bool msgIfNot,
                                  std::string_view CfgMissID = {}, const Rep* _repObj = nullptr);
    // The mission's show list; an empty list counts as true.
    static bool CanMissionShow(std::string_view area, std::string_view missId, bool msgIfNot);
    // The lock text of the first locked id of the array, or "" when all are open.
    static std::string GetLockMsg(std::string_view area, const JsonData& missArr);
    // None when the mission's finish terms hold, else the message of its first failing term.
    static std::optional<std::string> GetAreaMissCanNotCompMsg(std::string_view Area, std::string_view MID,
                                                               const Rep* RepObj);
    // A fresh pooled set with "repCityID" and "repGenID" for the non-empty ones (valid until the
    // pool of Rep comes round again).
    static Rep* GetRep(std::string_view City, std::string_view GenID);
    // A configuration entry exists for MID in Area.
    static bool CaseIDLegal(std::string_view Area, std::string_view MID);
};

}  // namespace tez
