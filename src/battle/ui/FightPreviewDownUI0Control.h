// Bottom panel 0 of the fight preview, for city, resource-point, story and mission battles and
// every replay: the estimate, the attack button's label, the help invite, the city's rank-war
// tip, the resource point's owner, reward and occupation time, and the stratagem button with the
// stratagem window it opens. Refreshes again on the next fixed step after the role's "ints"
// change. Main thread only.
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
class CountDownCompStyle0TextControl;
class RankWarControl;
class RwdPreTextListControl;

class FightPreviewDownUI0Control : public FightPreviewDownUIBaseControl {
  public:
    static constexpr const char* NAME = "FightPreviewDownUI0Control";
    static constexpr const char* kTrickModName = "FightPreviewTrickMod";

    bool rfNextFrame = false;
    std::unique_ptr<DataSyncListener> ls_ints;
    platform::SceneObject* PreText_OccupyTime = nullptr;
    platform::SceneObject* PreText_RoleNickPre = nullptr;
    platform::SceneObject* PreText_RoleNick = nullptr;
    platform::SceneObject* PreText_RwdOccupyPre = nullptr;
    RwdPreTextListControl* PreText_RwdOccupy = nullptr;
    CheckboxBase* inviteCheck = nullptr;
    RankWarControl* Control_RankWar = nullptr;
    platform::SceneObject* BtnAtk = nullptr;
    CountDownCompStyle0TextControl* PreText_Evaluate = nullptr;
    platform::SceneObject* BtnZhiJi = nullptr;

    void RefreshUi() override;
    // The refresh asked by a change of "ints".
    void FixedUpdate() override;
    JsonData GetOtherjs() override;
    void ShowInviteCheck();
    void BtnZhiJi_ClickFun(const std::any& eventData, const std::string& par);
    // Raises "EVT_OPEN_TRICK_MOD".
    static void OpenTrickMod();
    void OnOpenTrickMod(const std::string& eventType, const std::any& data);
    void IntsChgEvt(const DataValue& value);

    static void BindClickFuns(ClickFunBinder<FightPreviewDownUI0Control>& t);
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<FightPreviewDownUI0Control>();
    }
    static void BindListenerFuns(ListenerFunTable<FightPreviewDownUI0Control>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

  private:
    bool listeningTrick_ = false;
    NoticeSubscription openTrickSub_;
};

}  // namespace tez
