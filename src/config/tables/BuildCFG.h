// The inner-city buildings of the current building table: names, officer data, appointment
// effects, level abilities and display numbers. Stateless: every call chooses the table anew
// ("buildInfo" + n of the current campaign map for a role with per-map tables, else
// "buildInfo"). Main thread only.
//
// Readers marked "instance id" take the id of a building in the city: the configuration id
// followed by one more character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

class BuildCFG {
  public:
    using JsonData = TezJson::JsonData;

    // The building table of the role and map, or null.
    static JsonData GetBuildTotalCFG();
    static JsonData GetBuildCFG(std::string_view ID);
    // The key of the building, else DefVal (bool, number or text) as a new value; null for nullptr.
    template <class T>
    static JsonData GetKeyFromCFG(std::string_view ID, std::string_view Key, const T& DefVal) {
        return TezJson::JsonObjectUtils::GetChild(GetBuildCFG(ID), Key, DefVal);
    }
    static std::string GetBuildName(std::string_view ID);
    static std::string GetBuildOfficerName(std::string_view ID);
    static std::string GetAppointEffectInfo(std::string_view buildId);
    static std::string GetBuildActionIcon(std::string_view buildId);
    static int GetBuildStage(std::string_view ID);
    static int GetBuildMaxNum(std::string_view buildId);
    static int GetBuildWeight(std::string_view buildId);
    static int GetBuildAddType(std::string_view buildId);
    static int GetBuildWorkType(std::string_view buildId);
    static JsonData GetCameraSize(std::string_view buildId);
    static JsonData GetBuildEffect(std::string_view ID);
    static JsonData GetBuildEffectMax(std::string_view ID);
    // An absent building is logged; both give a new empty array without the key.
    static JsonData GetBuildAppointMiss(std::string_view ID);
    static JsonData GetBuildOfficerAttr(std::string_view ID);
    // Instance id; the building and its level entry must exist.
    static std::string GetBuildPrefabName(std::string_view buildId);
    // Instance id, lv a 0-based level index; the building and its level entry must exist.
    static std::string GetBuildDesc(std::string_view buildId, int lv);
    // Instance id; an absent "buildOrNot" counts as 1.
    static bool BuildOrNot(std::string_view buildId);
    // The level count of the instance id, or of the configuration id buildType when buildId is
    // empty; -1 (logged) when both are empty.
    static int GetBuildMaxLv(std::string_view buildId, std::string_view buildType);
    // {"abilityId", "lv": Lv} for each ability of level Lv (past the top: the top level's).
    static JsonData GetBuildAbilitys(std::string_view buildId, int Lv);
    // "innerCamMoveCoefficient" of "basic"."public" as a number; 1 when absent or not a number.
    static float GetInnerCameraCoefficient();
};

}  // namespace tez
