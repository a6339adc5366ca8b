// The daily step row of the mission-list window's tab 1: a bar over the steps of one step
// mission, a marker per step placed along the bar at its target (0 to 100), each with its
// rewards and a sign once completed; a click on a marker claims that step when it is the current
// one and its terms pass. The number of steps shown may be capped per chapter. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "roledata/DataProperty.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez {

class TezUIBase;
class ImageControl;

class CommnStepUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CommnStepUIControl";
    int stpIndex = 0;
    std::function<void(int)> clickIndexFunc;

    void SetStepUI(int _stpIndex, std::function<void(int)> _clickIndexFunc);
    void StepTopCanvas_ClickFun(const std::any& eventData, const std::string& par);
    void ClearUICtrl() override;

    static void BindClickFuns(ClickFunBinder<CommnStepUIControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<CommnStepUIControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}
};

class MissionListDailyRwdItemUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "MissionListDailyRwdItemUIControl";
    static constexpr const char* kPreStpKey = "MissionListMod_dailyStpCompPreStp";
    static constexpr const char* kCapKey = "daily_stpNums_mapIndex";
    // The markers' holder in the template: its children, in order, are the steps.
    static constexpr const char* kStepListName = "StepList";
    static constexpr float kSyncRate = 0.3f;

    std::string Area;
    std::string MID;
    std::vector<TezUIBase*> stepObjList;
    platform::SceneObject* ProcessCq = nullptr;
    std::unique_ptr<DataSyncListener> ls_day_any;
    bool rfNextFrame = false;

    void SetDailyUI(const std::string& _Area, const std::string& _MID);
    void DailyItemDayAnyChgEvt(const DataValue& o);
    void TryDoStepComp(int stpIndex);
    void RefreshUi() override;
    // The steps shown: the count capped by the chapter's value (-1 no cap).
    int ShownSteps() const;

    static void BindListenerFuns(ListenerFunTable<MissionListDailyRwdItemUIControl>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void FixedUpdate() override;
};

}  // namespace tez
