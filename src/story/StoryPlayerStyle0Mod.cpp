/*
 * Fills the window from its record and turns taps, timer and video events into one close-or-stay
 * decision. Start caches the scene objects and then calls RefreshUI; ResetModPar calls RefreshUI
 * again for a later record, but only after Start has done its lookups. Mask taps, the back key,
 * the video's end and the delay routine all reach DoClickObject under a name such as "MaskBack" or
 * "delayJump". The delay routine is restarted by each full refresh and stopped by Dispose.
 */
#include "story/StoryPlayerStyle0Mod.h"

#include <functional>
#include <utility>

#include "core/Logger.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonReads.h"
#include "story/StoryMaskBackUIControl.h"
#include "story/StoryVideoUIControl.h"
#include "ui/controls/InfoScrollViewImageControl.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

constexpr const char* kMaskBack = "MaskBack";

void Show(platform::SceneObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

}  // namespace

// The cast leaves storyPar null when the record is of another type. Nothing is reported here;
// RecordFits acts on that null at the next refresh.
void StoryPlayerStyle0Mod::SetPar(std::shared_ptr<ModPar> par) {
    TezModBase::SetPar(par);
    storyPar = std::dynamic_pointer_cast<ModPar_StoryPlayerStyle0Mod>(par);
}

// Handing in the record the window already holds skips the base and only redraws, which suits a
// record whose fields were changed in place.
void StoryPlayerStyle0Mod::ResetModPar(std::shared_ptr<ModPar> par) {
    if (par != modPar) TezModBase::ResetModPar(std::move(par));
    // Before the start the start builds the view.
    if (started_) RefreshUI();
}

bool StoryPlayerStyle0Mod::RecordFits() {
    if (storyPar != nullptr) return true;
    // RefreshUI may run again before the delayed release happens; refused_ keeps the error line
    // and the release request to one each.
    if (!refused_) {
        refused_ = true;
        Logger::Error(std::string(kModName) + " needs a ModPar_StoryPlayerStyle0Mod record: closing");
        ReleaseMeDelay(true);
    }
    return false;
}

void StoryPlayerStyle0Mod::Start() {
    StoryPlayerBaseMod::Start();
    started_ = true;
    SetModStart();
    TitalContainer = GetObjByName("TitalContainer");
    PreText_Title = GetObjByName("PreText_Title");
    Title_text = GetObjByName("Title_text");
    Text_Msg = GetObjByName("Text_Msg");
    Text_Msg_Simple = GetObjByName("Text_Msg_Simple");
    platform::SceneObject* back = GetObjByName("InfoScrollImage_Back");
    InfoScrollImage_Back = back != nullptr ? back->GetComponent<InfoScrollViewImageControl>() : nullptr;
    SimpleContainer = Object()->FindChild("SimpleContainer");
    NormalContainer = Object()->FindChild("NormalContainer");
    RawImageContainer =
        NormalContainer != nullptr ? NormalContainer->FindChild("RawImageContainer") : nullptr;
    platform::SceneObject* video = GetObjByName("VideoCanvas");
    VideoCanvas = video != nullptr ? video->GetComponent<StoryVideoUIControl>() : nullptr;
    // Works on the object itself, so it is hidden even when it carries no StoryVideoUIControl and
    // VideoCanvas is null.
    Show(video, false);
    RefreshUI();
}

void StoryPlayerStyle0Mod::RefreshUI() {
    if (!RecordFits()) return;
    // Both containers go off first, since a reused window still shows the layout of its previous
    // record.
    Show(SimpleContainer, false);
    Show(NormalContainer, false);
    const std::string image = storyPar->GetImageUrl();
    const std::string video = storyPar->GetVideoURL().value_or("");
    const std::string title = storyPar->GetTitle();
    const std::string message = storyPar->GetMsg();
    if (title.empty() && image.empty() && video.empty()) {
        Show(SimpleContainer, true);
        SetText(Text_Msg_Simple, message);
    } else {
        Show(NormalContainer, true);
        Show(VideoCanvas != nullptr ? VideoCanvas->Object() : nullptr, false);
        Show(RawImageContainer, false);
        // Title_text is the block around both title and message, TitalContainer only the title
        // row. With title "" and message "a" the block shows without its row; with both empty the
        // whole block goes.
        if (title.empty() && message.empty()) {
            Show(Title_text, false);
        } else {
            Show(Title_text, true);
            Show(TitalContainer, !title.empty());
            if (!title.empty()) SetText(PreText_Title, title);
            SetText(Text_Msg, message);
        }
        // A picture wins over a video: the video JSON is read only when there is no image.
        if (image.empty()) {
            JsonData videoObj = storyPar->GetVideoJsonClone();
            if (!videoObj.IsNull() && VideoCanvas != nullptr) {
                Show(VideoCanvas->Object(), true);
                std::function<void()> end;
                // Must be decided before videoObj is moved into SetVideoJson. Without the key, end
                // stays empty and the video's end reports nothing.
                if (TezJson::IsObj(videoObj) &&
                    videoObj.ContainsKey(ModPar_StoryPlayerModExtend::K_videoObj_playEndJump))
                    end = [this] {
                        DoClickObject(std::string(ModPar_StoryPlayerModExtend::K_videoObj_playEndJump), "");
                    };
                VideoCanvas->SetVideoJson(std::move(videoObj), std::move(end));
            }
        } else {
            Show(RawImageContainer, true);
            if (!StoryMaskBackUIControl::IsLocalOrHttps(image)) {
                Logger::Warning(std::string(kModName) + " shows only https pictures, refused: " + image);
            } else if (InfoScrollImage_Back != nullptr) {
                InfoScrollImage_Back->SetImage(image, nullptr, 100, "");
            }
        }
    }
    if (auto* mask = GetComponentByObjName<StoryMaskBackUIControl>(kMaskBack)) {
        mask->SetMaskBackJson(storyPar->GetMaskBackJsonClone(),
                              [this](const std::string& name) { DoClickObject(name, ""); });
    }
    // Ends the wait of the previous record. With a delay of 2 and a new record of the same delay
    // after 1.5 s, the jump comes at 3.5 s, not at 2 s.
    corChkAutoJump.Stop();
    corChkAutoJump = StartRoutine(IECheckStartAutoJump(this, storyPar->GetAutoJumpObjJsonClone()));
}

// autoJump is taken by value so that the coroutine owns its copy across the wait; a reference
// could outlive the caller's temporary.
platform::Routine StoryPlayerStyle0Mod::IECheckStartAutoJump(StoryPlayerStyle0Mod* self, JsonData autoJump) {
    // A delay that is no number gives no jump; a fraction is cut to whole seconds.
    if (!TezJson::IsObj(autoJump) || !autoJump.ContainsKey("delay") ||
        !JsonReads::IsNumber(autoJump["delay"]))
        co_return;
    const int delay = autoJump["delay"].ToInt();
    co_await platform::WaitSeconds(delay);
    // The routine runs on the window: it ends with it, so the window is still here.
    self->DoClickObject(std::string(ModPar_StoryPlayerModExtend::K_autoJumpObj_delayJump), "");
}

void StoryPlayerStyle0Mod::MaskBack_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    DoClickObject(kMaskBack, "");
}

int StoryPlayerStyle0Mod::TryEscapeAndStop(bool doCustAction) {
    if (doCustAction) DoClickObject(kMaskBack, "");
    return 1;
}

void StoryPlayerStyle0Mod::DoClickObject(const std::string& objName, const std::string& par) {
    // A timer or video end that arrives once the release has begun is dropped here.
    if (isDispose || IsRelease()) return;
    const std::shared_ptr<ModPar_StoryPlayerStyle0Mod> record = storyPar;
    if (record != nullptr && record->superClickModJsonUniqueLicense) {
        // Copies: the callback may hand the window its next record.
        const auto decide = record->superClickModJsonUniqueLicense;
        const JsonData paragraph = record->extParJs;
        // The callback's answer is final: false keeps the window open and the mask rule below is
        // not tried.
        if (decide(this, paragraph, objName, par, JsonData(nullptr))) ReleaseMe(true, false);
        return;
    }
    // Without that callback "playEndJump" and "delayJump" have no effect.
    if (objName != kMaskBack) return;
    if (record != nullptr && record->clickBackFunc && !record->clickBackFunc(this)) return;
    ReleaseMe(true, false);
}

void StoryPlayerStyle0Mod::Dispose() {
    // The routine holds a plain pointer to the window, so it is stopped before the base disposes.
    corChkAutoJump.Stop();
    StoryPlayerBaseMod::Dispose();
}

}  // namespace tez
