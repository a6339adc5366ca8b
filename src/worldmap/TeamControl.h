// The team bar of the campaign map ("Canvas_Team"): TeamGroupControl lists one item per team
// with members, keeps each team's object on the map in step with the role data (FightTeam),
// selects a team, makes the camera follow the selected team while it travels until the player's
// first touch on the map, and switches between the expanded bar and a collapsed row of heads.
// TeamControl is one item: leader portrait, name, soldiers, action power, state or countdown and
// the two soldier buttons; items come from the UI pool and return to it. Main thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/WarBasicCfg.h"
#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

namespace platform {
class SceneObject;
}
class DataSyncListener;
class FightTeamDicCls;
class ImageGroupControl;
class PreRichText;
class TezUIBase;

class TeamControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "TeamControl";
    // One team's item.
    static constexpr std::string_view teamCanvasPath = "Prefab/Main/WorldMapPVE/TeamCanvas.prefab";

    // 0 expanded item, 1 head of the collapsed bar.
    int showState = 0;
    std::shared_ptr<FightTeamDicCls> teamData;
    // "TeamCon|" + index.
    std::string objName;
    bool isSelected = false;
    int index = 0;
    // The portrait currently set.
    std::string iconUrl;
    int64_t lastTimeInt = 0;
    int timeIndex = 0;
    int teamLv = 0;
    // The level shown before a level-up; 0 until the first name with a level.
    int oldTeamLv = 0;

    // ---- elements, bound by name on first use
    ImageGroupControl* ImG_state111 = nullptr;
    ImageGroupControl* ImG_StateIcon1 = nullptr;
    platform::SceneObject* Canvas_CountDown1 = nullptr;
    PreRichText* PreText_CountDown1 = nullptr;
    ImageGroupControl* ImG_state00 = nullptr;
    ImageGroupControl* ImG_StateIcon0 = nullptr;
    platform::SceneObject* Canvas_CountDown0 = nullptr;
    PreRichText* PreText_CountDown0 = nullptr;
    PreRichText* PreText_TeamName1 = nullptr;
    PreRichText* PreText_TeamName0 = nullptr;
    PreRichText* PreText_Power1 = nullptr;

    // An item from the pool under the parent; null when the pool cannot make one.
    static TeamControl* CreatTeamControl(platform::SceneObject* parent);
    void Init(std::shared_ptr<FightTeamDicCls> record, const std::string& objName, bool isSelected,
              int index);
    void SetSelect(bool value);
    void RefreshPower();
    std::string GetTeamLvStr();
    // The name shown: the record's own, else the leader's default one.
    std::string TeamName() const;
    void ClearControl(bool clearChildren) override;

    void Btn_AddSoldier_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_AddSoldierOneKey_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<TeamControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<TeamControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Update() override;

  private:
    void BindElements();
    void RefreshName(bool moving);
    void RefreshState(bool moving, float moveRemainingTime);
    bool bound_ = false;
};

class TeamGroupControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "TeamGroupControl";
    static constexpr int teamNum = WarBasicCfg::teamNum;
    // The add-team and team-list buttons.
    static constexpr std::string_view teamCanvasAddPath = "Prefab/Main/WorldMapPVE/TeamCanvasAdd.prefab";
    static constexpr std::string_view teamCanvasCheckPath =
        "Prefab/Main/WorldMapPVE/teamCanvasCheckPath.prefab";

    // The bar item of each team index, null when the team has none.
    static inline ProgramState<std::array<TeamControl*, teamNum>> teamControls{
        "TeamGroupControl.teamControls"};

    std::unique_ptr<DataSyncListener> dataListener;
    platform::SceneObject* addTeamBtn = nullptr;
    platform::SceneObject* checkTeamBtn = nullptr;
    bool isStart = false;
    int selectedIndex = -1;
    int nowTeamNum = 0;
    // 1 while the camera follows the selected team (role setting "teamFollow").
    int teamFollow = 1;
    bool isFirstIn = true;
    // 0 expanded, 1 collapsed (role setting "teamShowState").
    int showState = 0;
    platform::RoutineHandle setActiveCor;
    bool isMoveMap = true;
    std::vector<int> teamIndexList;
    TezUIBase* CanvasBtn = nullptr;
    platform::SceneObject* parentTf = nullptr;

    ~TeamGroupControl() override;

    void WorldMapPVEMod_START_DONE(const std::string& eventType, const std::any& data);
    void dataListenerFun(const DataValue& value);
    void CreateArmyList();
    void CreatTeam(int teamIndex, const std::shared_ptr<FightTeamDicCls>& record);
    void DisTeamControl(int teamIndex);
    void SetSelect(int index, bool toTeam);
    void MiniHeadClick(int index);
    void ChangeState();
    void ActivationFun(bool isMoveMap);
    void DeActivation();
    void eventHandler(const std::string& eventType, const std::any& data);
    void Dispose() override;

    // The world-map window's calls on its bar object; nothing when it carries no bar.
    static void MiniHeadClick(platform::SceneObject* bar, int teamIndex);
    static void DeActivation(platform::SceneObject* bar);

    void TeamCon_ClickFun(const std::any& eventData, const std::string& par);
    void CanvasBtnTeamDoor_ClickFun(const std::any& eventData, const std::string& par);
    void TeadAdd_ClickFun(const std::any& eventData, const std::string& par);
    void TeamCheck_ClickFun(const std::any& eventData, const std::string& par);
    void ImG_Follow_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<TeamGroupControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<TeamGroupControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindListenerFuns(ListenerFunTable<TeamGroupControl>& t);
    ListenerFun FindListenerFun(std::string_view name) override;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static platform::Routine ActivationIE(std::weak_ptr<platform::SceneObject> bar);
    void ShowFollow();
    void ListenMapMove(bool on);
    void PlaceDoor();
    bool listening_ = false;
    bool moveListening_ = false;
    NoticeSubscription startDoneSub_;
    NoticeSubscription mapMoveSub_;
    // Set while the bar is destroyed: its items go with it instead of back to the pool.
    bool destroying_ = false;
};

}  // namespace tez
