// The least form of the current map's actions that the city tip calls: the city and type checks,
// the team's presence, the held city's own stage and the attack's unlock mission; the move of the
// selected team on the open campaign map. The attack's stories, its fight preview and its command,
// the unlock act "rep_pve_can_attack_city" and the team's busy and extra-team rules come with the
// map actions; until then every attack asked is recorded (attackCalls), and one that passes the
// checks is logged.
#include <memory>
#include <string>

#include "config/LanguageCFG.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/FlyUpText.h"
#include "worldmap/NotBuiltYet.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

namespace {

bool Refuse(const std::string& key, bool msgIfNot) {
    if (msgIfNot) FlyUpText::AddFlyUpText(LanguageCFG::GetText(key));
    return false;
}

// The selected team exists and stands in the city (the campaign attack's team check).
bool TeamInCity(std::string_view cityID, bool msgIfNot) {
    const auto team = RFightTeams::GetCurFightTeamDicCls();
    if (team == nullptr) return Refuse("fight_team_empty", msgIfNot);
    if (team->city != cityID) return Refuse("fight_team_notInCity_confirmMove", msgIfNot);
    return true;
}

}  // namespace

bool RCurMapInfo::CanAttackCity(std::string_view cityID, bool checkCityType, bool msgIfNot) {
    const JsonData cfg = GetCityCFG(cityID);
    if (cfg.IsNull()) return Refuse("fight_city_error", msgIfNot);
    if (checkCityType && !CaseCanAtkType(cityID)) return Refuse("fight_city_type_canNotAtked", msgIfNot);
    if (!TeamInCity(cityID, msgIfNot)) return false;
    if (!CaseMyCity(cityID)) return CanAttackTargetCityChkMissTermList(cityID, msgIfNot);
    if (GetCityFightStageID(cityID).value_or(std::string()).empty()) return Refuse("首都不能攻打", msgIfNot);
    return true;
}

bool RCurMapInfo::TryAttackCity(std::string_view cityID, bool playStory, bool showPreview, int friendlyUse,
                                const JsonData& /*extraJs*/) {
    attackCalls.push_back({std::string(cityID), playStory, showPreview, friendlyUse});
    if (GetCityCFG(cityID).IsNull()) return Refuse("fight_city_error", true);
    const int type = GetCityType(cityID);
    if (!CanAttackCity(cityID, type != 2, true)) return false;
    if (type == 2) return CanAttackCity(cityID, true, true);
    NotBuiltYet("RCurMapInfo.TryAttackCity");
    return false;
}

bool RCurMapInfo::CanMoveToCity(int /*tIndex*/, std::string_view cityID, bool msgIfNot) {
    if (GetCityCFG(cityID).IsNull()) return Refuse("fight_city_error", msgIfNot);
    if (RFightTeams::GetCurFightTeamDicCls() == nullptr) return Refuse("fight_team_empty", msgIfNot);
    return true;
}

void RCurMapInfo::TryMoveToCity(std::string_view cityID, int tIndex) {
    if (!CanMoveToCity(tIndex, cityID, true)) return;
    WorldMapPVEMod* window = WorldMapPVEMod::instance;
    if (window == nullptr || window->Object() == nullptr) return;
    std::weak_ptr<platform::SceneObject> self = window->Object()->Handle();
    const auto alive = [self] {
        const auto o = self.lock();
        return o != nullptr && !o->IsDestroyed();
    };
    WorldMapSupport::StartMove(
        std::string(cityID), window,
        [alive](const std::string& city, int index) {
            if (alive() && WorldMapPVEMod::instance != nullptr) WorldMapPVEMod::instance->JoinCity(city, index);
        },
        [alive](int index, const std::string& city) {
            if (alive() && WorldMapPVEMod::instance != nullptr) WorldMapPVEMod::instance->MovingDone(index, city);
        });
}

}  // namespace tez
