// The style-1 story window: a speaker (skeleton, live 3D model, video or the player's head) on
// the left or the right and a dialogue panel with the name and the message, below which a
// question of tabs, a reward list and a row of buttons (or an arrow) follow in a chain. Clicks go
// to the story player's decision callback, else to the record's callbacks. A record of another
// type is refused: an error line, and the window closes on the next frame. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "story/ModPar_StoryPlayerStyle1Mod.h"
#include "story/StoryPlayerBaseMod.h"

namespace tez::platform {
class CanvasGroup;
class RectTransform;
}  // namespace tez::platform

namespace tez {

class RoleAniAnd3DUIControl;
class StoryTabListUIControl;
class TezUIBase;

class StoryPlayerStyle1Mod : public StoryPlayerBaseMod {
  public:
    static constexpr const char* kModName = "StoryPlayerStyle1Mod";
    static constexpr const char* StoryRwdListUIPath = "Prefab/Main/Story/Comp/StoryRwdListUI.prefab";
    static constexpr const char* StoryBtnListUIPath = "Prefab/Main/Story/Comp/StoryBtnListUI.prefab";
    static constexpr const char* StoryTabListUIPath = "Prefab/Main/Story/Comp/StoryTabListUI.prefab";
    static const std::vector<std::string> StoryPlayer_ResList;
    static constexpr float SKELETON_OFFSET_VAL_SCALE_Y = -0.42f;
    static constexpr float RwdListUI_H_Div_W_CardStyle0 = 0.17f;
    static constexpr float RwdListUI_H_Div_W_CardStyle1 = 0.24f;
    static constexpr const char* kNoRecordError =
        "StoryPlayerStyle1Mod.RefreshUI：storyPar为空，请检查剧情配置。";

    StoryPlayerStyle1Mod() : StoryPlayerBaseMod(kModName) {}

    std::shared_ptr<ModPar_StoryPlayerStyle1Mod> storyPar;
    platform::SceneObject* PreText_Name = nullptr;
    platform::SceneObject* Text_Msg = nullptr;
    TezUIBase* CanvasText = nullptr;
    platform::SceneObject* MsgEmptyCanvas = nullptr;
    platform::SceneObject* DialogueBackRtf = nullptr;
    platform::SceneObject* btnListUI = nullptr;
    platform::SceneObject* rwdListUI = nullptr;
    platform::SceneObject* tabListUI = nullptr;
    RoleAniAnd3DUIControl* roleAniDisplayContainer = nullptr;
    platform::CanvasGroup* CGLeft = nullptr;
    platform::CanvasGroup* CGHeadRight = nullptr;
    platform::CanvasGroup* CGHeadLeft = nullptr;
    bool roleSet = false;
    float alpha_CGLeft = 1;
    bool evtExist = false;

    bool NeedFullFPS() override { return true; }
    void SetPar(std::shared_ptr<ModPar> par) override;
    void ResetModPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    int TryEscapeAndStop(bool doCustAction) override;
    static std::vector<std::string> GetResPathList(const std::string& /*name*/) {
        return StoryPlayer_ResList;
    }

    void MaskBack_ClickFun(const std::any& eventData, const std::string& par);
    void DialogueBack_ClickFun(const std::any& eventData, const std::string& par);
    void DoClickObject(const std::string& objName, const std::string& par);
    bool modClickTabListFunc(StoryTabListUIControl& list, const std::vector<int>& selection);
    void PlayClick();
    TezJson::JsonData GetCallExtraJs() const { return TezJson::JsonData(nullptr); }
    void RefreshUI();
    void RefreshGenSkeleton();
    void RefreshRwdList();
    void RefreshBtnList();
    void RefreshTabList();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string StoryPlayerStyle1Mod::*>(&StoryPlayerStyle1Mod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<StoryPlayerStyle1Mod>& t) {
        t.Class("StoryPlayerStyle1Mod")
            .Inherit<StoryPlayerBaseMod>()
            .Fun("MaskBack_ClickFun", &StoryPlayerStyle1Mod::MaskBack_ClickFun)
            .Fun("DialogueBack_ClickFun", &StoryPlayerStyle1Mod::DialogueBack_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<StoryPlayerStyle1Mod>(); }

  protected:
    void Start() override;

  private:
    static platform::Routine IEAdjustUI(StoryPlayerStyle1Mod* self);
    void AdjustUI();
    // Spacer k after prev in the chain; the spacer, or prev when the panel has none.
    TezUIBase* AdjustAddIndexSpace(int k, TezUIBase* prev);
    void OnBlurBefore(const std::string& eventType, const std::any& data);
    void OnBlurAfter(const std::string& eventType, const std::any& data);
    void Close();
    void Closed(bool close);

    bool started_ = false;
    bool refused_ = false;
    platform::RoutineHandle adjustCor_;
    NoticeSubscription blurBeforeSub_;
    NoticeSubscription blurAfterSub_;
};

}  // namespace tez
