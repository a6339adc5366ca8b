// Bottom panel 1 of the fight preview, for the arena: the attack times with their purchase, the
// arena team's editor, and the short-fight switch, whose value is stored as the role setting
// "ywt_short_fight" on the next fixed step and is the next arena preview's default. A change of
// the arena teams rebuilds the open preview with the first arena team. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "battle/ui/FightPreviewDownUIBaseControl.h"
#include "core/Notice.h"
#include "roledata/DataProperty.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez {

class CheckboxBase;

class FightPreviewDownUI1Control : public FightPreviewDownUIBaseControl {
  public:
    static constexpr const char* NAME = "FightPreviewDownUI1Control";
    static constexpr const char* kShortFightKey = "ywt_short_fight";

    platform::SceneObject* PreText_ywtCardText = nullptr;
    CheckboxBase* ChkBox_ShortFight = nullptr;
    std::unique_ptr<DataSyncListener> ls_day_any;
    bool rfAnyNextFrame = false;
    bool rfChkValueNextFrame = false;

    void ClearUICtrl() override;
    void RefreshUi() override;
    JsonData GetOtherjs() override;
    void RefreshAtkTimes();
    void FixedUpdate() override;

    bool ChkBox_ShortFight_CheckboxClickFun(const std::any& eventData, const std::string& par, int index);
    void Btn_ResetFighTeam_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_AddAtkTimes_ClickFun(const std::any& eventData, const std::string& par);
    void OnSimpleTeamChange(const std::string& eventType, const std::any& data);
    void DayAnyChgEvt(const DataValue& value);

    static void BindClickFuns(ClickFunBinder<FightPreviewDownUI1Control>& t);
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<FightPreviewDownUI1Control>();
    }
    static void BindListenerFuns(ListenerFunTable<FightPreviewDownUI1Control>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

  private:
    bool listeningTeams_ = false;
    NoticeSubscription teamsSub_;
};

}  // namespace tez
