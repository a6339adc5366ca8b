/*
 * Keeps the marching teams of the world map, one per slot: creates them, searches city paths,
 * walks them and draws their route lines. A path is stored destination first and start last, and
 * is walked from the back. Pathfinding writes the slot's path and destination, then StartMove
 * launches MoveIE, which awaits LegIE once per pair of neighbouring cities. Ordering a team that
 * is already walking only replaces the stored path and destination; the running leg notices this
 * through CheckNewDest. Init has to come first, since it supplies the city data that positions and
 * links are built from.
 */
#include "worldmap/FightTeam.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "battle/engine/BasicDataLogic.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/scene/LiveComponent.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapSupport.h"

namespace tez {

using platform::SceneObject;
using platform::Vector3;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

constexpr const char* kName = "FightTeam";
// Marks a city the search has not reached. It has to stay above any real hop count, because the
// search and the walk back both compare it as an ordinary number.
constexpr int kNoCount = 9999;

// Null handles answer no kind at all.
bool IsObj(const JsonData& v) {
    return !v.IsNull() && v.IsObject();
}
bool IsArr(const JsonData& v) {
    return !v.IsNull() && v.IsArray();
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < FightTeam::kSlots;
}

float Now() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

float MoveTimeOrDefault(float moveTime) {
    return moveTime < 0 ? BasicDataLogic::GetCityMoveTimeBasic() : moveTime;
}

float Coordinate(const JsonData& city, std::string_view key) {
    return JsonReads::FloatIfNumber(city, key).value_or(0);
}

// Goes by the remaining time that LegIE writes, whereas IsMoving goes by the routine handle.
// MoveIE sets the time to zero at the end of a path, which is what makes a team count as staying
// in its city again.
bool Travelling(const ItemObjDicInfo* team) {
    return team != nullptr && team->moveRemainingTime > 0;
}

// The vertical anchor of the map's click canvas, as the pan callback places the rectangles.
float ParentMoveY() {
    SceneObject* canvas = AliveObject(ItemObjDicInfo::cityClickCanvasTr);
    const float y = canvas != nullptr ? platform::RectTransform::Of(*canvas).AnchoredPosition().y : 0.0f;
    return y + static_cast<float>(TezSceneBase::bottomVal);
}

}  // namespace

// One leg's timing, kept across the frames of the leg.
struct FightTeam::Leg {
    // The leg runs from a to b; the two are swapped when the team turns round halfway.
    std::string a, b;
    // The points of the leg including both ends. Segment k joins way[k] and way[k + 1], so dur
    // holds one entry less than way.
    std::vector<Vector3> way;
    std::vector<float> dur;
    size_t k = 0;
    float segStart = 0;
    float legStart = 0;
    float legTime = 0;
    // Time needed for the legs that follow this one, added to what is left of this leg to give the
    // team's remaining time.
    float restTime = 0;
    float moveTime = 0;
    // The destination this leg last acted on. A difference from moveDestArr is the sign of a new
    // order.
    std::string seenDest;
};

// ---- set-up and slots

void FightTeam::Init(SceneObject* mapRoot, const JsonData& dict, const JsonData& route, TezModBase* mod) {
    mapRootTr = mapRoot != nullptr ? mapRoot->Handle() : std::weak_ptr<SceneObject>();
    cityDict = dict;
    cityRoute = route;
    worldMapPVEMod = mod;
    // The raw module pointer cannot tell whether its object still exists, so StartOnMap checks
    // this weak handle before using it.
    modLife_ = mod != nullptr ? mod->Handle() : std::weak_ptr<SceneObject>();
    // Has to follow the assignment of cityDict, which it reads. The search uses only the links
    // built here, so later changes to the city data need another call.
    BuildLinks();
}

ItemObjDicInfo* FightTeam::TeamObj(int slot) {
    const auto it = teamObjDic.find(slot);
    return it != teamObjDic.end() ? it->second.get() : nullptr;
}

// Creates the slot's team or reuses the one it has. Calling it again with the same general and
// city changes nothing, so the random offset and the current position are kept.
void FightTeam::CreatTeam(int _index, const std::string& _genID, const std::string& _cityID, int horseType,
                          int64_t _rid) {
    if (!ValidSlot(_index)) {
        Logger::Error("FightTeam: no team slot " + std::to_string(_index));
        return;
    }
    std::shared_ptr<ItemObjDicInfo>& team = teamObjDic[_index];
    if (team == nullptr) {
        team = std::make_shared<ItemObjDicInfo>();
        team->Init(std::string(moveTeamPath), "", _genID, horseType, true);
    }
    const auto slot = static_cast<size_t>(_index);
    if (genIDList[slot] == _genID && cityIDList[slot] == _cityID) return;
    team->RefTip(_index, _genID, _rid);
    genIDList[slot] = _genID;
    cityIDList[slot] = _cityID;
    // Spreads teams that stand in the same city. A random value of 0.5 gives an offset of 4.5 on
    // that axis. ResetTeamPos below reads both this offset and the city just stored, so it comes
    // last.
    genXYOffset[slot] = {3.0f + 3.0f * MathUtils::GetRandomFloat(), 0,
                         3.0f + 3.0f * MathUtils::GetRandomFloat()};
    ResetTeamPos(_index);
}

void FightTeam::DisTeam(int _teamIndex) {
    const auto it = teamObjDic.find(_teamIndex);
    if (it == teamObjDic.end()) return;
    if (ValidSlot(_teamIndex)) {
        teamMoveCorArr[static_cast<size_t>(_teamIndex)].Stop();
        teamMoveCorArr[static_cast<size_t>(_teamIndex)] = platform::RoutineHandle();
        // CreatTeam returns early when general and city are unchanged. With the general cleared, a
        // new team in this slot for the same pair still gets its tip and position set.
        genIDList[static_cast<size_t>(_teamIndex)].clear();
    }
    // The team leaves the dictionary before it is torn down, so TeamObj no longer finds it while
    // ClearRoute and DisObj run.
    const std::shared_ptr<ItemObjDicInfo> team = std::move(it->second);
    teamObjDic.erase(it);
    if (team != nullptr) {
        team->ClearRoute();
        team->DisObj();
    }
}

void FightTeam::DisAllTeam() {
    for (int slot = 0; slot < kSlots; ++slot) DisTeam(slot);
}

void FightTeam::ClearLine() {
    for (const auto& [slot, team] : teamObjDic)
        if (team != nullptr) team->ClearRoute();
}

void FightTeam::ResetTeamPos(int _index) {
    ItemObjDicInfo* team = TeamObj(_index);
    if (team == nullptr || !ValidSlot(_index)) return;
    team->SetPos(GetCityOffsetPos(cityIDList[static_cast<size_t>(_index)], _index, false));
}

// ---- positions

Vector3 FightTeam::GetCityPos(const std::string& _cityID) {
    // An unknown city yields the last value left in temPos, not zero, so callers that need a real
    // position must pass a city that exists in cityDict.
    if (!IsObj(cityDict) || !cityDict.ContainsKey(_cityID)) return temPos;
    const JsonData city = cityDict[_cityID];
    if (!IsObj(city)) return temPos;
    temPos = {Coordinate(city, "positionX"), Coordinate(city, "positionY"), Coordinate(city, "positionZ")};
    return temPos;
}

// Adds the common stay offset and the slot's own random offset to the city position. An index
// outside the slots gets no random part. The flag does not alter the result; it only decides
// whether temPos is reset to zero or keeps the returned position.
Vector3 FightTeam::GetCityOffsetPos(const std::string& _cityID, int _index, bool _isCreatVec3) {
    if (!IsObj(cityDict)) {
        Logger::Error("cityDict为空，不对头");
        return temPos;
    }
    if (!cityDict.ContainsKey(_cityID)) {
        Logger::Error("_cityID找不到：" + _cityID);
        return temPos;
    }
    const Vector3 offset = ValidSlot(_index) ? genXYOffset[static_cast<size_t>(_index)] : Vector3{};
    const Vector3 pos = GetCityPos(_cityID) + Vector3{cityStayOffsetX, 0, cityStayOffsetZ} + offset;
    temPos = _isCreatVec3 ? Vector3{} : pos;
    return pos;
}

// ---- selection and state

void FightTeam::SetNowSelIndex(int _teamIndex, bool follow) {
    ItemObjDicInfo* team = TeamObj(_teamIndex);
    if (team == nullptr) return;
    const int before = nowSelIndex;
    if (before != _teamIndex)
        if (ItemObjDicInfo* old = TeamObj(before)) old->CancelSel();
    nowSelIndex = _teamIndex;
    // Both cities are refreshed after nowSelIndex has changed, the newly selected team's first and
    // then the one left behind. A previous index outside the slots passes an empty city ID.
    WorldMapSupport::RefshCityTipUI(GetTeamCityID(_teamIndex), false);
    WorldMapSupport::RefshCityTipUI(GetTeamCityID(before), false);
    if (!follow) return;
    // Only selecting the already selected team again centres the map on it; a first selection just
    // shows the selection effect.
    if (before == _teamIndex)
        if (MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get())
            mover->SetPosToCenter(team->GetPos(), nullptr);
    team->SetSelFX();
}

// For a walking team this is the city at the end of its current leg, because LegIE stores it when
// the leg begins.
std::string FightTeam::GetTeamCityID(int _index) {
    return ValidSlot(_index) ? cityIDList[static_cast<size_t>(_index)] : std::string();
}

// Points into the slot array, so the text behind it changes when CreatTeam or DisTeam touches the
// slot. It is null for an index outside the slots.
const std::string* FightTeam::GetGenID(int _index) {
    return ValidSlot(_index) ? &genIDList[static_cast<size_t>(_index)] : nullptr;
}

std::string FightTeam::GetNowSelStayCityID() {
    const ItemObjDicInfo* team = TeamObj(nowSelIndex);
    if (team == nullptr || Travelling(team)) return {};
    return GetTeamCityID(nowSelIndex);
}

// The out parameter receives the selected index even when the answer is false.
bool FightTeam::IsStayCity(const std::string& _cityID, int& _nowSelIndex) {
    _nowSelIndex = nowSelIndex;
    const ItemObjDicInfo* team = TeamObj(nowSelIndex);
    return team != nullptr && !Travelling(team) && GetTeamCityID(nowSelIndex) == _cityID;
}

// Moves the selected team to the given city at once, without a march. A travelling team is left
// alone, since its leg would overwrite the position in the next frame.
void FightTeam::CorrectCity(const std::string& _cityID) {
    if (nowSelIndex < 0) return;
    const ItemObjDicInfo* team = TeamObj(nowSelIndex);
    if (team == nullptr || Travelling(team) || GetTeamCityID(nowSelIndex) == _cityID) return;
    cityIDList[static_cast<size_t>(nowSelIndex)] = _cityID;
    ResetTeamPos(nowSelIndex);
}

bool FightTeam::IsMoving(int _teamIndex) {
    return ValidSlot(_teamIndex) && teamMoveCorArr[static_cast<size_t>(_teamIndex)].IsRunning();
}

void FightTeam::FollowTeam(int _teamIndex, bool _force) {
    if (followTeamNeedForce && !_force) return;
    const ItemObjDicInfo* team = TeamObj(_teamIndex);
    MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get();
    if (team != nullptr && mover != nullptr) mover->SetPosToCenterNow(team->GetPos());
}

// ---- sending a team

std::string FightTeam::GoToCity(const std::string& _cityID, const InCityCall& _inCityCall,
                                const DoneCall& _doneCall) {
    const int slot = nowSelIndex;
    if (TeamObj(slot) == nullptr) {
        MessageManager::ShowMsg(kName, "当前没有选中任何队伍，行动取消。", {}, "信息");
        return {};
    }
    SetDoneCall(_doneCall);
    // If the team is walking, the search starts from the city it is about to reach. Even when that
    // city is the target, Pathfinding must run, so that the destination changes and the march ends
    // there. The returned city tells that a search was made, not that it found a path.
    const std::string from = GetTeamCityID(slot);
    if (IsMoving(slot) || from != _cityID) {
        Pathfinding(from, _cityID, slot, true, -1);
        return from;
    }
    if (_inCityCall) _inCityCall(_cityID, slot);
    return {};
}

void FightTeam::SetDoneCall(const DoneCall& doneCall) {
    // Keyed by the selected slot, so a later order for the same team replaces the callback. MoveIE
    // removes it once the path has been walked.
    doneCallDic[nowSelIndex] = doneCall;
}

// ---- path search

void FightTeam::BuildLinks() {
    // Cities are numbered in order of first appearance, in the dictionary or in a link list. If
    // the first city A links to B, A gets 0 and B gets 1 before B's own entry is read. A city that
    // appears only in link lists has a number but no links of its own.
    cityNum_.clear();
    cityName_.clear();
    links_.clear();
    const auto number = [](const std::string& city) {
        const auto [it, added] = cityNum_.try_emplace(city, static_cast<int>(cityName_.size()));
        if (added) {
            cityName_.push_back(city);
            links_.emplace_back();
        }
        return it->second;
    };
    if (!IsObj(cityDict)) return;
    for (const auto& key : cityDict.Keys()) {
        const std::string city(key);
        const int from = number(city);
        const JsonData entry = cityDict[city];
        const JsonData linked =
            IsObj(entry) && entry.ContainsKey("cityLinkIDArr") ? entry["cityLinkIDArr"] : JsonData(nullptr);
        if (!IsArr(linked)) continue;
        for (int i = 0; i < linked.Count(); ++i) {
            const std::string to = JsonReads::TextForm(linked[i]);
            // Taken before links_ is indexed, because number may append to links_ and so move its
            // elements in memory.
            const int next = number(to);
            links_[static_cast<size_t>(from)].push_back(next);
        }
    }
}

// Fills pathList destination first. With links A to B and B to C in both directions, a search from
// A to C counts A 0, B 1 and C 2, and walking back gives C, B, A. Equal start and destination give
// a list of one city, without asking whether the city is known.
bool FightTeam::PathfindingRun(const std::string& _startCity, const std::string& _destCity,
                               std::vector<std::string>& pathList) {
    pathBuffDic.clear();
    pathList.clear();
    // Breadth-first over the links: the same fewest-hop counts as relaxing each city again only
    // with a smaller count, once per city. The destination is never expanded.
    const auto startIt = cityNum_.find(_startCity);
    const auto destIt = cityNum_.find(_destCity);
    if (_startCity == _destCity) {
        pathBuffDic[_startCity] = 0;
        pathList.push_back(_startCity);
        return true;
    }
    std::vector<int> count(cityName_.size(), kNoCount);
    if (startIt != cityNum_.end()) {
        const int dest = destIt != cityNum_.end() ? destIt->second : -1;
        std::vector<int> queue;
        queue.reserve(cityName_.size());
        queue.push_back(startIt->second);
        count[static_cast<size_t>(startIt->second)] = 0;
        for (size_t head = 0; head < queue.size(); ++head) {
            const int city = queue[head];
            if (city == dest) continue;
            const int next = count[static_cast<size_t>(city)] + 1;
            for (const int linked : links_[static_cast<size_t>(city)]) {
                // Breadth-first order makes the first count given to a city its smallest, so this
                // skips cities already reached and each one enters the queue at most once.
                if (count[static_cast<size_t>(linked)] <= next) continue;
                count[static_cast<size_t>(linked)] = next;
                queue.push_back(linked);
            }
        }
        for (const int city : queue)
            pathBuffDic[cityName_[static_cast<size_t>(city)]] = count[static_cast<size_t>(city)];
    } else {
        pathBuffDic[_startCity] = 0;
    }
    if (destIt == cityNum_.end() || count[static_cast<size_t>(destIt->second)] == kNoCount) {
        Logger::Error("路线不通啊：" + _startCity + ", " + _destCity);
        return false;
    }
    // Walk back from the destination, taking the first linked city listed with a smaller count;
    // with links listed one way only the walk may stop before the start.
    int city = destIt->second;
    pathList.push_back(_destCity);
    while (cityName_[static_cast<size_t>(city)] != _startCity) {
        int back = -1;
        for (const int linked : links_[static_cast<size_t>(city)]) {
            if (count[static_cast<size_t>(linked)] < count[static_cast<size_t>(city)]) {
                back = linked;
                // The count drops with every step back, so the walk cannot circle. Unreached
                // neighbours hold 9999 and are never chosen.
                break;
            }
        }
        if (back < 0) break;
        city = back;
        pathList.push_back(cityName_[static_cast<size_t>(city)]);
    }
    return true;
}

// A failed search leaves the stored path and destination alone, so a team on the march carries on
// as before. For a walking team StartMove returns at once, and the running leg takes up what is
// stored here.
void FightTeam::Pathfinding(const std::string& _startCity, const std::string& _destCity, int _moveIndex,
                            bool _creatRoute, float _moveTime) {
    if (!ValidSlot(_moveIndex)) return;
    std::vector<std::string> path;
    if (!PathfindingRun(_startCity, _destCity, path)) return;
    moveDestArr[static_cast<size_t>(_moveIndex)] = _destCity;
    Logger::Warning("路线找到");
    pathListArr[static_cast<size_t>(_moveIndex)] = std::move(path);
    StartMove(_moveIndex, _creatRoute, _moveTime);
}

// ---- moving

platform::RoutineHandle FightTeam::StartOnMap(platform::Routine routine) {
    if (worldMapPVEMod != nullptr && !modLife_.expired())
        return worldMapPVEMod->StartRoutine(std::move(routine));
    return UIClass::StartRoutine(std::move(routine));
}

void FightTeam::StartMove(int _teamIndex, bool _creatRoute, float _moveTime) {
    if (!ValidSlot(_teamIndex) || IsMoving(_teamIndex)) return;
    // A path that ends at once clears the handle before it is stored: keep the new one apart.
    platform::RoutineHandle handle = StartOnMap(MoveIE(_teamIndex, _creatRoute, _moveTime));
    // The finished routine's callback may already have sent the team on and stored a handle for
    // that march; storing a finished handle here would overwrite it.
    if (handle.IsRunning()) teamMoveCorArr[static_cast<size_t>(_teamIndex)] = std::move(handle);
}

platform::Routine FightTeam::MoveIE(int slot, bool creatRoute, float moveTime) {
    const auto s = static_cast<size_t>(slot);
    if (creatRoute) CreatRoute(slot, pathListArr[s]);
    // A copy, because a new order can replace pathListArr while a leg is awaited. Comparing the
    // copy's front with moveDestArr after the leg shows whether that happened.
    const std::vector<std::string> path = pathListArr[s];
    for (int i = static_cast<int>(path.size()) - 1; i >= 1; --i) {
        co_await LegIE(slot, path, i, moveTime);
        if (path.front() != moveDestArr[s]) {
            // A new destination: its path starts where this leg ended, with the route drawn.
            teamMoveCorArr[s].Detach();
            // Without an empty handle StartMove would take the team as still moving and return.
            // The handle is detached first because it refers to the very routine running here.
            teamMoveCorArr[s] = platform::RoutineHandle();
            StartMove(slot, false, -1);
            co_return;
        }
    }
    ItemObjDicInfo* team = TeamObj(slot);
    if (team != nullptr) {
        team->CaseForward();
        team->PlayStop();
        // Cleared together with the handle before the callback runs, so the callback finds a team
        // that is neither travelling nor moving.
        team->moveRemainingTime = 0;
    }
    teamMoveCorArr[s].Detach();
    teamMoveCorArr[s] = platform::RoutineHandle();
    if (team != nullptr) team->ClearRoute();
    // Taken out before the call: the callback may send the team on with a callback of its own.
    const auto it = doneCallDic.find(slot);
    if (it == doneCallDic.end()) co_return;
    const DoneCall done = std::move(it->second);
    doneCallDic.erase(it);
    if (done) done(slot, path.front());
}

// Walks from path[index] to path[index - 1]. Position follows from elapsed time, not from a fixed
// step per frame, so the frame rate does not change the speed.
platform::Routine FightTeam::LegIE(int slot, std::vector<std::string> path, int index, float moveTime) {
    const auto s = static_cast<size_t>(slot);
    Leg leg;
    leg.a = path[static_cast<size_t>(index)];
    leg.b = path[static_cast<size_t>(index) - 1];
    const Vector3 a = GetCityOffsetPos(leg.a, slot, false);
    Vector3 b = GetCityOffsetPos(leg.b, slot, false);
    // Set on departure, not on arrival: an order given during the leg then searches from the city
    // where the team will be free to leave.
    cityIDList[s] = leg.b;
    leg.way.push_back(a);
    AppendRoutePoints(leg.a, leg.b, 0, leg.way);
    leg.way.push_back(b);
    leg.moveTime = MoveTimeOrDefault(moveTime);
    if (ItemObjDicInfo* team = TeamObj(slot)) team->PlayRun();
    for (size_t k = 0; k + 1 < leg.way.size(); ++k) {
        // moveTime is time per unit of distance: at 0.5, a segment of length 10 lasts 5.
        leg.dur.push_back(leg.moveTime * Vector3::Distance(leg.way[k], leg.way[k + 1]));
        leg.legTime += leg.dur.back();
    }
    // Starts one index below this leg. For the path C, B, A and the leg from A to B the index is
    // 2, and the rest is B to C.
    leg.restTime = leg.moveTime * PathLength(slot, path, index - 1);
    const float start = Now();
    leg.legStart = start;
    leg.segStart = start;
    leg.seenDest = path.front();
    const float parentMoveY = ParentMoveY();
    while (leg.k + 1 < leg.way.size()) {
        const float now = Now();
        const float e = now - leg.segStart;
        const float duration = leg.dur[leg.k];
        // A segment of no length is passed at once (its interpolation would divide by zero).
        if (duration > 0 && e <= duration) {
            const Vector3 from = leg.way[leg.k], to = leg.way[leg.k + 1];
            const Vector3 pos = from + (to - from) * (e / duration);
            if (ItemObjDicInfo* team = TeamObj(slot)) {
                team->SetPos(pos);
                team->SetForward(pos, to);
                team->RefMapClickRect(true, parentMoveY);
                team->moveRemainingTime = leg.restTime + leg.legTime - (now - leg.legStart);
            }
            CheckNewDest(slot, leg, now);
            co_await platform::NextFrame();
        } else {
            // No wait here, so the next segment is evaluated in the same frame. Past the last one
            // the loop ends.
            ++leg.k;
            leg.segStart = now;
        }
    }
    // Read from way again, since a turn round reverses it and the end is then the city the leg
    // came from.
    b = leg.way.back();
    if (ItemObjDicInfo* team = TeamObj(slot)) team->SetPos(b);
}

// Handles an order given during the leg. The stored path already starts at b; if it also contains
// a, the team turns back on the spot, otherwise it finishes the leg and MoveIE starts the new path
// from b.
void FightTeam::CheckNewDest(int slot, Leg& leg, float now) {
    const auto s = static_cast<size_t>(slot);
    if (moveDestArr[s] == leg.seenDest) return;
    std::vector<std::string>& q = pathListArr[s];
    const bool hasA = std::find(q.begin(), q.end(), leg.a) != q.end();
    const bool hasB = std::find(q.begin(), q.end(), leg.b) != q.end();
    if (hasA && hasB) {
        // Back through A: the team turns round where it is.
        CreatRoute(slot, q);
        // Drops the old b from the stored path after the full line has been drawn. The path now
        // starts at the city the reversed leg ends in, as MoveIE needs when it restarts.
        q.pop_back();
        std::swap(leg.a, leg.b);
        cityIDList[s] = leg.b;
        leg.restTime = leg.moveTime * PathLength(slot, q, static_cast<int>(q.size()) - 1);
        std::reverse(leg.way.begin(), leg.way.end());
        std::reverse(leg.dur.begin(), leg.dur.end());
        // Mirrors the segment index. With 4 points there are segments 0 to 2, so segment 0 becomes
        // 2 and segment 1 stays 1.
        leg.k = leg.way.size() - 2 - leg.k;
        // Makes the time spent on the segment into the time left. For a duration of 10 begun at
        // 100 and a turn at 103, the start becomes 96, so 7 counts as elapsed and the team stays
        // where it is. The next line does the same for the whole leg.
        leg.segStart = 2 * now - leg.dur[leg.k] - leg.segStart;
        leg.legStart = now - (leg.legTime - (now - leg.legStart));
        Notice::DispatchEvent(TALK_RE_SET_TARGET_CITY, slot);
    } else {
        // The new path leaves from B: the line still starts at A.
        std::vector<std::string> drawn = q;
        // Paths list their start last, so appending a makes it the first point of the drawn line.
        // The stored path itself is not changed.
        drawn.push_back(leg.a);
        CreatRoute(slot, drawn);
    }
    leg.seenDest = moveDestArr[s];
}

// Appends only the points between two cities; callers add the city positions themselves. A route
// stored for the opposite direction is read from its end, so one entry serves both ways. With
// neither key present nothing is added and the leg is a straight line.
void FightTeam::AppendRoutePoints(const std::string& from, const std::string& to, float addY,
                                  std::vector<Vector3>& out) {
    if (!IsObj(cityRoute)) return;
    const auto point = [&](const JsonData& p) {
        if (!IsArr(p) || p.Count() < 3) return Vector3{0, addY, 0};
        return Vector3{JsonReads::FloatIfNumber(p[0], 0), JsonReads::FloatIfNumber(p[1], 0) + addY,
                       JsonReads::FloatIfNumber(p[2], 0)};
    };
    const std::string forwards = from + "_" + to;
    if (cityRoute.ContainsKey(forwards)) {
        const JsonData points = cityRoute[forwards];
        if (IsArr(points))
            for (int i = 0; i < points.Count(); ++i) out.push_back(point(points[i]));
        return;
    }
    const std::string backwards = to + "_" + from;
    if (!cityRoute.ContainsKey(backwards)) return;
    const JsonData points = cityRoute[backwards];
    if (IsArr(points))
        for (int i = points.Count() - 1; i >= 0; --i) out.push_back(point(points[i]));
}

// Builds the same points as LegIE, offsets included, so the predicted time of a later leg agrees
// with the time it is given when walked.
float FightTeam::LegLength(int slot, const std::string& from, const std::string& to) {
    std::vector<Vector3> way{GetCityOffsetPos(from, slot, false)};
    AppendRoutePoints(from, to, 0, way);
    way.push_back(GetCityOffsetPos(to, slot, false));
    float length = 0;
    for (size_t k = 0; k + 1 < way.size(); ++k) length += Vector3::Distance(way[k], way[k + 1]);
    return length;
}

// Sums the legs from the given index down to the destination. An index past the end is clamped,
// and one below 1 gives zero.
float FightTeam::PathLength(int slot, const std::vector<std::string>& path, int from) {
    float length = 0;
    for (int i = std::min(from, static_cast<int>(path.size()) - 1); i >= 1; --i)
        length += LegLength(slot, path[static_cast<size_t>(i)], path[static_cast<size_t>(i) - 1]);
    return length;
}

// ---- the route line

void FightTeam::CreatRoute(int _teamIndex, const std::vector<std::string>& _pathList) {
    const auto it = teamObjDic.find(_teamIndex);
    // The empty check also protects the loop below: size() - 1 on an empty list would wrap round
    // to a huge index.
    if (it == teamObjDic.end() || it->second == nullptr || _pathList.empty()) return;
    ItemObjDicInfo& team = *it->second;
    platform::LineRenderer* line = team.GetLineRenderer(_teamIndex);
    team.ClearRoute();
    const float addY = WarBasicCfg::cityRouteAddY;
    const Vector3 raise{0, addY, 0};
    size_t count = 0;
    const auto put = [&count](Vector3 p) {
        // The buffer is kept between calls and grows by doubling, so it may hold old points past
        // count. Only the first count entries are handed to the line.
        if (count >= routeListTmp.size()) routeListTmp.resize(std::max<size_t>(2, routeListTmp.size() * 2));
        routeListTmp[count++] = p;
    };
    std::vector<Vector3> points;
    for (size_t i = _pathList.size() - 1; i >= 1; --i) {
        put(GetCityOffsetPos(_pathList[i], _teamIndex, false) + raise);
        points.clear();
        AppendRoutePoints(_pathList[i], _pathList[i - 1], addY, points);
        for (const Vector3& p : points) put(p);
    }
    const std::string& dest = _pathList.front();
    put(GetCityOffsetPos(dest, _teamIndex, false) + raise);
    // Uses the common stay offset without the slot's random part, so the effect sits at the same
    // spot of the city for every team.
    team.SetCityFx(GetCityPos(dest) + Vector3{cityStayOffsetX, addY, cityStayOffsetZ}, dest);
    if (line == nullptr) return;
    line->SetPositionCount(static_cast<int>(count));
    line->SetPositions(
        std::vector<Vector3>(routeListTmp.begin(), routeListTmp.begin() + static_cast<long>(count)));
    team.routeMoveCor = StartOnMap(RouteScrollIE(it->second));
}

platform::Routine FightTeam::RouteScrollIE(std::weak_ptr<ItemObjDicInfo> team) {
    // The offset is worked out from the time since this start, so the scrolling speed does not
    // depend on the frame rate.
    const float start = Now();
    while (true) {
        const auto held = team.lock();
        if (held == nullptr) co_return;
        if (platform::LineRenderer* line = held->lineRenderer.Get())
            if (const auto material = line->sharedMaterial())
                material->SetTextureOffset("_MainTex",
                                           {-WarBasicCfg::mapRouteMoveSpeed * (Now() - start), 0});
        co_await platform::NextFrame();
    }
}

// ---- shown moves

void FightTeam::ShowTeamMove(const std::string& _genID, int64_t _rid, const std::string& _startCity,
                             const std::string& _destCity, TezModBase* _modBase, int _teamIndex,
                             bool _cameraFollow, bool _creatRoute, std::function<void()> _callbackFun,
                             float _stayTime, bool _mustCreat, float _moveTime) {
    // The routine runs apart from the window that asked for it, so it gets a weak handle and looks
    // the window up again before each use.
    std::weak_ptr<SceneObject> life = _modBase != nullptr ? _modBase->Handle() : std::weak_ptr<SceneObject>();
    UIClass::StartRoutine(ShowTeamMoveIE(_genID, _rid, _startCity, _destCity, std::move(life), _modBase,
                                         _teamIndex, _cameraFollow, _creatRoute, std::move(_callbackFun),
                                         _stayTime, _mustCreat, _moveTime))
        .Detach();
}

platform::Routine FightTeam::ShowTeamMoveIE(std::string genID, int64_t rid, std::string startCity,
                                            std::string destCity, std::weak_ptr<SceneObject> modLife,
                                            TezModBase* modBase, int teamIndex, bool cameraFollow,
                                            bool creatRoute, std::function<void()> callbackFun,
                                            float stayTime, bool mustCreat, float moveTime) {
    const auto window = [&modLife, modBase]() -> TezModBase* {
        const auto obj = modLife.lock();
        return obj != nullptr && !obj->IsDestroyed() ? modBase : nullptr;
    };
    // 1. A forced creation asks for slots past the arrays: the search stops at the last slot.
    int slot = teamIndex;
    // An index of -1 asks for a free slot above the configured team count. A slot is taken as long
    // as teamObjDic has an entry for it, so DisTeam at the end makes it available again.
    if (slot == -1) {
        for (int s = WarBasicCfg::teamNum + 1; s < kSlots; ++s) {
            if (teamObjDic.find(s) == teamObjDic.end()) {
                slot = s;
                break;
            }
        }
        if (slot == -1) {
            if (mustCreat)
                Logger::Warning("FightTeam: every shown-move slot is taken; the march is not shown");
            if (callbackFun) callbackFun();
            co_return;
        }
    } else if (!ValidSlot(slot)) {
        Logger::Error("FightTeam: no team slot " + std::to_string(slot) + " for a shown move");
        // Both early exits still run the callback, so a caller waiting for the march is not left
        // hanging. Loading has not been locked yet, so there is nothing to release.
        if (callbackFun) callbackFun();
        co_return;
    }
    // 2.
    if (TezModBase* mod = window()) mod->LockLoading(0, "加载中...");
    // 3.
    CreatTeam(slot, genID, startCity, GenCFG::GetGenhColor(genID, -1), rid);
    // 4.
    if (cameraFollow) {
        // Keeps unforced FollowTeam calls from pulling the map away during this march; the calls
        // here pass true.
        followTeamNeedForce = true;
        FollowTeam(slot, true);
    }
    // 5. A model that failed to load, or none, ends the wait.
    while (true) {
        // Looked up anew each frame, because the team can be removed while the routine waits.
        ItemObjDicInfo* team = TeamObj(slot);
        WarGenCon* model = team != nullptr ? team->warGenCon.Get() : nullptr;
        if (model == nullptr || model->loadDone || model->loadFailed) break;
        co_await platform::NextFrame();
    }
    // 6.
    Pathfinding(startCity, destCity, slot, creatRoute, moveTime);
    // 7.
    while (IsMoving(slot)) {
        // If no path was found the team is not moving, so this loop is skipped and the routine
        // goes on to the callback and clean-up.
        if (cameraFollow) FollowTeam(slot, true);
        co_await platform::NextFrame();
    }
    // 8.
    if (stayTime > 0) co_await platform::WaitSeconds(stayTime);
    // 9.
    if (callbackFun) callbackFun();
    if (cameraFollow) followTeamNeedForce = false;
    co_await platform::WaitSeconds(0.2);
    // 10.
    DisTeam(slot);
    // Releases the lock taken in step 2, unless the window has gone in the meantime.
    if (TezModBase* mod = window()) mod->UnLockLoading();
}

// Ends the marches and clears the route lines, but leaves the teams and their slot data in place.
void FightTeam::ResetForTests() {
    for (auto& handle : teamMoveCorArr) handle.Stop();
    for (auto& [slot, team] : teamObjDic)
        if (team != nullptr) team->ClearRoute();
}

}  // namespace tez
