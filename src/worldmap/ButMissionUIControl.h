// The world map's mission button: it suggests one running mission of the task list by name,
// preferring those whose city is on the current map. A tap on the name goes to that mission (its
// city on the map, else the mission list at its tab) and moves the suggestion on; a tap on the
// button opens the mission list. A red point while a task can be completed or rewarded, and a
// shine after a while without window changes. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez {

class PreText;
class TezUIBase;

class ButMissionUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "ButMissionUIControl";
    static constexpr const char* kMissionListMod = "MissionListMod";
    static constexpr const char* kOpener = "WorldMapPVEMod";
    // The name's text while nothing is suggested.
    static constexpr const char* kNoMissionKey = "Mission_checkToOtherMiss";

    // A candidate for the suggestion.
    struct TaskSortVal {
        std::string area;
        std::string miss_id;
        int tab = 0;
        // 1 when its city is on the current map.
        int cityChk = 0;
        std::string city;
        int weight = 0;
    };

    // Seconds without a window change before the button shines; read from "basic".
    static inline ProgramState<float> SHINING_DELAY{"ButMissionUIControl.SHINING_DELAY", 15};
    // The candidates, highest weight first; one list for every button.
    static inline ProgramState<std::vector<TaskSortVal>> sortPowJsList{"ButMissionUIControl.sortPowJsList"};

    PreText* PreText_MissInfo = nullptr;
    TezUIBase* ButMission = nullptr;
    platform::SceneObject* ShiningParticle = nullptr;
    std::unique_ptr<DataSyncListener> ls_atv;
    std::unique_ptr<DataSyncListener> ls_nor;
    std::unique_ptr<DataSyncListener> ls_pve;
    bool rfNextFrame = false;
    // Real time of the last window change or tap.
    float modChgTime = 0;
    int randIndex = 0;
    std::string area;
    std::string missID;
    int cityChk = 0;
    int missTabIndex = -1;

    void ButMissionInfoBack_ClickFun(const std::any& eventData, const std::string& par);
    void ButMissionRed_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<ButMissionUIControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ButMissionUIControl>(); }

    void ResetModChgTime();
    // A refresh one frame later.
    void SetDefault();
    void ButMissCanvasMissChgEvt(const DataValue& value);
    static void BindListenerFuns(ListenerFunTable<ButMissionUIControl>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }

    // The candidates of the current map's task group, then of "def" (tab -1: every tab).
    static void ChkUpdateMissDataList(int tab);
    // The suggestion: from randIndex moved by offset, the next candidate on the map when any is.
    void CalcWizardAreaMissID(int offset);
    void RefreshUi() override;
    // Goes to the suggested mission (with checkRunMiss, to its city when it is on the map).
    void RunMissionMod(bool checkRunMiss);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void Start() override;
    void Update() override;

  private:
    void ShowMissName();
    void OpenMissionList(int tab);
    void OnModChange(const std::string& eventType, const std::any& data);
    static float Now();
    static platform::Routine RefreshNextFrameIE(std::weak_ptr<platform::SceneObject> life,
                                                ButMissionUIControl* self);
    platform::RoutineHandle refreshCor_;
    platform::RoutineHandle nameCor_;
    NoticeSubscription modChangeSub_;
};

}  // namespace tez
