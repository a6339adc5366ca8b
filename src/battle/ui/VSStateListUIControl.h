// The state list of one general: beneficial and harmful states with name, description and the
// rounds or times left, at most four rows. One shared popup (pubStateListUI), made on first use,
// moved under the side's canvas at each show, given back to the pool 0.2 s after a hide unless
// shown again. A press outside its frame hides it. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/GenData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

// One row: the back image by kind (0 harmful, 1 beneficial), name, description and the badge of
// times (sign 1) or halved rounds (sign 0); a long press on the badge shows what it counts.
class VSStateUIChildItemControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSStateUIChildItemControl";

    std::string buffID;
    int buffLv = 0;
    // Shown halved, rounded up.
    int buffRunRound = 0;
    // 0 = not counted by times.
    int buffRunTimes = 0;
    GenDataPtr genData;
    platform::SceneObject* PreText_BuffName = nullptr;
    platform::SceneObject* Text_Intro = nullptr;
    platform::SceneObject* RoundObj = nullptr;
    platform::SceneObject* PreText_RoundNum = nullptr;
    class ImageGroupControl* ImG_StateBack = nullptr;
    class ImageGroupControl* ImGRoundSign = nullptr;
    // The help tip of a long press; null when none.
    platform::SceneObject* longPressHelpObj = nullptr;

    void SetBuff(const std::string& _buffID, int _buffLv, int _buffRunRound, int _buffRunTimes,
                 const GenDataPtr& _genData);
    void DisHelpObj();
    void RefreshUi() override;
    void ClearUICtrl() override;
    void Update() override;

    void RoundObj_LongPressFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<VSStateUIChildItemControl>& t) {
        t.Class("VSStateUIChildItemControl")
            .Inherit<TezControlBase>()
            .Fun("RoundObj_LongPressFun", &VSStateUIChildItemControl::RoundObj_LongPressFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<VSStateUIChildItemControl>(); }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

class VSStateListUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSStateListUIControl";
    static constexpr const char* prefabUrl = "Prefab/Main/WarChess/Comp/VSStateListInfoUI.prefab";
    static constexpr int kRowNum = 4;
    // The template wait's step.
    static constexpr double waitfor1f = 0.1;

    // The shared popup; empty when none.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> pubStateListUI{
        "VSStateListUIControl.pubStateListUI"};
    static inline ProgramState<bool> stateDetailShowing{"VSStateListUIControl.stateDetailShowing", false};

    // Layout-preview defaults.
    std::vector<std::string> buffIDArr0{"buffB_LX", "buffB_ZS", "buffB_ZD", "buffB_XR"};
    std::vector<int> buffLvArr0{0, 1, 2, 3};
    std::vector<int> buffRoundArr0{0, 1, 2, 3};
    std::vector<int> buffTimesArr0{0, 1, 2, 3};
    GenDataPtr genData;
    std::vector<VSStateUIChildItemControl*> itemList;
    platform::SceneObject* UIContainer = nullptr;

    // Under parentTf (the window's "CanvasLeft" or "CanvasRight"); waits for the template first.
    static void ShowStateList(platform::SceneObject* parentTf, const GenDataPtr& genData);
    static void HideStateList(bool rightNow);

    void SetStateList(const GenDataPtr& _genData);
    void SetStateList(std::vector<std::string> _buffIDArr, std::vector<int> _buffLvArr,
                      std::vector<int> _buffRunRound, std::vector<int> _buffRunTimes,
                      const GenDataPtr& _genData);
    void SetDefault();
    void RefreshUi() override;
    void ClearUICtrl() override;
    void Update() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    // The newest show that waits for the template, and the pending return to the pool.
    static inline ProgramState<platform::RoutineHandle> waitCor_{"VSStateListUIControl.waitCor_"};
    static inline ProgramState<platform::RoutineHandle> hideCor_{"VSStateListUIControl.hideCor_"};
    static platform::Routine WaitTemplateIE(std::weak_ptr<platform::SceneObject> parent, GenDataPtr genData);
    static platform::Routine HideIE();
};

}  // namespace tez
