/*
 * Lets the player change sound, picture and play options and stores them. IntUiFunc looks up the
 * controls and has to run before Start, which copies the stored settings into members and boxes.
 * The switches and volumes of music and sound are stored as soon as they change; the other options
 * wait for the save button, so closing the window drops them. The slider pictures come from a
 * shared cache: a routine requests them and draws both rows once they are there, and DropPictures
 * hands them back when the window goes.
 */
#include "login/RoleSettingMod.h"

#include <cmath>
#include <string>

#include "app/CookieUtils.h"
#include "app/GameInfoBase.h"
#include "app/audio/ZRGameSetting.h"
#include "config/LanguageCFG.h"
#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;

namespace {

constexpr const char* kRoleGenVideo = "renwudonghua";
// Paths of the bar and the knob below the slider's own object; a template with other child names
// simply gets no pictures there.
constexpr const char* kFillPath = "Fill Area/Fill";
constexpr const char* kHandlePath = "Handle Slide Area/Handle";

// Bumped whenever the pictures are dropped: a picture that arrives for an earlier request goes
// straight back to the cache.
ProgramState<int> pictureRound{"RoleSettingMod.pictureRound", 0};

// Gives null for a missing slider, child or image component, which Show accepts, so callers need
// no checks of their own.
platform::Image* ImageAt(platform::Slider* slider, const char* path) {
    SceneObject* child = slider != nullptr ? slider->Object()->FindChild(path) : nullptr;
    return child != nullptr ? child->GetComponent<platform::Image>() : nullptr;
}

// A null sprite clears the picture instead of leaving the old one.
void Show(platform::Image* image, const ImageControlBase::SpriteRef& sprite) {
    if (image != nullptr) image->SetSprite(sprite != nullptr ? sprite->sprite : nullptr);
}

// Image 0 is the "on" picture and image 1 the "off" one, the reverse of the usual 0 and 1 for a
// flag.
void SetImage(ImageGroupControl* group, bool on) {
    if (group != nullptr) group->SetImageIndex(on ? 0 : 1, false, false);
}

// A box that the template lacks counts as unchecked, and saving stores it that way.
bool IsOn(const CheckboxBase* box) {
    return box != nullptr && box->Value;
}

}  // namespace

// The template calls handlers by these strings, so renaming a method must leave its string as it
// is.
void RoleSettingMod::BindClickFuns(ClickFunBinder<RoleSettingMod>& t) {
    t.Class("RoleSettingMod")
        .Inherit<TezModExtend>()
        .Fun("BGSwitch_ClickFun", &RoleSettingMod::BGSwitch_ClickFun)
        .Fun("SoundSwitch_ClickFun", &RoleSettingMod::SoundSwitch_ClickFun)
        .Fun("ImGLowSEC_ClickFun", &RoleSettingMod::ImGLowSEC_ClickFun)
        .Fun("SaveBtn_ClickFun", &RoleSettingMod::SaveBtn_ClickFun)
        .Fun("Btn_Close_ClickFun", &RoleSettingMod::Btn_Close_ClickFun)
        .Fun("PlaySpeed_CheckboxClickFun", &RoleSettingMod::PlaySpeed_CheckboxClickFun)
        .Fun("RenderQuality_CheckboxClickFun", &RoleSettingMod::RenderQuality_CheckboxClickFun)
        .Fun("RenderOri_CheckboxClickFun", &RoleSettingMod::RenderOri_CheckboxClickFun)
        .Fun("CheckTop_CheckboxClickFun", &RoleSettingMod::CheckTop_CheckboxClickFun)
        .Fun("CheckGenVideo_CheckboxClickFun", &RoleSettingMod::CheckGenVideo_CheckboxClickFun)
        .Fun("CheckSkipEnemyAnimator_CheckboxClickFun",
             &RoleSettingMod::CheckSkipEnemyAnimator_CheckboxClickFun)
        .Fun("CheckSkipMasterAdvice_CheckboxClickFun",
             &RoleSettingMod::CheckSkipMasterAdvice_CheckboxClickFun);
}

// A role that never stored a choice reads as -1 and counts as on; a stored 0 is off. Saving writes
// 1 or 0, so the default ends with the first save.
bool RoleSettingMod::HasGenVideo() {
    const int stored = CookieUtils::GetRoleInt(kRoleGenVideo, -1);
    return stored == -1 || stored == 1;
}

bool RoleSettingMod::showHv() {
    return !ZRGameSetting::battleWindowOpen();
}

// Swaps the two orientations: 0 becomes 1 and 1 becomes 0. It relies on the stored value being one
// of these.
void RoleSettingMod::confirmFun() {
    GameInfoBase::SetScreenOri(1 - GameInfoBase::GetScreenOri());
}

// The members are read before RefreshUi because the rows and the low-effects image are drawn from
// them. The quality text is started after RefreshUi, which checks the stored quality box that the
// text is chosen by.
void RoleSettingMod::Start() {
    TezModExtend::Start();
    bgBol = ZRGameSetting::CaseBG();
    souBol = ZRGameSetting::CaseSound();
    bgVolume = ZRGameSetting::GetBGVolume();
    souVolume = ZRGameSetting::GetSoundVolume();
    secLow = ZRGameSetting::CaseSECLow();
    RefreshUi();
    // Kept as it was at the opening, so that saving can tell whether the player changed it.
    topMode = GameInfoBase::GetCookieTopMode();
    if (CanvasLiuhaiping != nullptr) CanvasLiuhaiping->SetActive(true);
    if (CheckTop != nullptr) CheckTop->SetValue(topMode == 1);
    StartQualityDes();
    if (CheckGenVideo != nullptr) CheckGenVideo->SetValue(HasGenVideo());
    if (CheckSkipEnemyAnimator != nullptr)
        CheckSkipEnemyAnimator->SetValue(ZRGameSetting::GetSkipEnemyAnimator());
    if (CheckSkipMasterAdvice != nullptr)
        CheckSkipMasterAdvice->SetValue(ZRGameSetting::GetSkipMasterAdvice());
    for (CheckboxBase* box : {CheckTop, CheckGenVideo, CheckSkipEnemyAnimator, CheckSkipMasterAdvice})
        if (box != nullptr) box->AdjustInfo(true);
    if (CanvasPic != nullptr)
        if (auto* arrange = CanvasPic->GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(true);
}

void RoleSettingMod::IntUiFunc() {
    const auto box = [this](const std::string& name) -> CheckboxBase* {
        SceneObject* o = GetObjByName(name);
        return o != nullptr ? o->GetComponent<CheckboxBase>() : nullptr;
    };
    const auto group = [this](const std::string& name) -> ImageGroupControl* {
        SceneObject* o = GetObjByName(name);
        return o != nullptr ? o->GetComponent<ImageGroupControl>() : nullptr;
    };
    const auto slider = [this](const std::string& name) -> platform::Slider* {
        SceneObject* o = GetObjByName(name);
        return o != nullptr ? o->GetComponent<platform::Slider>() : nullptr;
    };
    CheckTop = box("CheckTop");
    CheckGenVideo = box("CheckGenVideo");
    CheckSkipEnemyAnimator = box("CheckSkipEnemyAnimator");
    CheckSkipMasterAdvice = box("CheckSkipMasterAdvice");
    // Emptied first, so that a second run does not append the same boxes again and shift the
    // indexes.
    PlaySpeed.clear();
    RenderQuality.clear();
    RenderOri.clear();
    // The boxes are named PlaySpeed|0, PlaySpeed|1 and so on. A missing one is stored as null, not
    // skipped, so that a box's position in the list remains its option index.
    for (int i = 0; i < kPlaySpeedNum; ++i) PlaySpeed.push_back(box("PlaySpeed|" + std::to_string(i)));
    for (int i = 0; i < MAX_RENDER_NUM; ++i)
        RenderQuality.push_back(box("RenderQuality|" + std::to_string(i)));
    for (int i = 0; i < kRenderOriNum; ++i) RenderOri.push_back(box("RenderOri|" + std::to_string(i)));
    PreText_showQualityDes = GetObjByName("PreText_showQualityDes");
    CanvasLiuhaiping = GetObjByName("CanvasLiuhaiping");
    CanvasPic = GetObjByName("CanvasPic");
    // The template's low-effects image group (the window works without one).
    ImGLowSEC = group("ImGLowSEC");

    SliderBG = slider("SliderBG");
    SliderSound = slider("SliderSound");
    // The sliders belong to the window's object: their listeners never outlive it.
    if (SliderBG != nullptr)
        SliderBG->onValueChanged = [this](float v) {
            // The slider runs in hundredths: a position of 35 is stored as the volume 0.35, at
            // each movement and without the save button.
            bgVolume = v * 0.01f;
            ZRGameSetting::SetBGVolume(bgVolume);
        };
    if (SliderSound != nullptr)
        SliderSound->onValueChanged = [this](float v) {
            souVolume = v * 0.01f;
            ZRGameSetting::SetSoundVolume(souVolume);
        };
    BGSwitch = group("BGSwitch");
    SoundSwitch = group("SoundSwitch");
}

// The listeners hold this window's pointer and are removed here; a slider moved afterwards stores
// nothing.
void RoleSettingMod::DisUiFunc() {
    for (platform::Slider* slider : {SliderBG, SliderSound})
        if (slider != nullptr) slider->onValueChanged = nullptr;
    DropPictures();
}

// The routines stop first, since both work on controls and pictures that are given up below. A
// second DropPictures after DisUiFunc finds the slots empty and hands nothing back twice.
void RoleSettingMod::Dispose() {
    pictureCor_.Stop();
    qualityDesCor_.Stop();
    DropPictures();
    TezModExtend::Dispose();
    SliderBG = SliderSound = nullptr;
    BGSwitch = SoundSwitch = ImGLowSEC = nullptr;
    CheckTop = CheckGenVideo = CheckSkipEnemyAnimator = CheckSkipMasterAdvice = nullptr;
    PlaySpeed.clear();
    RenderQuality.clear();
    RenderOri.clear();
}

void RoleSettingMod::DropPictures() {
    // Raised before the slots are emptied: a request still under way then fails its round check
    // and cannot write into a slot of this window.
    ++pictureRound;
    for (ImageControlBase::SpriteRef* sprite : {&fill0, &fill1, &handle0, &handle1}) {
        if (*sprite != nullptr) ImageControlBase::CacheSprDis(*sprite);
        sprite->reset();
    }
    for (platform::Image* image : {Fill.Get(), Handle.Get()})
        if (image != nullptr) image->SetSprite(nullptr);
    Fill = nullptr;
    Handle = nullptr;
    // The next opening asks for them again.
    loadState = 0;
}

void RoleSettingMod::RefreshUi() {
    TezModExtend::RefreshUi();
    // The option groups take the stored values once. Later redraws leave them alone, or they would
    // undo choices the player has not saved yet.
    if (checkFirst) {
        checkFirst = false;
        SetGroup(PlaySpeed, ZRGameSetting::GetPlaySpeedIndex());
        SetGroup(RenderQuality, ZRGameSetting::GetRenderQuality());
        SetGroup(RenderOri, ZRGameSetting::GetRenderOri());
    }
    pictureCor_ = StartRoutine(PictureIE());
    RefreshLowSEC();
}

// State 0 means not requested, 1 requested and waiting, 2 complete. A routine started again in
// state 1 joins the wait without a second request, and in state 2 it goes straight to drawing.
platform::Routine RoleSettingMod::PictureIE() {
    if (loadState == 0) {
        loadState = 1;
        // The order must match sliderKList: bar off, bar on, knob off, knob on. The list may not
        // have more than these four names, as its index also selects the slot.
        ImageControlBase::SpriteRef* slots[] = {&fill0, &fill1, &handle0, &handle1};
        const int round = pictureRound;
        for (size_t i = 0; i < sliderKList.size(); ++i) {
            ImageControlBase::SpriteRef* slot = slots[i];
            // The callback holds only the slot's address and the round, and compares the rounds
            // before it uses the address, because the window may be gone when the picture arrives.
            ImageControlBase::CacheSprGet(sliderKList[i],
                                          [slot, round](const ImageControlBase::SpriteRef& sprite) {
                                              if (round != pictureRound) {
                                                  if (sprite != nullptr)
                                                      ImageControlBase::CacheSprDis(sprite);
                                                  return;
                                              }
                                              *slot = sprite;
                                          });
        }
    }
    while (loadState == 1) {
        // A picture that cannot be loaded arrives as none: the rows are drawn without it.
        if (fill0 != nullptr && fill1 != nullptr && handle0 != nullptr && handle1 != nullptr) {
            loadState = 2;
            break;
        }
        co_await platform::NextFrame();
    }
    DrawMusicRow();
    DrawSoundRow();
}

// Draws one row from its switch: "on" uses the pictures ending in 1, "off" those ending in 0.
// Before the pictures have arrived this clears the images, and PictureIE draws the row again later
// with the switch as it is then.
void RoleSettingMod::DrawRow(bool on, bool& first, platform::Slider* slider, ImageGroupControl* switchImage,
                             float storedVolume) {
    SetImage(switchImage, on);
    if (slider == nullptr) return;
    // Only the first drawing moves the slider, so that a later redraw keeps the player's position.
    // Rounding takes out the float error of the stored value: 0.7 times 100 may come out just
    // beside 70.
    if (first) {
        first = false;
        // The stored volume, without storing it again.
        slider->SetValueWithoutNotify(std::round(storedVolume * 100));
    }
    Fill = ImageAt(slider, kFillPath);
    Handle = ImageAt(slider, kHandlePath);
    Show(Fill, on ? fill1 : fill0);
    Show(Handle, on ? handle1 : handle0);
    // A row that is switched off cannot be dragged, so its stored volume is kept for switching on
    // again.
    slider->SetInteractable(on);
}

void RoleSettingMod::DrawMusicRow() {
    DrawRow(bgBol, bgFirst, SliderBG, BGSwitch, ZRGameSetting::GetBGVolume());
}

void RoleSettingMod::DrawSoundRow() {
    DrawRow(souBol, souFirst, SliderSound, SoundSwitch, ZRGameSetting::GetSoundVolume());
}

void RoleSettingMod::RefreshLowSEC() {
    SetImage(ImGLowSEC, secLow);
}

// The flag turns first because the row is drawn from it; the new value is stored at once,
// independent of the save button.
void RoleSettingMod::BGSwitch_ClickFun(const std::any&, const std::string&) {
    bgBol = !bgBol;
    DrawMusicRow();
    ZRGameSetting::SetBGSwitch(bgBol);
}

void RoleSettingMod::SoundSwitch_ClickFun(const std::any&, const std::string&) {
    souBol = !souBol;
    DrawSoundRow();
    ZRGameSetting::SetSoundSwitch(souBol);
}

void RoleSettingMod::FlipLowSEC() {
    secLow = !secLow;
    RefreshLowSEC();
}

// Only switching low effects on asks, and only until the player has agreed once in this window;
// switching off never asks. The change is stored by the save button alone. Handle is called
// through TezModBase because the plain name is the knob's picture in this class.
void RoleSettingMod::ImGLowSEC_ClickFun(const std::any&, const std::string&) {
    if (secLow || asked) {
        FlipLowSEC();
        return;
    }
    // The box's answer may come after the window closed.
    std::weak_ptr<SceneObject> window = TezModBase::Handle();
    MessageManager::ShowConfirmMsg(MODNAME, LanguageCFG::GetText("game_setting_lowSEC_askMsg"),
                                   [this, window] {
                                       if (window.expired()) return;
                                       asked = true;
                                       FlipLowSEC();
                                   });
}

// The first checked box decides. With none checked, or an empty group, the result is 0, the same
// as for the first box.
int RoleSettingMod::ReadGroup(const std::vector<CheckboxBase*>& group) {
    for (size_t i = 0; i < group.size(); ++i)
        if (IsOn(group[i])) return static_cast<int>(i);
    return 0;
}

// Index 2 of three boxes gives off, off, on. An index outside the group unchecks them all, and
// ReadGroup then returns 0.
void RoleSettingMod::SetGroup(const std::vector<CheckboxBase*>& group, int index) {
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i] != nullptr) group[i]->SetValue(static_cast<int>(i) == index);
}

void RoleSettingMod::SaveBtn_ClickFun(const std::any&, const std::string&) {
    // Everything is read before the window closes.
    const int quality = ReadGroup(RenderQuality);
    // Dispose empties these groups, so reading one after ReleaseMe could give 0 and overwrite the
    // player's choice. The code after the release works on these copies.
    const int speed = ReadGroup(PlaySpeed);
    const int ori = ReadGroup(RenderOri);
    const bool low = secLow;
    const int top = IsOn(CheckTop) ? 1 : 0;
    const int storedTop = topMode;
    const bool genVideo = IsOn(CheckGenVideo);
    const bool skipEnemy = IsOn(CheckSkipEnemyAnimator);
    const bool skipAdvice = IsOn(CheckSkipMasterAdvice);

    ZRGameSetting::SetRenderQuality(quality);
    ZRGameSetting::SetPlaySpeedIndex(speed);
    ZRGameSetting::SetRenderOri(ori);
    ZRGameSetting::SetSECLow(low);
    ReleaseMe();
    // The cutout is reset only if the top mode really changed since the opening; saving the same
    // value leaves the screen layout alone.
    if (top != storedTop) {
        GameInfoBase::SetCookieTopMode(top);
        UIClass::ResetDeviceCutout();
    }
    CookieUtils::SetRoleVal(kRoleGenVideo, genVideo ? 1 : 0);
    ZRGameSetting::SetSkipEnemyAnimator(skipEnemy);
    ZRGameSetting::SetSkipMasterAdvice(skipAdvice);
    // Sent last, so that listeners that read the settings again find all the new values stored.
    Notice::DispatchEvent(SETTING_CHANGE);
}

void RoleSettingMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}

// A parameter that is no number, or too large for an int, refuses the click. Otherwise
// ZRGameSetting decides whether this speed may be chosen; the speed itself is stored on saving.
bool RoleSettingMod::PlaySpeed_CheckboxClickFun(const std::any&, const std::string& par, int) {
    int n = 0;
    try {
        n = std::stoi(par);
    } catch (const std::exception&) {
        return false;
    }
    return ZRGameSetting::CanSetPlaySpeedIndex(n, true);
}

// The click is accepted without a condition; the description is started here but picks its text
// later, from the boxes.
bool RoleSettingMod::RenderQuality_CheckboxClickFun(const std::any&, const std::string&, int) {
    StartQualityDes();
    return true;
}

// This and the four handlers below accept the click and store nothing, since the save button reads
// the boxes themselves.
bool RoleSettingMod::RenderOri_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool RoleSettingMod::CheckTop_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool RoleSettingMod::CheckGenVideo_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool RoleSettingMod::CheckSkipEnemyAnimator_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}
bool RoleSettingMod::CheckSkipMasterAdvice_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}

void RoleSettingMod::StartQualityDes() {
    qualityDesCor_ = StartRoutine(QualityDesIE());
}

platform::Routine RoleSettingMod::QualityDesIE() {
    // The wait lets the boxes settle after a click, so the text follows the state they have then:
    // the second box checked gives the key showQualityDes1, and none checked gives
    // showQualityDes0.
    for (int i = 0; i < kQualityDesFrames; ++i) co_await platform::NextFrame();
    if (PreText_showQualityDes != nullptr)
        SetText(PreText_showQualityDes,
                LanguageCFG::GetText("showQualityDes" + std::to_string(ReadGroup(RenderQuality))));
}

}  // namespace tez
