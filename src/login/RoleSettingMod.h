// The settings window. Music and sound switches and volumes take effect and are stored at once;
// battle speed, render quality, orientation, low effects, notch mode, general videos and the two
// skips are chosen on working copies and stored only by "Save", which closes the window and
// raises "SETTING_CHANGE"; "Close" drops them. Every opening starts from the stored values.
// Opened by name without a record. Main thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/framework/TezModExtend.h"

namespace tez::platform {
class Image;
class SceneObject;
class Slider;
}  // namespace tez::platform

namespace tez {

class CheckboxBase;
class ImageGroupControl;

class RoleSettingMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "RoleSettingMod";
    static constexpr const char* SETTING_CHANGE = "SETTING_CHANGE";
    static constexpr int MAX_RENDER_NUM = 4;
    static constexpr int kPlaySpeedNum = 3;
    static constexpr int kRenderOriNum = 3;
    // Frames the quality description waits, so that the clicked box has taken its value.
    static constexpr int kQualityDesFrames = 3;

    RoleSettingMod() : TezModExtend(kModName) {}

    // ---- working copies
    bool bgBol = true;
    bool souBol = true;
    float bgVolume = 0;
    float souVolume = 0;
    bool secLow = false;
    int topMode = 0;
    // The low-effects question was confirmed while this window is open.
    bool asked = false;

    // ---- controls
    CheckboxBase* CheckTop = nullptr;
    CheckboxBase* CheckGenVideo = nullptr;
    CheckboxBase* CheckSkipEnemyAnimator = nullptr;
    CheckboxBase* CheckSkipMasterAdvice = nullptr;
    // "PlaySpeed|{0}", "RenderQuality|{0}", "RenderOri|{0}"; a missing box is null.
    std::vector<CheckboxBase*> PlaySpeed;
    std::vector<CheckboxBase*> RenderQuality;
    std::vector<CheckboxBase*> RenderOri;
    platform::Slider* SliderBG = nullptr;
    platform::Slider* SliderSound = nullptr;
    ImageGroupControl* BGSwitch = nullptr;
    ImageGroupControl* SoundSwitch = nullptr;
    ImageGroupControl* ImGLowSEC = nullptr;
    platform::SceneObject* PreText_showQualityDes = nullptr;
    platform::SceneObject* CanvasLiuhaiping = nullptr;
    platform::SceneObject* CanvasPic = nullptr;

    // ---- slider pictures: off fill, on fill, off handle, on handle, shared by every opening
    static inline const std::array<std::string, 4> sliderKList = {
        "Image/UI/Other/Role[bar_x_tiao0]", "Image/UI/Other/Role[bar_y_tiao0]",
        "Image/UI/Other/Role[bar_x_dian]", "Image/UI/Other/Role[bar_y_dian]"};
    static inline ProgramState<ImageControlBase::SpriteRef> fill0{"RoleSettingMod.fill0"};
    static inline ProgramState<ImageControlBase::SpriteRef> fill1{"RoleSettingMod.fill1"};
    static inline ProgramState<ImageControlBase::SpriteRef> handle0{"RoleSettingMod.handle0"};
    static inline ProgramState<ImageControlBase::SpriteRef> handle1{"RoleSettingMod.handle1"};
    // The fill and handle images of the slider drawn last.
    static inline ProgramState<platform::Image*> Fill{"RoleSettingMod.Fill", nullptr};
    static inline ProgramState<platform::Image*> Handle{"RoleSettingMod.Handle", nullptr};
    // 0 not requested, 1 loading, 2 all four loaded.
    static inline ProgramState<int> loadState{"RoleSettingMod.loadState", 0};

    // ---- one-shot flags
    bool bgFirst = true;
    bool souFirst = true;
    bool checkFirst = true;

    // The general videos are on: never set (-1) or 1.
    static bool HasGenVideo();

    void RefreshUi() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void Dispose() override;

    // ---- operations for templates
    // No battle is running.
    static bool showHv();
    // Turns the screen to the other orientation.
    static void confirmFun();
    void RefreshLowSEC();

    // ---- clicks
    void BGSwitch_ClickFun(const std::any& eventData, const std::string& par);
    void SoundSwitch_ClickFun(const std::any& eventData, const std::string& par);
    void ImGLowSEC_ClickFun(const std::any& eventData, const std::string& par);
    void SaveBtn_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    bool PlaySpeed_CheckboxClickFun(const std::any& eventData, const std::string& par, int value);
    bool RenderQuality_CheckboxClickFun(const std::any& eventData, const std::string& par, int value);
    bool RenderOri_CheckboxClickFun(const std::any& eventData, const std::string& par, int value);
    bool CheckTop_CheckboxClickFun(const std::any& eventData, const std::string& par, int value);
    bool CheckGenVideo_CheckboxClickFun(const std::any& eventData, const std::string& par, int value);
    bool CheckSkipEnemyAnimator_CheckboxClickFun(const std::any& eventData, const std::string& par,
                                                 int value);
    bool CheckSkipMasterAdvice_CheckboxClickFun(const std::any& eventData, const std::string& par, int value);

    // The index of the first box on, from 0 upwards; 0 when none is on.
    static int ReadGroup(const std::vector<CheckboxBase*>& group);
    // Exactly the box of the index on; an index outside the group leaves every box off.
    static void SetGroup(const std::vector<CheckboxBase*>& group, int index);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string RoleSettingMod::*>(&RoleSettingMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<RoleSettingMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<RoleSettingMod>(); }

  protected:
    void Start() override;

  private:
    platform::Routine PictureIE();
    platform::Routine QualityDesIE();
    void StartQualityDes();
    // One row: the switch image, the stored volume the first time, the slider's pictures and
    // whether it takes the pointer.
    void DrawRow(bool on, bool& first, platform::Slider* slider, ImageGroupControl* switchImage,
                 float storedVolume);
    void DrawMusicRow();
    void DrawSoundRow();
    void FlipLowSEC();
    // Gives the four pictures back to the sprite cache and clears the slider images; once.
    static void DropPictures();

    platform::RoutineHandle pictureCor_;
    platform::RoutineHandle qualityDesCor_;
};

}  // namespace tez
