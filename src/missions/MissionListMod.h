// The mission-list window: the task list of the current map in tabs, each tab's tasks as pooled
// rows ranked by claimability, tab 3 adding finished missions whose battle can be fought again,
// tab 1 carrying the daily step row. The set of tasks is read once per event set-up; data changes
// only raise a flag, and the next fixed step rebuilds the shown tab with states evaluated afresh.
// The last tab shown is remembered per role. Main thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "missions/ModPar_MissionListMod.h"
#include "missions/RTaskList.h"
#include "platform/frame/Routine.h"
#include "roledata/DataProperty.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/ListenerFunTable.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class MissionListDailyRwdItemUIControl;
class TabListBase;
class TezUIBase;
class TezUIParNormal;

class MissionListMod : public TezModExtend {
  public:
    using TaskVal = RTaskList::TaskVal;
    static constexpr const char* kModName = "MissionListMod";
    static constexpr const char* kAdPrefix = "mission_ad|";
    static constexpr const char* kItemPrefix = "MissItem|";
    static constexpr int ADV_IMAGE_NUM = 4;
    static constexpr int kFightCopyTab = 3;
    static constexpr int kDailyTab = 1;
    static constexpr float Scroll_Item_HdivW = 0.1769231f;
    static constexpr float kAreaSyncRate = 0.3f;
    static constexpr float kRedPointPoll = 10;
    static constexpr float kRedPointOffsetCm = 0.2f;
    static constexpr double kShowTermRecheckSec = 60;
    static const std::array<std::string, 2> preLoadPathList;
    static const std::array<std::string, 3> ls_AreaKeyVec;

    MissionListMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_MissionListMod> curPar;
    std::vector<platform::SceneObject*> advObjArr;
    ScrollViewControl* MissListScroll = nullptr;
    platform::RectTransform* MissListScrollRtf = nullptr;
    std::shared_ptr<ScrollItemList> itemParList;
    TabListBase* TypeTabList = nullptr;
    TezUIBase* PreText_Empty = nullptr;
    MissionListDailyRwdItemUIControl* DailyStpRwdItem = nullptr;
    // Records are reused: the first missValLen are the window's tasks.
    std::vector<std::shared_ptr<TaskVal>> missValList;
    int missValLen = 0;
    std::vector<std::shared_ptr<TaskVal>> typeValList;
    std::map<std::string, std::unique_ptr<DataSyncListener>> areaLsDict;
    bool missChanged = false;
    double checkAutoShow = 0;
    platform::RoutineHandle corTabRedPoint;
    // The tab shown; -1 before the first.
    int shownTab = -1;

    static std::vector<std::string> GetResPathList(const std::string& modname);
    bool IsBlockMod() override { return true; }
    void SetPar(std::shared_ptr<ModPar> par) override;
    bool TypeTabList_TabClickFun(const std::any& eventData, const std::string& strPar, int tabIndex);
    void AreaMissChangeEvt(const DataValue& o);
    void RefreshMissItemUI(TezUIBase& element, TezUIParNormal& record);
    void DisposeMissDataList() { missValLen = 0; }

    void ChkUpdateMissDataList();
    void GetTypeMissValList(int tabIndex);
    void RefreshTypeTabList(int tabIndex, bool force);
    void RefreshTopImageUI();
    void RefreshMissListScroll();
    void RefreshUi() override;
    // The tab to show: the record's, or 0 for one outside the tab bar.
    int CurTab() const;
    // A fixed step's change handling, at that time (real seconds since start-up).
    void ChangeStep(double now);

    void Dispose() override;

    static void BindClickFuns(ClickFunBinder<MissionListMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<MissionListMod>(); }
    static void BindListenerFuns(ListenerFunTable<MissionListMod>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string MissionListMod::*>(&MissionListMod::MODNAME));
    }

  protected:
    void Start() override;
    void FixedUpdate() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

  private:
    static platform::Routine IETabListSetRedPoint(std::weak_ptr<platform::SceneObject> life,
                                                  MissionListMod* self);
    int TabCount() const;
};

}  // namespace tez
