// The style-2 story window: a full-screen dialogue with the speaking role's video above the
// dialogue panel, the speaker's name and the line. Taps, the video's end and the automatic jump
// go through the click rules; the back key acts as a tap on the video area. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "story/ModPar_StoryPlayerStyle2Mod.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class CanvasControl;
class RichTextControl;
class StoryVideoUIControl;

class StoryPlayerStyle2Mod : public TezModExtend {
  public:
    // The name is the key under which the window is opened and looked up, and the constructor
    // hands the same constant to the base, so the two cannot drift apart.
    static constexpr const char* kModName = "StoryPlayerStyle2Mod";

    StoryPlayerStyle2Mod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_StoryPlayerStyle2Mod> curPar;
    float startTs = 0;
    platform::SceneObject* dialogueBackObj = nullptr;
    platform::SceneObject* mainVideoObj = nullptr;
    platform::SceneObject* text_MsgObj = nullptr;
    CanvasControl* dialogueBackCC = nullptr;
    CanvasControl* mainVideoCC = nullptr;
    RichTextControl* text_MsgTPC = nullptr;
    platform::SceneObject* PreText_Name = nullptr;
    StoryVideoUIControl* mainVideo = nullptr;
    // Handle of the automatic jump's wait. StopChkAutoJump stops the routine through it, so a
    // newly started routine has to be stored here to stay stoppable.
    platform::RoutineHandle corChkAutoJump;

    bool NeedFullFPS() override { return true; }
    void SetPar(std::shared_ptr<ModPar> par) override;
    // Name lookup stops at this override, which would hide the base's other CanCLICK overloads.
    // The using line below keeps them callable on this type.
    bool CanCLICK() override;
    using TezModExtend::CanCLICK;
    void Dispose() override;
    int TryEscapeAndStop(bool doCustAction) override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;

    void MaskBack_ClickFun(const std::any& eventData, const std::string& parIndexKey);
    void DialogueBack_ClickFun(const std::any& eventData, const std::string& parIndexKey);
    void DoClickObject(const std::string& objName, const std::string& parIndexKey);
    void SetModStart();
    // A null JSON value: this window adds nothing of its own to a call.
    TezJson::JsonData GetCallExtraJs() const { return TezJson::JsonData(nullptr); }
    void PlayClick();
    void RefreshInfoList();
    void RefreshGenSkeleton();
    void CaseScreen();
    void StartChkAutoJump();
    void StopChkAutoJump() { corChkAutoJump.Stop(); }

    template <class Table>
    static void BindJsonFields(Table& t) {
        // MODNAME is inherited, so its plain member pointer has the base's type. The cast turns it
        // into a pointer to a member of this class.
        t.Field("MODNAME", static_cast<std::string StoryPlayerStyle2Mod::*>(&StoryPlayerStyle2Mod::MODNAME));
    }
    // Handlers are bound by text name, on top of those inherited from TezModExtend. Renaming a
    // handler means changing its text here as well.
    static void BindClickFuns(ClickFunBinder<StoryPlayerStyle2Mod>& t) {
        t.Class("StoryPlayerStyle2Mod")
            .Inherit<TezModExtend>()
            .Fun("MaskBack_ClickFun", &StoryPlayerStyle2Mod::MaskBack_ClickFun)
            .Fun("DialogueBack_ClickFun", &StoryPlayerStyle2Mod::DialogueBack_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<StoryPlayerStyle2Mod>(); }

  protected:
    void Start() override;

  private:
    static platform::Routine StartIE(StoryPlayerStyle2Mod* self);
    // Static, with the window as a raw pointer that does not keep it alive: the routine must not
    // run on after the window is gone.
    static platform::Routine AutoJumpIE(StoryPlayerStyle2Mod* self, TezJson::JsonData autoJump);
    platform::RoutineHandle startCor_;
};

}  // namespace tez
