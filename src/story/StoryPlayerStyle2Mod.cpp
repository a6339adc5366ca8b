/*
 * Runs a story window made of a video area and a dialogue panel: it shows the record's name,
 * message and video, fits both areas to the screen and settles when to close. Start waits a frame,
 * then RefreshUi fills the window from curPar and starts the auto-jump timer. Taps, escape, the
 * video's end and the timer all lead to DoClickObject, where the record's callbacks decide. curPar
 * and the controls found by IntUiFunc may be null, so code that uses them checks first.
 */
#include "story/StoryPlayerStyle2Mod.h"

#include <utility>

#include "app/audio/AudioManager.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "story/StoryVideoUIControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/CanvasControl.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

constexpr const char* kMaskBack = "MaskBack";
constexpr const char* kDialogueBack = "DialogueBack";

// Hides by transparency, so the object stays active; without an object or a group nothing happens.
void SetGroupAlpha(platform::SceneObject* object, float alpha) {
    if (object == nullptr) return;
    if (auto* group = object->GetComponent<platform::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace

void StoryPlayerStyle2Mod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    // A record of another type leaves curPar null: the window then shows no name, message or
    // video, and a tap on the mask closes it.
    curPar = std::dynamic_pointer_cast<ModPar_StoryPlayerStyle2Mod>(par);
}

bool StoryPlayerStyle2Mod::CanCLICK() {
    if (curPar != nullptr) {
        const float delay = curPar->GetModLockingDelay();
        // With a delay of 2 and startTs at 10, clicks are refused until the clock reads 12.
        if (delay > 0 && platform::Engine::RealtimeSinceStartup() - startTs < delay) return false;
    }
    return TezModExtend::CanCLICK();
}

void StoryPlayerStyle2Mod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    // Both routines hold a bare pointer to the window, so they stop before the base takes it down.
    StopChkAutoJump();
    startCor_.Stop();
    TezModExtend::Dispose();
    curPar.reset();
}

int StoryPlayerStyle2Mod::TryEscapeAndStop(bool doCustAction) {
    // Escape counts as a tap on the mask and follows the same rules, so the window may stay open.
    if (doCustAction) DoClickObject(kMaskBack, "");
    return 1;
}

void StoryPlayerStyle2Mod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    dialogueBackObj = GetObjByName(kDialogueBack);
    mainVideoObj = GetObjByName(kMaskBack);
    text_MsgObj = GetObjByName("Text_Msg");
    PreText_Name = GetObjByName("PreText_Name");
    dialogueBackCC = dialogueBackObj != nullptr ? dialogueBackObj->GetComponent<CanvasControl>() : nullptr;
    mainVideoCC = mainVideoObj != nullptr ? mainVideoObj->GetComponent<CanvasControl>() : nullptr;
    mainVideo =
        mainVideoObj != nullptr ? mainVideoObj->GetComponentInChildren<StoryVideoUIControl>(true) : nullptr;
    text_MsgTPC =
        text_MsgObj != nullptr ? text_MsgObj->GetComponentInChildren<RichTextControl>(true) : nullptr;
}

void StoryPlayerStyle2Mod::DisUiFunc() {
    TezModExtend::DisUiFunc();
    if (mainVideo != nullptr) mainVideo->ClearUICtrl();
    mainVideo = nullptr;
}

void StoryPlayerStyle2Mod::RefreshUi() {
    // The text is set before CaseScreen measures the panel. A repeated refresh restarts the timer.
    TezModExtend::RefreshUi();
    RefreshInfoList();
    RefreshGenSkeleton();
    CaseScreen();
    StartChkAutoJump();
}

void StoryPlayerStyle2Mod::Start() {
    TezModExtend::Start();
    startCor_ = StartRoutine(StartIE(this));
}

platform::Routine StoryPlayerStyle2Mod::StartIE(StoryPlayerStyle2Mod* self) {
    co_await platform::NextFrame();
    // The click lock counts from here, just before the content is filled in, not from the opening.
    self->SetModStart();
    self->RefreshUi();
}

void StoryPlayerStyle2Mod::SetModStart() {
    startTs = static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

void StoryPlayerStyle2Mod::PlayClick() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayUI("click", 1.0f);
}

void StoryPlayerStyle2Mod::RefreshInfoList() {
    const std::string name = curPar != nullptr ? curPar->GetName() : std::string();
    platform::SceneObject* title = GetObjByName("Title");
    // An empty name only hides the title and leaves its old text; the message is overwritten even
    // when empty.
    SetGroupAlpha(title, name.empty() ? 0.0f : 1.0f);
    if (!name.empty() && PreText_Name != nullptr) {
        if (auto* pre = PreText_Name->GetComponent<PreRichText>())
            pre->SetText(name);
        else
            SetText(PreText_Name, name);
    }
    if (text_MsgTPC != nullptr)
        text_MsgTPC->SetText(curPar != nullptr ? curPar->GetMsg() : std::string(), false);
}

void StoryPlayerStyle2Mod::RefreshGenSkeleton() {
    JsonData video = curPar != nullptr ? curPar->GetVideoClone() : JsonData(nullptr);
    platform::SceneObject* videoObj = mainVideo != nullptr ? mainVideo->Object() : nullptr;
    if (video.IsNull()) {
        SetGroupAlpha(videoObj, 0);
        return;
    }
    SetGroupAlpha(videoObj, 1);
    if (mainVideo == nullptr) return;
    std::function<void()> end;
    // The end callback is set only if the video's JSON has this key, which then serves as the
    // object name in DoClickObject.
    if (TezJson::IsObj(video) && video.ContainsKey(ModPar_StoryPlayerModExtend::K_videoObj_playEndJump))
        end = [this] { DoClickObject(std::string(ModPar_StoryPlayerModExtend::K_videoObj_playEndJump), ""); };
    mainVideo->SetVideoJson(std::move(video), std::move(end));
}

void StoryPlayerStyle2Mod::CaseScreen() {
    // At 1080 by 1920 the font value stays 4.76; at 1536 by 2048 the ratio is 0.75 and it falls to
    // 3.57. A size of zero is turned away before the division.
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    if (width <= 0 || height <= 0) return;
    // The line shrinks on screens wider than 9:16.
    if (text_MsgTPC != nullptr) text_MsgTPC->fontSizeByWidth = 4.76f / ((width / height) / 0.5625f);
    if (dialogueBackCC != nullptr) dialogueBackCC->AdjustInfo(true);
    if (mainVideoCC != nullptr && dialogueBackObj != nullptr && dialogueBackCC != nullptr) {
        // Read after the panel's AdjustInfo, as its height can depend on the new font size. A
        // screen of 1920 and a panel of 500 leave 1420 for the video.
        const float panel = dialogueBackCC->GetRectTransform().GetRect().height;
        // In pixels from now on: a changed unit would carry the old pixels over instead.
        mainVideoCC->Height = ValType(height - panel, SetType::Pixel);
        mainVideoCC->_heightUnit = SetType::Pixel;
    }
    if (auto* own = Object()->GetComponent<CanvasControl>()) own->AdjustInfo(true);
    if (mainVideoCC != nullptr) mainVideoCC->AdjustInfo(true);
}

void StoryPlayerStyle2Mod::StartChkAutoJump() {
    // Without this, a second refresh would leave two timers running.
    StopChkAutoJump();
    corChkAutoJump = StartRoutine(
        AutoJumpIE(this, curPar != nullptr ? curPar->GetAutoJumpObjJsonClone() : JsonData(nullptr)));
}

platform::Routine StoryPlayerStyle2Mod::AutoJumpIE(StoryPlayerStyle2Mod* self, JsonData autoJump) {
    // Without a numeric delay there is no jump; {"delay": 3} waits three seconds.
    if (!TezJson::IsObj(autoJump) || !autoJump.ContainsKey("delay") ||
        !JsonReads::IsNumber(autoJump["delay"]))
        co_return;
    co_await platform::WaitSeconds(static_cast<float>(autoJump["delay"].ToInt()));
    // The routine runs on the window: it ends with it.
    self->DoClickObject(std::string(ModPar_StoryPlayerModExtend::K_autoJumpObj_delayJump), "");
}

void StoryPlayerStyle2Mod::MaskBack_ClickFun(const std::any&, const std::string& parIndexKey) {
    DoClickObject(kMaskBack, parIndexKey);
}

void StoryPlayerStyle2Mod::DialogueBack_ClickFun(const std::any&, const std::string& parIndexKey) {
    DoClickObject(kDialogueBack, parIndexKey);
}

void StoryPlayerStyle2Mod::DoClickObject(const std::string& objName, const std::string& parIndexKey) {
    if (isDispose || IsRelease()) return;
    // Copies: a callback may hand the window its next record.
    const std::shared_ptr<ModPar_StoryPlayerStyle2Mod> record = curPar;
    bool close;
    // Only the first callback present is asked, in this order. Each is copied before the call, so
    // it stays alive even if it replaces itself in the record.
    if (record != nullptr && record->superClickModJsonUniqueLicense) {
        const auto decide = record->superClickModJsonUniqueLicense;
        close = decide(this, record->extParJs, objName, parIndexKey, JsonData(nullptr));
    } else if (record != nullptr && record->clickCustomBtnFuncUniqueLicense) {
        const auto decide = record->clickCustomBtnFuncUniqueLicense;
        close = decide(this, objName, parIndexKey);
    } else if (record != nullptr && record->clickCustomBtnFunc) {
        const auto decide = record->clickCustomBtnFunc;
        close = decide(this, objName, parIndexKey);
    } else {
        // Without callbacks only the mask closes, and only when the record is missing or has no
        // buttons.
        close = objName == kMaskBack && (record == nullptr || record->GetBtnStyle() == 0);
    }
    // Checked again because the callback may have released the window itself; a second release and
    // the click sound are then skipped.
    if (!close || isDispose || IsRelease()) return;
    PlayClick();
    ReleaseMe(true, false);
}

}  // namespace tez
