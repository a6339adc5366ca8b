// Bottom panel 2 of the fight preview, for the world boss: the estimate, the price of an enemy
// switch and its button; the server's "s2c_world_boss" of type 2 for this panel's mission, while
// a preview is open, rebuilds the preview on a stage worked out anew. Main thread only.
#pragma once

#include <any>
#include <string>

#include "battle/ui/FightPreviewDownUIBaseControl.h"
#include "core/Notice.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class CountDownCompStyle0TextControl;

class FightPreviewDownUI2Control : public FightPreviewDownUIBaseControl {
  public:
    static constexpr const char* NAME = "FightPreviewDownUI2Control";
    static constexpr const char* kPushWorldBoss = "s2c_world_boss";

    platform::SceneObject* BtnAtk = nullptr;
    platform::SceneObject* BtnSwitchEnemy = nullptr;
    CountDownCompStyle0TextControl* PreText_Evaluate = nullptr;
    platform::SceneObject* PreText_SwitchCost = nullptr;
    std::string area;
    std::string missId;

    void RefreshUi() override;
    void BtnSwitchEnemy_ClickFun(const std::any& eventData, const std::string& par);
    void OnWorldBoss(const std::string& eventType, const std::any& data);

    static void BindClickFuns(ClickFunBinder<FightPreviewDownUI2Control>& t);
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<FightPreviewDownUI2Control>();
    }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

  private:
    bool listening_ = false;
    NoticeSubscription worldBossSub_;
};

}  // namespace tez
