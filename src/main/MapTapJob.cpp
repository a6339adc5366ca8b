/*
 * Plays the map part of a scripted session as a small state machine, with each Tick doing at most
 * one stage's work. CloseList, City, Move and Walk follow in that order, and a stage whose
 * condition does not hold is simply tried again on the next Tick. TapCity fixes the team slot and
 * the target city that TapMove and the Walk stage then rely on. Before a city or Move tap, the
 * screen point is raycast and the name found there must match, so a covered element is not
 * pressed.
 */
#include "main/MapTapJob.h"

#include "core/json/JsonData.h"
#include "missions/MissionListMod.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/CityTipChildControlStyle0.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

namespace {

using player::kRetapSeconds;
using player::Now;

// Joined with a city ID this gives the element name TapCity expects under the pointer, so ID 12
// must be hit as "CityClick|12".
constexpr std::string_view kCityClick = "CityClick|";

// The element name of the topmost element the pointer reaches at a screen point.
std::string NameAt(platform::Vector2 at) {
    for (const platform::RaycastResult& hit : platform::EventSystem::RaycastAll(at)) {
        // The hit object may be a nameless part of a control, so the search climbs to the nearest
        // ancestor with a name.
        for (platform::SceneObject* o = hit.gameObject.Get(); o != nullptr; o = o->Parent())
            if (const auto* ui = o->GetComponent<TezUIBase>(); ui != nullptr && !ui->objName.empty())
                return ui->objName;
        // Only the first hit counts. Going on to the next one would report an element that another
        // one covers.
        return {};
    }
    return {};
}

// Where a player taps a city: the middle of its model, which stands on the city's place; false
// when it is not on the screen.
bool CityPoint(const std::string& cityID, platform::Vector2& at) {
    const auto it = WorldMapSupport::cityObjDic.find(cityID);
    platform::Camera* camera = WorldMapSupport::mainCamera.Get().Get();
    if (it == WorldMapSupport::cityObjDic.end() || it->second == nullptr || camera == nullptr) return false;
    const auto obj = it->second->itemObj.lock();
    if (obj == nullptr || obj->IsDestroyed()) return false;
    // The point is half a unit up in the model's own space, so it follows the model's position,
    // rotation and scale.
    const platform::Vector3 s = camera->WorldToScreenPoint(obj->GetTransform().TransformPoint({0, 0.5f, 0}));
    at = {s.x, s.y};
    // A point behind the camera can still have x and y within the screen, hence the test on z. The
    // upper bounds are exclusive: at width 1920, x = 1919.5 passes and x = 1920 does not.
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < static_cast<float>(platform::Screen::width()) &&
           s.y < static_cast<float>(platform::Screen::height());
}

// Null when the city, its control, its tip or the button is absent, or while the button is hidden.
// TapMove takes null as a reason to wait.
platform::SceneObject* TipButton(const std::string& cityID, std::string_view name) {
    const auto it = WorldMapSupport::cityObjDic.find(cityID);
    if (it == WorldMapSupport::cityObjDic.end() || it->second == nullptr) return nullptr;
    auto* item = platform::ComponentCast<CityItemUIControl>(it->second->cityItemCtrl.Get());
    auto* tip = item != nullptr && item->ItemTipStyle0 != nullptr
                    ? item->ItemTipStyle0->GetComponent<CityTipChildControlStyle0>()
                    : nullptr;
    if (tip == nullptr || tip->btnDict == nullptr) return nullptr;
    for (const auto& [key, button] : *tip->btnDict)
        if (key == name && button != nullptr && button->ActiveInHierarchy()) return button;
    return nullptr;
}

}  // namespace

// The stream is held by reference and must outlive the job.
MapTapJob::MapTapJob(std::ostream& out) : out_(out) {}

void MapTapJob::Print(const std::string& line) {
    lines_.push_back(line);
    out_ << line << "\n" << std::flush;
}

std::string MapTapJob::Waiting() const {
    switch (stage_) {
        case Stage::CloseList:
            return "waiting to close the mission list";
        case Stage::City:
            return "waiting for a neighbour of the team's city to take a tap on the map";
        case Stage::Move:
            return "waiting for the Move button of " + city_ + "'s tip";
        case Stage::Walk:
            return "waiting for the team to reach " + city_;
        case Stage::Done:
            break;
    }
    return "done";
}

void MapTapJob::Press(platform::Vector2 at, const std::string& what) {
    lastTapAt_ = Now();
    finger_.Press(at);
    Print("tap: " + what);
}

// False when the target has no usable centre. Nothing is pressed then and lastTapAt_ keeps its
// value, so a later Tick can try at once.
bool MapTapJob::PressObject(platform::SceneObject& target, const std::string& what) {
    platform::Vector2 at{};
    if (!player::CentreOf(target, at)) return false;
    Press(at, what);
    return true;
}

// The top window open and unlocked, and the last tap given its time.
bool MapTapJob::ReadyToTap() const {
    if (UIClass::ModOpening() || UIClass::GetPendingModCount() > 0) return false;
    TezModBase* top = UIClass::GetTopUIModBase();
    // A negative lastTapAt_ means there is no earlier tap to wait for.
    return top != nullptr && top->CanCLICK() && (lastTapAt_ < 0 || Now() - lastTapAt_ >= kRetapSeconds);
}

void MapTapJob::Tick() {
    // A Tick that lifts the finger does nothing else, which keeps a release apart from the next
    // press.
    if (finger_.Lift()) return;
    switch (stage_) {
        case Stage::CloseList: {
            TezModBase* list = ModManage::GetModBaseByName(MissionListMod::kModName);
            // The window being gone, and not the tap on Back, ends this stage. A list that was
            // never open passes straight through, and a tap without effect is repeated after
            // kRetapSeconds.
            if (list == nullptr) {
                stage_ = Stage::City;
                lastTapAt_ = -1;
                break;
            }
            if (!ReadyToTap() || UIClass::GetTopUIModBase() != list) break;
            if (platform::SceneObject* back = player::Below(list->Object(), "Back");
                back != nullptr && back->ActiveInHierarchy())
                PressObject(*back, std::string(MissionListMod::kModName) + "/Back");
            break;
        }
        case Stage::City:
            TapCity();
            break;
        case Stage::Move:
            TapMove();
            break;
        case Stage::Walk:
            // Just after the Move tap the team may still stand still. Arrival therefore needs a
            // Tick that saw it moving, then one where it has stopped in city_.
            if (FightTeam::IsMoving(slot_)) {
                setOff_ = true;
                break;
            }
            if (setOff_ && FightTeam::GetTeamCityID(slot_) == city_) {
                Print("team " + std::to_string(slot_) + " arrived at " + RCurMapInfo::GetCityName(city_));
                stage_ = Stage::Done;
            }
            break;
        case Stage::Done:
            break;
    }
}

// A neighbour of the selected team's city that the pointer reaches at its model.
void MapTapJob::TapCity() {
    WorldMapPVEMod* map = WorldMapPVEMod::instance;
    if (map == nullptr || !map->isStartDone || UIClass::GetTopUIModBase() != map || !ReadyToTap()) return;
    // Read again on each attempt and left alone once a city is tapped, so a later change of
    // selection does not change which team is watched.
    slot_ = FightTeam::GetNowSelIndex();
    const TezJson::JsonData links = RCurMapInfo::GetCityCFG(FightTeam::GetTeamCityID(slot_))["cityLinkIDArr"];
    if (links.IsNull() || !links.IsArray()) return;
    for (const TezJson::JsonData& link : links.Elements()) {
        const std::string city = link.ToText();
        platform::Vector2 at{};
        // The first link in config order that is on the screen and uncovered wins. If none
        // qualifies, the stage stays City and the next Tick looks again.
        if (!CityPoint(city, at) || NameAt(at) != std::string(kCityClick) + city) continue;
        city_ = city;
        Press(at, "WorldMapPVEMod/" + std::string(kCityClick) + city + " (" + RCurMapInfo::GetCityName(city) +
                      ")");
        stage_ = Stage::Move;
        // This must follow Press, which sets the time. Clearing it lets the Move button be tapped
        // as soon as the tip shows it.
        lastTapAt_ = -1;
        return;
    }
}

void MapTapJob::TapMove() {
    platform::SceneObject* move = TipButton(city_, "BtnMove");
    if (move == nullptr || !ReadyToTap()) return;
    platform::Vector2 at{};
    // The name is checked at the very point that will be pressed, since an active button may still
    // lie under something else.
    if (!player::CentreOf(*move, at) || NameAt(at) != "BtnMove") return;
    Press(at, RCurMapInfo::GetCityName(city_) + "'s tip/BtnMove");
    stage_ = Stage::Walk;
}

}  // namespace tez
