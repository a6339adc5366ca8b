// The mission-list window's rows: a task row (general, finish-term text and progress, rewards,
// one state button that carries the task out) and a fight-copy row (a finished mission whose
// battle can be fought again). Rows are pooled: each mission a task row shows gets a listener of
// its own on the mission's record, so a pooled row never keeps one for a mission it left. The
// task value shown is the window's record. Main thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "missions/RTaskList.h"
#include "roledata/DataProperty.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez {

class RawImageControl;
class RwdPreTextListControl;

// What both rows share: the mission, its general and its progress.
class MissInfoItemBase : public TezCtrlExtend {
  public:
    using TaskVal = RTaskList::TaskVal;
    static constexpr const char* kCacheCurNumKey = "cache_{0}_{1}_f0_curNum";
    static constexpr int kNoCachedNum = -1000;

    std::shared_ptr<TaskVal> missVal;
    std::string area;
    std::string missID;
    RwdPreTextListControl* rwdCtrl = nullptr;
    RawImageControl* RawImage_GenIcon = nullptr;
    platform::SceneObject* PreText_MissState = nullptr;
    platform::SceneObject* PreText_Progress = nullptr;

    // The progress of the first finish term: c over m (m at least 1) and the term's text.
    struct Progress {
        int c = 0;
        int m = 1;
        std::string text;
    };
    static Progress CalcProgress(const std::string& area, const std::string& missID, int state);
    static std::string CacheCurNumKey(const std::string& area, const std::string& missID);

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshGenIcon();
    // Term text, the bar's fill and the progress text ("--/--" when dashes).
    void ShowProgress(const Progress& p, bool dashes);
};

class MissInfoItemControl : public MissInfoItemBase {
  public:
    static constexpr const char* NAME = "MissInfoItemControl";
    static constexpr const char* itemPath = "Prefab/Main/Mission/Comp/MissInfoItem.prefab";
    static constexpr float kSyncRate = 0.3f;

    std::array<platform::SceneObject*, 7> BtnArr{};
    std::unique_ptr<DataSyncListener> ls_miss;
    bool dtChanged = false;

    void SetMissItemControl(std::shared_ptr<TaskVal> _missVal);
    void SetMissItemControl(const std::string& _area, const std::string& _missID);
    void SetDefault() { SetMissItemControl(area, missID); }
    void Btn_Run_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_GetRwd_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_NoStart_ClickFun(const std::any& eventData, const std::string& par);
    void ItemMissDataChangeEvt(const DataValue& o);
    void DoMissFunc();
    void RefreshUi() override;
    void ClearUICtrl() override;

    static void BindClickFuns(ClickFunBinder<MissInfoItemControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<MissInfoItemControl>(); }
    static void BindListenerFuns(ListenerFunTable<MissInfoItemControl>& t);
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

class MissInfoItemFBControl : public MissInfoItemBase {
  public:
    static constexpr const char* NAME = "MissInfoItemFBControl";
    static constexpr const char* itemPath = "Prefab/Main/Mission/Comp/MissInfoItemFB.prefab";

    void SetMissItemControl(std::shared_ptr<TaskVal> _missVal);
    void SetMissItemControl(const std::string& _area, const std::string& _missID);
    void SetDefault() { SetMissItemControl(area, missID); }
    void Btn_Fight_ClickFun(const std::any& eventData, const std::string& par);
    void RefreshUi() override;

    static void BindClickFuns(ClickFunBinder<MissInfoItemFBControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<MissInfoItemFBControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
