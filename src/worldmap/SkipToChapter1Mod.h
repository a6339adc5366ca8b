// The skip-to-chapter window: two options side by side; the right one, confirmed once the
// offering mission's term "root3_6day" holds, moves the campaign to chapter index 3 and completes
// that mission; the left one just closes. The panel grows out of the world map's chapter element
// (or the window's own transform) and shrinks back into it. Main thread only; its routines run
// on its own object.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/frame/Routine.h"
#include "platform/scene/Vector.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class TezUIBase;

class ModPar_SkipToChapter1Mod : public ModPar {
  public:
    std::string area;
    std::string missId;
    // 0 the left option (default), 1 the right one.
    int selectIndex = 0;
    // The element the window grows from and shrinks into; held weakly, so a gone element is unset.
    std::weak_ptr<platform::SceneObject> clickTf;

    platform::SceneObject* ClickTf() const;
    // Unset clickTf: the world map's "MoneyBar|Chapter", else modBase's own transform.
    void Sort(TezModBase* modBase);
    void Dispose() override;
};

class SkipToChapter1Mod : public TezModExtend {
  public:
    static constexpr const char* kModName = "SkipToChapter1Mod";
    static constexpr const char* kTermKey = "root3_6day";
    static constexpr const char* kConfirmKey = "SkipToChapter1Mod_confirmJumpIndex3";
    static constexpr int kJumpIndex = 3;
    static constexpr float kWideWidth = 64.2487f;
    static constexpr float kNarrowWidth = 55.44041f;
    static constexpr float kMotionTime = 0.2f;
    static constexpr const char* kLockText = "加载中...";

    SkipToChapter1Mod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_SkipToChapter1Mod> curPar;
    platform::SceneObject* GuangLeft = nullptr;
    platform::SceneObject* GuangRight = nullptr;
    platform::SceneObject* PreText_Intro = nullptr;
    platform::SceneObject* Btn_Confirm = nullptr;
    TezUIBase* ImageLeft = nullptr;
    TezUIBase* ImageRight = nullptr;

    void ObjLeft_ClickFun(const std::any& evt, const std::string& par);
    void ObjRight_ClickFun(const std::any& evt, const std::string& par);
    void ClickBack_ClickFun(const std::any& evt, const std::string& par);
    void Btn_Close_ClickFun(const std::any& evt, const std::string& par);
    void Btn_Confirm_ClickFun(const std::any& evt, const std::string& par);

    void SetPar(std::shared_ptr<ModPar> par) override;
    void IntUiFunc() override;
    void RefreshUi() override;
    void RefreshSelectIndex();
    void Dispose() override;

    void DoMotionIn();
    void DoAniReleaseMe();
    // Tweens curObj between its own local position and tarObj's (its world position plus half
    // its rectangle, in the local space of curObj's parent). moveType 0 in, 1 out.
    void TweenMove(platform::SceneObject* curObj, int moveType, platform::SceneObject* tarObj, float dur,
                   float scale, std::function<void()> endFunc);
    // Once per frame: t = elapsed / dur clamped to 0..1; position, scale (scale x the factor)
    // and the canvas group's alpha linear; the exact end values and endFunc once elapsed reaches dur.
    static platform::Routine TweenAnimation(std::weak_ptr<platform::SceneObject> curObj, int moveType,
                                            platform::Vector3 tarPos, platform::Vector3 ownPos, float dur,
                                            float scale, std::function<void()> endFunc);
    static platform::Vector3 Copy(platform::Vector3 v) { return v; }

    static void BindClickFuns(ClickFunBinder<SkipToChapter1Mod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<SkipToChapter1Mod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string SkipToChapter1Mod::*>(&SkipToChapter1Mod::MODNAME));
    }

  protected:
    void Start() override;

  private:
    static platform::Routine StartIE(std::weak_ptr<platform::SceneObject> life, SkipToChapter1Mod* self);
    platform::RoutineHandle startCor_;
    platform::RoutineHandle tweenCor_;
};

}  // namespace tez
