/*
 * Rebuilds the team bar from the role data and ties it to the map objects and the camera.
 * CreateArmyList is the centre: the start-done notice, the "armys" data listener and the delayed
 * activation routine all end in it, and it finishes by choosing a selection through SetSelect.
 * Activation before the start-done notice just shows the bar, because isStart still holds the
 * rebuild back. The slots in teamControls are shared state: a slot is filled in CreatTeam and
 * emptied in DisTeamControl. Update moves the camera while the selected team travels, and a map
 * move event switches that off. Dispose undoes the subscriptions and empties the slots.
 */
#include <algorithm>
#include <charconv>

#include "app/CookieUtils.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "core/Notice.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/listen/DataSyncListener.h"
#include "roledata/readers/RPlayerGain.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/ModPar_GenLifeMod.h"
#include "worldmap/TeamControl.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;

namespace {

// Calls SetActive just on a real change, so a rebuild that repeats the same state does not switch
// the object again. Null is ignored, which lets callers pass the result of a name lookup directly.
void Show(SceneObject* object, bool show) {
    if (object != nullptr && object->ActiveSelf() != show) object->SetActive(show);
}

bool Alive(SceneObject* object) {
    return object != nullptr && !object->IsDestroyed();
}

}  // namespace

// The notice callbacks hold a raw this, so a bar that dies with a subscription still on must drop
// it here. After OnDestroy both flags are already false and nothing runs. destroying_ is set first
// because DisTeamControl reads it.
TeamGroupControl::~TeamGroupControl() {
    if (listening_ || moveListening_) {
        destroying_ = true;
        Dispose();
    }
}

// ---- start and the window's calls

void TeamGroupControl::Start() {
    TezControlBase::Start();
    teamFollow = CookieUtils::GetRoleInt("teamFollow", 1);
    showState = CookieUtils::GetRoleInt("teamShowState", 0);
    // The flag keeps a second Start from subscribing twice; Dispose clears it again.
    if (!listening_) {
        listening_ = true;
        startDoneSub_ =
            Notice::AddListener(WorldMapPVEMod::WorldMapPVEMod_START_DONE,
                                NoticeCallback::Of<&TeamGroupControl::WorldMapPVEMod_START_DONE>(this), 0);
    }
    if (auto* map = dynamic_cast<WorldMapPVEMod*>(ModBase())) {
        // The map module keeps this callback and may call it after the bar is gone, so it captures
        // a weak handle and looks the component up at call time instead of holding this.
        const std::weak_ptr<SceneObject> bar = Object()->Handle();
        map->SetWorldMapShowCallDef([bar](bool moveMap) {
            const auto o = bar.lock();
            if (o == nullptr || o->IsDestroyed()) return;
            if (auto* group = o->GetComponent<TeamGroupControl>()) group->ActivationFun(moveMap);
        });
    }
}

void TeamGroupControl::WorldMapPVEMod_START_DONE(const std::string&, const std::any&) {
    CreateArmyList();
    // Made once: when the notice comes again, the list is rebuilt but the existing listener stays.
    // isStart is set after the first build, and from then on ActivationIE may rebuild too.
    if (dataListener == nullptr && ModBase() != nullptr)
        dataListener =
            std::make_unique<DataSyncListener>("armys", "dataListenerFun", 0.2f, ModBase(), false, this);
    isStart = true;
}

void TeamGroupControl::dataListenerFun(const DataValue&) {
    CreateArmyList();
}

void TeamGroupControl::BindListenerFuns(ListenerFunTable<TeamGroupControl>& t) {
    // The string has to equal the function name given to the DataSyncListener in
    // WorldMapPVEMod_START_DONE; change both together.
    t.Class(NAME).Fun("dataListenerFun", &TeamGroupControl::dataListenerFun);
}

ListenerFun TeamGroupControl::FindListenerFun(std::string_view name) {
    return BindListenerFun(*this, name);
}

void TeamGroupControl::MiniHeadClick(SceneObject* bar, int teamIndex) {
    if (!Alive(bar)) return;
    if (auto* group = bar->GetComponent<TeamGroupControl>()) group->MiniHeadClick(teamIndex);
}

void TeamGroupControl::DeActivation(SceneObject* bar) {
    if (!Alive(bar)) return;
    if (auto* group = bar->GetComponent<TeamGroupControl>()) group->DeActivation();
}

// ---- the rebuild

void TeamGroupControl::CreateArmyList() {
    // The list and the count are rebuilt from nothing on each pass, while the items themselves are
    // reused where a slot is still filled.
    if (parentTf == nullptr) parentTf = GetObjByName("TeamContent");
    teamIndexList.clear();
    nowTeamNum = 0;
    // Capped at teamNum, so index stays inside teamControls even when the role data allows more
    // armies.
    const int maxArmy = std::min<int>(RPlayerGain::GetMaxArmy(), teamNum);
    for (int index = 0; index < maxArmy; ++index) {
        if (!RFightTeams::hasTeamGen(index)) {
            DisTeamControl(index);
            continue;
        }
        const auto team = RFightTeams::GetFightTeamGenData(index);
        if (TeamControl* item = teamControls[index]) {
            const std::string leader = RFightTeams::GetTeamLeaderGenId(team.get());
            // Another leader needs another model.
            const std::string* shown = FightTeam::GetGenID(index);
            // The old map object has to go before CreatTeam is called with the new leader. A null
            // name means that no leader is recorded for this index, so there is nothing to remove.
            if (shown != nullptr && *shown != leader) FightTeam::DisTeam(index);
            FightTeam::CreatTeam(index, leader, RFightTeams::GetTeamCity(team.get()), team->horseType, 0);
            item->showState = showState;
            // Items are initialised as not selected, also the one that was selected before; the
            // SetSelect call near the end of the rebuild marks the chosen one again.
            item->Init(team, "TeamCon|" + std::to_string(index), false, index);
        } else {
            CreatTeam(index, team);
        }
        // CreatTeam leaves the slot null when the team has no leader or the pool gives no item.
        // Such a team is neither listed nor counted, so it cannot become the selection below.
        if (teamControls[index] == nullptr) continue;
        teamIndexList.push_back(index);
        ++nowTeamNum;
    }
    // The add-team button.
    if (nowTeamNum < maxArmy && nowTeamNum < RPlayerGain::GetOpenArmyTop() && showState == 0) {
        // Example: with maxArmy 4, GetOpenArmyTop 3 and two listed teams, the expanded bar shows
        // the button; a third team makes 3 < 3 false and the button goes back to the pool.
        if (!Alive(addTeamBtn))
            addTeamBtn = UIClass::GetUIComp_Buff(std::string(teamCanvasAddPath), parentTf);
        if (Alive(addTeamBtn)) addTeamBtn->SetAsLastSibling();
    } else if (Alive(addTeamBtn)) {
        UIClass::DisUIComp_Buff(addTeamBtn);
        // The pointer is dropped with the return to the pool. If it were kept, the next rebuild
        // could take the pooled object for the bar's own and not fetch one.
        addTeamBtn = nullptr;
    }
    // The team-list button.
    if (showState == 0) {
        if (!Alive(checkTeamBtn))
            checkTeamBtn = UIClass::GetUIComp_Buff(std::string(teamCanvasCheckPath), parentTf);
        // Runs after the add-team button was moved to the end, which gives the order items, add
        // button, list button.
        if (Alive(checkTeamBtn)) checkTeamBtn->SetAsLastSibling();
    } else if (Alive(checkTeamBtn)) {
        UIClass::DisUIComp_Buff(checkTeamBtn);
        checkTeamBtn = nullptr;
    }
    if (teamIndexList.empty()) {
        // With no team to look at, the camera jumps to the capital, on the first pass even if
        // following is off. A false isMoveMap from ActivationFun suppresses one such jump, since
        // it is set back to true below.
        if ((teamFollow == 1 || isFirstIn) && isMoveMap)
            if (MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get())
                mover->SetPosToCenterNow(FightTeam::GetCityPos(RCurMapInfo::GetCapital()));
        isFirstIn = false;
        isMoveMap = true;
    } else {
        int selected = RFightTeams::GetCurSelectFtTeamIndex();
        // The stored selection may point to a team that has no item now. Example: with teams 1 and
        // 3 listed and 0 stored, team 1 is selected.
        if (std::find(teamIndexList.begin(), teamIndexList.end(), selected) == teamIndexList.end())
            selected = teamIndexList.front();
        // The first rebuild with a team passes true for toTeam, unless an empty one came before
        // it; later rebuilds pass false, so a data change is not treated like a click on a team.
        SetSelect(selected, isFirstIn);
        isFirstIn = false;
    }
    if (Object()->ActiveInHierarchy() && parentTf != nullptr)
        if (auto* layout = parentTf->GetComponent<ArrangeChildren>()) layout->ArrangeAdjust(true);
    PlaceDoor();
}

void TeamGroupControl::PlaceDoor() {
    SceneObject* door = GetObjByName("CanvasBtnTeamDoor");
    if (door == nullptr) return;
    if (CanvasBtn == nullptr) CanvasBtn = door->GetComponent<TezUIBase>();
    if (!WorldMapPVEMod::CaseMainGameUIObjVisible("CanvasBtnTeamDoor")) {
        Show(door, false);
        // Without the door the bar has no switch to expand it again, so the mode falls back to
        // expanded. The role setting is not written and keeps the player's choice.
        showState = 0;
        return;
    }
    Show(door, true);
    const auto* bar = Object()->GetComponent<TezUIBase>();
    const float width = bar != nullptr ? bar->Width.val : 0;
    Show(GetObjByName("ImgDoor0"), showState == 0);
    Show(GetObjByName("ImgDoor1"), showState != 0);
    if (CanvasBtn != nullptr) {
        // The door sits at a fixed share of the bar's width: for a width of 1000 that is 793
        // pixels collapsed and 25 expanded.
        CanvasBtn->X = {width * (showState != 0 ? 0.793f : 0.025f), SetType::Pixel};
        CanvasBtn->AdjustInfo(true);
    }
}

void TeamGroupControl::CreatTeam(int teamIndex, const std::shared_ptr<FightTeamDicCls>& record) {
    // Empties the slot first, so an earlier item and map object are gone even when one of the
    // checks below ends the method.
    DisTeamControl(teamIndex);
    const std::string leader = RFightTeams::GetTeamLeaderGenId(record.get());
    // A team without a leader gets no item.
    if (leader.empty() || teamIndex < 0 || teamIndex >= teamNum) return;
    TeamControl* item = TeamControl::CreatTeamControl(parentTf);
    if (item == nullptr) return;
    teamControls[teamIndex] = item;
    FightTeam::CreatTeam(teamIndex, leader, record->city, record->horseType, 0);
    item->Object()->SetAsLastSibling();
    item->showState = showState;
    item->Init(record, "TeamCon|" + std::to_string(teamIndex), false, teamIndex);
}

void TeamGroupControl::DisTeamControl(int teamIndex) {
    if (teamIndex < 0 || teamIndex >= teamNum) return;
    FightTeam::DisTeam(teamIndex);
    // The slot is cleared before the item is handed back, so teamControls does not keep a pointer
    // to a pooled item. During destruction the slot is cleared as well, but the object is left to
    // go with the bar.
    TeamControl* item = std::exchange(teamControls[teamIndex], nullptr);
    if (item == nullptr || destroying_) return;
    if (Alive(item->Object())) UIClass::DisUIComp_Buff(item->Object());
}

// ---- selection and clicks

void TeamGroupControl::SetSelect(int index, bool toTeam) {
    // An index without an item is refused before anything changes, so the former selection stays
    // whole. Clicks rely on this check for their range.
    if (index < 0 || index >= teamNum || teamControls[index] == nullptr) return;
    selectedIndex = index;
    FightTeam::SetNowSelIndex(index, toTeam);
    for (int i = 0; i < teamNum; ++i)
        if (teamControls[i] != nullptr && i != index) teamControls[i]->SetSelect(false);
    teamControls[index]->SetSelect(true);
    if (parentTf != nullptr)
        if (auto* layout = parentTf->GetComponent<ArrangeChildren>()) layout->ArrangeAdjust(false);
    // The role data is told last, when the bar and FightTeam already agree on the new index.
    RFightTeams::SetCurSelectFtTeamIndex(index);
}

// Serves the expanded bar; MiniHeadClick serves the collapsed one and tests for the opposite mode.
// The index is read from the start of par: "2" gives 2, while text without leading digits gives an
// error and returns.
void TeamGroupControl::TeamCon_ClickFun(const std::any&, const std::string& par) {
    if (showState != 0) return;
    int index = -1;
    // A click name without a team index selects nothing.
    if (std::from_chars(par.data(), par.data() + par.size(), index).ec != std::errc()) return;
    SetSelect(index, true);
}

void TeamGroupControl::MiniHeadClick(int index) {
    if (showState == 0) return;
    SetSelect(index, true);
}

// Subtracting from 1 flips between 0 and 1. The new mode is stored first and reaches the items
// with the delayed rebuild that ActivationFun starts.
void TeamGroupControl::CanvasBtnTeamDoor_ClickFun(const std::any&, const std::string&) {
    showState = 1 - showState;
    CookieUtils::SetRoleVal("teamShowState", TezJson::JsonData(showState));
    ActivationFun(true);
}

void TeamGroupControl::ChangeState() {
    // The same flip as the door click, but without writing the role setting, so the next Start
    // reads the older stored mode.
    showState = 1 - showState;
    ActivationFun(true);
}

void TeamGroupControl::TeadAdd_ClickFun(const std::any&, const std::string&) {
    auto par = std::make_shared<ModPar_TeamMod>();
    // Presets the first index without a leader. If all are taken, teamIndex keeps the value the
    // parameter object was created with.
    for (int index = 0; index < RPlayerGain::GetMaxArmy(); ++index) {
        if (!RFightTeams::hasTeamGen(index)) {
            par->teamIndex = index;
            break;
        }
    }
    par->showIndex = 0;
    TezModBase* mod = ModBase();
    UIClass::OpenUIMod(ModPar_TeamMod::kModName, par, mod != nullptr ? mod->MODNAME : std::string());
}

void TeamGroupControl::TeamCheck_ClickFun(const std::any&, const std::string&) {
    TezModBase* mod = ModBase();
    UIClass::OpenUIMod("TeamListMod", nullptr, mod != nullptr ? mod->MODNAME : std::string());
}

void TeamGroupControl::ImG_Follow_ClickFun(const std::any&, const std::string&) {
    teamFollow = 1 - teamFollow;
    CookieUtils::SetRoleVal("teamFollow", TezJson::JsonData(teamFollow));
    ShowFollow();
    // Switching on moves the camera at once, even to a team that stands still; Update by itself
    // follows just a moving one.
    if (teamFollow == 1 && selectedIndex >= 0 && FightTeam::TeamObj(selectedIndex) != nullptr)
        FightTeam::FollowTeam(selectedIndex, false);
}

void TeamGroupControl::ShowFollow() {
    if (auto* image = GetComponentByObjName<ImageGroupControl>("ImG_Follow"))
        image->SetImageIndex(teamFollow, false, true);
}

// ---- activation

void TeamGroupControl::ActivationFun(bool moveMap) {
    isMoveMap = moveMap;
    // Stopping the pending routine first means that several calls within the delay end in one
    // rebuild, with the latest isMoveMap.
    setActiveCor.Stop();
    setActiveCor = UIClass::StartRoutine(ActivationIE(Object()->Handle()));
}

// Static, with the handle passed by value, so nothing in the routine depends on a bar that may be
// destroyed during the wait. Everything is looked up again afterwards.
platform::Routine TeamGroupControl::ActivationIE(std::weak_ptr<SceneObject> bar) {
    co_await platform::WaitSeconds(0.2);
    const auto o = bar.lock();
    if (o == nullptr || o->IsDestroyed()) co_return;
    auto* self = o->GetComponent<TeamGroupControl>();
    if (self == nullptr) co_return;
    Show(o.get(), true);
    if (!self->isStart) co_return;
    self->CreateArmyList();
    self->ShowFollow();
}

void TeamGroupControl::DeActivation() {
    // Without this stop, an activation still waiting would show the bar again shortly after it was
    // hidden.
    setActiveCor.Stop();
    Show(Object(), false);
}

// ---- the camera follow

void TeamGroupControl::Update() {
    if (teamFollow != 1 || selectedIndex < 0) return;
    const ItemObjDicInfo* team = FightTeam::TeamObj(selectedIndex);
    if (team == nullptr || team->moveRemainingTime <= 0) return;
    FightTeam::FollowTeam(selectedIndex, false);
    // Called on each travelling frame, but ListenMapMove returns at once when the state is
    // unchanged. The subscription then lasts until Dispose.
    ListenMapMove(true);
}

void TeamGroupControl::ListenMapMove(bool on) {
    if (on == moveListening_) return;
    moveListening_ = on;
    const auto callback = NoticeCallback::Of<&TeamGroupControl::eventHandler>(this);
    if (on)
        mapMoveSub_ = Notice::AddListener(MapMoveAndScale::MapMoveAndScale_MoveEvent, callback, 0);
    else
        mapMoveSub_.Reset();
}

// The first move event turns following off and stores that. Later events stop at the test, until
// ImG_Follow_ClickFun sets teamFollow back to 1.
void TeamGroupControl::eventHandler(const std::string&, const std::any&) {
    if (teamFollow != 1) return;
    teamFollow = 0;
    CookieUtils::SetRoleVal("teamFollow", TezJson::JsonData(0));
    ShowFollow();
}

// ---- the end

void TeamGroupControl::OnDestroy() {
    destroying_ = true;
    Dispose();
}

// Can be called more than once: a second call finds empty slots, no listener and no subscription.
// Called directly, without destroying_, it returns the items to the pool.
void TeamGroupControl::Dispose() {
    setActiveCor.Stop();
    for (int index = 0; index < teamNum; ++index) DisTeamControl(index);
    if (dataListener != nullptr) {
        dataListener->Dispose();
        dataListener.reset();
    }
    ListenMapMove(false);
    if (listening_) {
        listening_ = false;
        startDoneSub_.Reset();
    }
}

void TeamGroupControl::BindClickFuns(ClickFunBinder<TeamGroupControl>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("TeamCon_ClickFun", &TeamGroupControl::TeamCon_ClickFun)
        .Fun("CanvasBtnTeamDoor_ClickFun", &TeamGroupControl::CanvasBtnTeamDoor_ClickFun)
        .Fun("TeadAdd_ClickFun", &TeamGroupControl::TeadAdd_ClickFun)
        .Fun("TeamCheck_ClickFun", &TeamGroupControl::TeamCheck_ClickFun)
        .Fun("ImG_Follow_ClickFun", &TeamGroupControl::ImG_Follow_ClickFun);
}

}  // namespace tez
