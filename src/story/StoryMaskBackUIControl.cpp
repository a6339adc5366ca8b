/*
 * Turns a mask object into one background. SetMaskBackJson compares the new object with the stored
 * one and calls RefreshUi only when style or picture differ; RefreshUi then hides the picture,
 * plain mask and video and switches on what the style asks for. The children come from IntUiFunc
 * and are dropped in DisUiFunc, so refreshing belongs between the two. The blur runs over several
 * frames as a routine held in blurCor_, and the end of a video comes back through the stored click
 * callback.
 */
#include "story/StoryMaskBackUIControl.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "platform/ui/CanvasGroup.h"
#include "story/StoryVideoUIControl.h"
#include "ui/controls/GaussianBlurLayer.h"
#include "ui/controls/InfoScrollViewImageControl.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

// A null child is passed over, so RefreshUi can switch children without testing each one.
void Show(platform::SceneObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

// A non-object, a missing key and a null value all give nullopt, so CaseEqual treats them as
// alike.
std::optional<std::string> TextKey(const JsonData& obj, std::string_view key) {
    if (!TezJson::IsObj(obj) || !obj.ContainsKey(key) || obj[key].IsNull()) return std::nullopt;
    return JsonReads::TextForm(obj, key);
}

// A text shorter than n comes back whole and so fails the prefix tests. The unsigned char matters:
// tolower on a negative char is undefined.
std::string Head(const std::string& url, size_t n) {
    std::string head = url.substr(0, n);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head;
}

}  // namespace

bool StoryMaskBackUIControl::IsHttps(const std::string& url) {
    return Head(url, 8) == "https://";
}

bool StoryMaskBackUIControl::IsLocalOrHttps(const std::string& url) {
    return IsHttps(url) || Head(url, 4) != "http";
}

void StoryMaskBackUIControl::IntUiFunc() {
    TezCtrlExtend::IntUiFunc();
    picture_ = RequireChild("InfoScrollImage");
    image_ = RequireChild("Image");
    blurLayer_ = RequireChild("GaussianBlurLayer");
    video_ = RequireChild("BackVideoUI");
}

void StoryMaskBackUIControl::DisUiFunc() {
    blurCor_.Stop();
    picture_ = image_ = blurLayer_ = video_ = nullptr;
    TezCtrlExtend::DisUiFunc();
}

void StoryMaskBackUIControl::SetMaskBackJson(JsonData maskObj,
                                             std::function<void(const std::string&)> clickFunc) {
    // Replaced even when the picture stays as it is, because the end function of a running video
    // reads this member when it fires.
    maskBackClickObjFunc = std::move(clickFunc);
    // Nothing shown yet is never the same as the new object.
    if (!backObj.IsNull() && CaseEqual(maskObj, backObj)) {
        if (TezJson::IsObj(backObj)) backObj.Clear();
        backObj = std::move(maskObj);
        return;
    }
    backObj = std::move(maskObj);
    RefreshUi();
}

// The callback is passed as a copy, since SetMaskBackJson overwrites that same member.
void StoryMaskBackUIControl::SetBackStyle(int style, const std::string& imageUrl) {
    JsonData obj = JsonData::NewObject();
    obj.SetInt("style", style);
    obj.SetString("imageUrl", imageUrl);
    SetMaskBackJson(std::move(obj), maskBackClickObjFunc);
}

bool StoryMaskBackUIControl::CaseEqual(const JsonData& a, const JsonData& b) {
    return GetMaskStyle(a) == GetMaskStyle(b) && GetCustomImageUrl(a) == GetCustomImageUrl(b);
}

// A missing or non-numeric style reads as 0, which is the plain mask.
int StoryMaskBackUIControl::GetMaskStyle(const JsonData& maskObj) {
    return JsonReads::IntIfNumber(maskObj, "style", 0);
}

std::optional<std::string> StoryMaskBackUIControl::GetCustomImageUrl(const JsonData& maskObj) {
    return TextKey(maskObj, "imageUrl");
}

std::optional<std::string> StoryMaskBackUIControl::GetOpenUrl(const JsonData& maskObj) {
    return TextKey(maskObj, "openUrl");
}

void StoryMaskBackUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // These three go off first, so at most one of them is on after the switch.
    Show(video_, false);
    Show(picture_, false);
    Show(image_, false);
    switch (GetMaskStyle(backObj)) {
        case 1:
            Show(blurLayer_, false);
            break;
        case 2:
            Notice::DispatchEvent(std::string(EVT_BAUSSIANBLUR_BEFORE), std::any());
            if (blurLayer_ != nullptr) {
                // Stops an earlier blur routine, so that two never send their events interleaved.
                blurCor_.Stop();
                blurCor_ = platform::RoutineHost::OnObject(Object()).Start(
                    IESetGaussianBlurLayer(blurLayer_->Handle()));
            }
            break;
        case 3: {
            Show(blurLayer_, false);
            Show(picture_, true);
            auto* picture =
                picture_ != nullptr ? picture_->GetComponent<InfoScrollViewImageControl>() : nullptr;
            if (picture == nullptr) break;
            const std::string url = GetCustomImageUrl(backObj).value_or("");
            if (!IsLocalOrHttps(url)) {
                Logger::Warning("StoryMaskBackUIControl shows only https pictures, refused: " + url);
                break;
            }
            // A refused link costs only the link; a refused picture above ends the case.
            std::string openUrl = GetOpenUrl(backObj).value_or("");
            if (!openUrl.empty() && !IsHttps(openUrl)) {
                Logger::Warning("StoryMaskBackUIControl opens only https links, dropped: " + openUrl);
                openUrl.clear();
            }
            picture->SetImage(url, nullptr, 100, openUrl);
            break;
        }
        case 4: {
            Show(video_, true);
            if (video_ == nullptr) break;
            if (auto* group = video_->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
            auto* video = video_->GetComponent<StoryVideoUIControl>();
            const JsonData videoObj = TezJson::IsObj(backObj) && backObj.ContainsKey("videoObj")
                                          ? backObj["videoObj"]
                                          : JsonData(nullptr);
            if (video == nullptr) break;
            // Only the presence of the key counts here, not its value.
            const bool reportEnd = TezJson::IsObj(videoObj) && videoObj.ContainsKey(kPlayEndJump);
            // The video gets its own copy, because backObj is cleared when the next object
            // arrives.
            video->SetVideoJson(JsonObjectUtils::Clone(videoObj),
                                reportEnd ? GetBackVideoPlayEndFunc() : nullptr);
            break;
        }
        default:
            Show(blurLayer_, false);
            Show(image_, true);
            break;
    }
}

// Static and given a weak handle, so the routine touches neither the widget nor a destroyed layer.
platform::Routine StoryMaskBackUIControl::IESetGaussianBlurLayer(std::weak_ptr<platform::SceneObject> layer) {
    // In the frame of the event before.
    if (auto o = layer.lock(); o != nullptr && !o->IsDestroyed()) {
        o->SetActive(true);
        if (auto* blur = o->GetComponent<GaussianBlurLayer>()) blur->SetEnabled(true);
    }
    // The layer has been on for a frame before the AFTER event goes out.
    co_await platform::NextFrame();
    Notice::DispatchEvent(std::string(EVT_BAUSSIANBLUR_AFTER), std::any());
    co_await platform::NextFrame();
}

std::function<void()> StoryMaskBackUIControl::GetBackVideoPlayEndFunc() {
    return [this] {
        // Called through a copy: the callback may set a new mask or clear this widget, which would
        // destroy the function while it runs.
        std::function<void(const std::string&)> click = maskBackClickObjFunc;
        if (click) click(std::string(kPlayEndJump));
    };
}

void StoryMaskBackUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    if (TezJson::IsObj(backObj)) backObj.Clear();
    // Null makes the next SetMaskBackJson refresh, whatever its style.
    backObj = nullptr;
    maskBackClickObjFunc = nullptr;
}

}  // namespace tez
