// The heads-up display's two general panels: GenInfo0 for a general of team 0, GenInfo1 for any
// other team. The general-information events only mark the widget; it redraws at the next fixed
// step once the battle window's start is done, so many events in one step give one redraw.
// Main thread only.
#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "battle/engine/GenData.h"
#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class VSGenInfoUIControl;

class VSGenMainUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSGenMainUIControl";

    // [0] the general asked for; [1] the deployment's second general, kept, never drawn.
    static inline ProgramState<std::array<GenDataPtr, 2>> showGenDatas{"VSGenMainUIControl.showGenDatas"};
    static inline ProgramState<GenDataPtr> showGenDataSkillTarget{
        "VSGenMainUIControl.showGenDataSkillTarget"};
    // [0] the general last drawn; [1] the skill target unless it is that general.
    static inline ProgramState<std::array<GenDataPtr, 2>> cacheGenArr{"VSGenMainUIControl.cacheGenArr"};

    bool showDataAfterAction = false;
    // 0 board general, 1 king sign, 2 doctor.
    int showGenDataType = 0;
    VSGenInfoUIControl* GenInfo0 = nullptr;
    VSGenInfoUIControl* GenInfo1 = nullptr;
    bool rfNextFrame = false;

    void ShowGenInfoEvt(const std::string& evt, const std::any& o);
    void ShowGenInfoSkillTargetEvt(const std::string& evt, const std::any& o);
    void ShowGenInfoNoStartEvt(const std::string& evt, const std::any& o);

    void ClearUICtrl() override;
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Start() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void FixedUpdate() override;

  private:
    std::string OwnerKey() const;
    // The owner key the events were subscribed under, for their removal.
    std::string evtOwner_;
    std::vector<NoticeSubscription> evtSubs_;
};

}  // namespace tez
