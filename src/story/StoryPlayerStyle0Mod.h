// The style-0 story window: a full-screen narration with an optional title, a message, and
// either a picture or a video, over the mask background. Every tap, the video's end and the
// automatic jump go to the record's decision callback, which says whether the window closes;
// a later paragraph for the open window arrives through ResetModPar and rebuilds the view.
// A record of another type is refused: an error line, and the window closes on the next frame.
// Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "story/ModPar_StoryPlayerStyle0Mod.h"
#include "story/StoryPlayerBaseMod.h"

namespace tez {

class InfoScrollViewImageControl;
class StoryVideoUIControl;

class StoryPlayerStyle0Mod : public StoryPlayerBaseMod {
  public:
    static constexpr const char* kModName = "StoryPlayerStyle0Mod";

    StoryPlayerStyle0Mod() : StoryPlayerBaseMod(kModName) {}

    std::shared_ptr<ModPar_StoryPlayerStyle0Mod> storyPar;
    platform::SceneObject* TitalContainer = nullptr;
    platform::SceneObject* PreText_Title = nullptr;
    platform::SceneObject* Title_text = nullptr;
    platform::SceneObject* Text_Msg = nullptr;
    platform::SceneObject* Text_Msg_Simple = nullptr;
    InfoScrollViewImageControl* InfoScrollImage_Back = nullptr;
    platform::SceneObject* SimpleContainer = nullptr;
    platform::SceneObject* NormalContainer = nullptr;
    platform::SceneObject* RawImageContainer = nullptr;
    StoryVideoUIControl* VideoCanvas = nullptr;
    platform::RoutineHandle corChkAutoJump;

    bool NeedFullFPS() override { return true; }
    void SetPar(std::shared_ptr<ModPar> par) override;
    void ResetModPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    // The back key: a tap on the mask when asked to act; always handled here.
    int TryEscapeAndStop(bool doCustAction) override;

    void MaskBack_ClickFun(const std::any& eventData, const std::string& par);
    // The click rule: the decision callback, or without one the mask alone closes.
    void DoClickObject(const std::string& objName, const std::string& par);
    TezJson::JsonData GetJumpParamJs() const { return TezJson::JsonData(nullptr); }
    void RefreshUI();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string StoryPlayerStyle0Mod::*>(&StoryPlayerStyle0Mod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<StoryPlayerStyle0Mod>& t) {
        t.Class("StoryPlayerStyle0Mod")
            .Inherit<StoryPlayerBaseMod>()
            .Fun("MaskBack_ClickFun", &StoryPlayerStyle0Mod::MaskBack_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<StoryPlayerStyle0Mod>(); }

  protected:
    void Start() override;

  private:
    static platform::Routine IECheckStartAutoJump(StoryPlayerStyle0Mod* self, TezJson::JsonData autoJump);
    // False, with the error line and the close on the next frame, when the record is of
    // another type.
    bool RecordFits();

    bool started_ = false;
    bool refused_ = false;
};

}  // namespace tez
