// Abilities of players, generals and buildings (the merged table "ability"): per-level values,
// the attribute node they raise, and their display texts. Stateless; main thread only.
//
// Levels: "value" entry 0 is level 1. The value readers take the 0-based index; the intro
// readers take the 1-based level. Readers without a stated default expect the ability to
// carry the field and raise otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/StpKeys.h"

namespace tez {

class AbilityCFG {
  public:
    using JsonData = TezJson::JsonData;
    // (level, value, intro text) of one step of a level-up preview.
    using AdvanceIntro = std::tuple<int, float, std::string>;
    // (ability id, level, unused)
    using AbilityLv = std::tuple<std::string, int, int>;
    // (group, ability id, level)
    using GroupAbility = std::tuple<int, std::string, int>;

    static JsonData GetAbilityCFG();
    static JsonData GetStpKeysVal(TezJson::StpKeys* stpKeys);
    static JsonData GetChildVal(std::string_view Key);

    static JsonData GetAbilityLvArr(std::string_view abilityId);
    static int GetAbilityValueLen(std::string_view abilityId);
    // The value at the 0-based index lv (past the end: the last), to 4 decimals; 0 below 0.
    // A value that cannot be read is logged and gives 0.
    static float GetAbilityValue(std::string_view abilityId, int lv);
    static std::string GetAbilityValueStr(std::string_view abilityId, int lv);
    // Sum over {"abilityId", "lv"} entries raising basicNode, each truncated to an int.
    static int GetAbilityValue(const JsonData& abilityArr, std::string_view basicNode);
    // node -> summed value over {"id", "lv"} entries whose "actorSelf" matches (2: all).
    static JsonData GetAbilityGainValueMap(const JsonData& abilityArr, int actorSelf);

    static std::string GetAbilityGainNode(std::string_view abilityId);
    static JsonData GetAbilityDependNodeList(std::string_view abilityId);
    // The officer titles of the buildings granting the ability, in the "skill_depend_str" text.
    static std::string GetBuildDependStr(std::string_view abilityId);
    static int GetAbilityMainType(std::string_view abilityId);
    static bool IsSkill(std::string_view abilityId);
    static int GetAbilityActor(std::string_view abilityId);
    static int GetAbilityActorSelf(std::string_view abilityId);
    static std::string GetAbilityTitle(std::string_view abilityId);
    static std::string GetAbilityName(std::string_view abilityId);
    static int GetValueFormat(std::string_view abilityId);
    static std::string GetValueFormat1(std::string_view abilityId);
    static std::string GetFormatArr(std::string_view abilityId, int index);
    static JsonData GetWarSkillArr(std::string_view abilityId);

    // The display text at the 1-based level lv.
    static std::string GetAbilityIntro(std::string_view abilityId, int lv);
    // The levels from index lv on at which the value rises; none when the ability has no "name".
    static std::optional<std::vector<AdvanceIntro>> GetAdvaceIntroArray(std::string_view abilityId, int lv);
    static std::vector<std::string> GetAbilityIntroArray(const std::vector<AbilityLv>& abList);
    // One text per group, the groups' intros joined by ","; sorts abList by group in place.
    static std::vector<std::string> GetAbilityIntroArray(std::vector<GroupAbility>* abList);
    // As above, each entry the array [group, text].
    static std::vector<JsonData> GetAbilityIntroJsonArray(std::vector<GroupAbility>* abList);
    static std::string GetJsonListAbilityIntro(const JsonData& abilityArr, int lv);
    static std::vector<std::string> GetJsonListAbilityIntroList(const JsonData& abilityArr, int lv,
                                                                bool notZero);
};

}  // namespace tez
