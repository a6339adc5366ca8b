// The stratagem window "FightPreviewTrickMod", opened by the fight preview on an enemy city: the
// city's alert, limits and lowered values on top; below either the draw button (no proposals
// open) or the advisers' thinking and up to three proposals. It listens to "s2c_trick" while its
// events are set up and plays the draw and result presentations as routines that stop with it.
// Its opener's completion is called exactly once, when it is disposed, with whether any answer
// arrived. One stratagem window at a time. Main thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/ModPar_FightPreviewTrickMod.h"
#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class FightPreviewTrickGenItemUIControl;
class FightPreviewTrickItemUIControl;
class ImageGroupControl;

class FightPreviewTrickMod : public TezModExtend {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr const char* kModName = "FightPreviewTrickMod";
    static constexpr const char* kResultModName = "FightPreviewTrickResultMod";
    static constexpr const char* kPush = "s2c_trick";
    static constexpr const char* kStoryArea = "P_Nor_Miss";
    static constexpr const char* kStoryID = "trick_video";
    static constexpr double kConsiderSeconds = 2.3;
    static constexpr double kFadeSeconds = 0.5;

    FightPreviewTrickMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_FightPreviewTrickMod> curPar;
    platform::SceneObject* State0 = nullptr;
    platform::SceneObject* State1 = nullptr;
    std::array<FightPreviewTrickItemUIControl*, 3> trickItemList{};
    platform::SceneObject* TrickListUI0 = nullptr;
    platform::SceneObject* TrickListUI1 = nullptr;
    platform::SceneObject* PreText_SuccessRateAdd = nullptr;
    platform::SceneObject* PreText_CityName = nullptr;
    platform::SceneObject* PreText_Times = nullptr;
    std::array<platform::SceneObject*, 6> statusList{};
    // The story video widget's element (the widget is the story library's).
    platform::SceneObject* VideoUI = nullptr;
    ImageGroupControl* ImG_State = nullptr;
    platform::SceneObject* Text_Consider = nullptr;
    bool rfNextFrame = false;
    bool ani_state0_to_state1 = false;

    // The three adviser cards of the open stratagem window, looked up at every call (null where
    // a card is missing, all null without the window).
    static std::array<FightPreviewTrickGenItemUIControl*, 3> genCardist();

    bool NeedFullFPS() override { return true; }
    bool IsBlockMod() override { return true; }
    bool IsBlockSecne() override { return true; }
    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    // The simple title bar, taken from its pool when the window starts.
    static std::vector<std::string> GetResPathList(const std::string& modName);
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

    // Unless forced, a record that has its state keeps it; otherwise the state is read again
    // ({"state": 0} when there is none).
    void Sort(bool force);
    // state_force when it is not -1, else the state's "state".
    int GetState() const;
    // The proposal list, first hidden, then shown by a routine.
    void RefreshTrickListUI(bool doAni);
    // The result window's completion: 1 back to the preview, 0 a new draw, -1 reload.
    bool ResultComplete(int button);

    void BtnTrickStart_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_TimesReset_ClickFun(const std::any& eventData, const std::string& par);
    void OnTrick(const std::string& eventType, const std::any& data);
    static void BindClickFuns(ClickFunBinder<FightPreviewTrickMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<FightPreviewTrickMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string FightPreviewTrickMod::*>(&FightPreviewTrickMod::MODNAME));
    }

    // ---- shared with the rows and the result window
    // The alert level of a state: "eff_values"."val0" as an int (0 for another kind, never below 0).
    static int Alert(const JsonData& cityTrickJs);
    // The state's "rand", never below 0.
    static int Rand(const JsonData& cityTrickJs);
    // "valNames"[i] and "warnNames"[alert] (the last one beyond the end); "" when there is none.
    static std::string ValName(int i);
    static std::string WarnName(int alert);
    // Whole numbers plainly, others with one decimal.
    static std::string NumText(double v);

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void RefreshTop();
    platform::Routine StartIE();
    platform::Routine DrawIE();
    platform::Routine TrickListIE(bool doAni);
    platform::Routine AdviserDialogueIE(int index, bool doAni);
    platform::Routine ResultIE(JsonData value);
    platform::Routine AgainIE();
    static platform::Routine WordByWordIE(std::weak_ptr<platform::SceneObject> text, std::string line,
                                          bool doAni);

    bool listening_ = false;
    NoticeSubscription trickSub_;
    platform::RoutineHandle startCor_, drawCor_, listCor_, typingCor_, fadeCor_, resultCor_, againCor_;
};

}  // namespace tez
