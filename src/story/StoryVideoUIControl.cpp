/*
 * Plays the video of a story paragraph and runs its end action at most once. SetVideoJson and
 * SetVideo store the settings and call RefreshUi, which restarts the player only when url differs
 * from playUrl but renews loop flag, time-out and callback each time. ClearUICtrl empties playUrl,
 * so the next refresh with an address starts it again.
 */
#include "story/StoryVideoUIControl.h"

#include <utility>

#include "config/TextStyleCFG.h"
#include "core/Logger.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonReads.h"
#include "platform/frame/EngineLog.h"
#include "ui/controls/VideoControl.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

void StoryVideoUIControl::SetVideoJson(JsonData obj, std::function<void()> endFunc) {
    videoObj = std::move(obj);
    // Read before SetVideo, whose refresh already hands the time-out to the player.
    timeout = static_cast<float>(JsonReads::DoubleIfNumber(videoObj, "timeout", 0));
    SetVideo(JsonReads::TextIfText(videoObj, "url"), JsonReads::IntIfNumber(videoObj, "loop", 1) == 1,
             std::move(endFunc));
}

void StoryVideoUIControl::SetVideo(const std::string& address, bool looping, std::function<void()> endFunc) {
    url = address;
    loop = looping;
    playEndFunc = std::move(endFunc);
    RefreshUi();
}

void StoryVideoUIControl::SetDefault() {
    const std::string address = url;
    const bool looping = loop;
    // The clear drops the end action; the key colour stays on the element unless taken off.
    DoClearUICtrl();
    // Looked up by name, since DisUiFunc sets VideoPlayer to null.
    if (auto* element = GetComponentByObjName<VideoControl>("VideoPlayer")) element->DisVideoAlphaColor();
    SetVideo(address, looping, playEndFunc);
}

void StoryVideoUIControl::IntUiFunc() {
    TezCtrlExtend::IntUiFunc();
    VideoPlayer = GetComponentByObjName<VideoControl>("VideoPlayer");
    if (VideoPlayer != nullptr) VideoPlayer->clearCacheBuffIfDispose = true;
}

void StoryVideoUIControl::DisUiFunc() {
    if (VideoPlayer != nullptr) {
        // The callback holds a bare pointer to this control, so it is removed before the element
        // is let go.
        VideoPlayer->Stop();
        VideoPlayer->SetCallBackFun(nullptr, 0);
    }
    VideoPlayer = nullptr;
    TezCtrlExtend::DisUiFunc();
}

void StoryVideoUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    if (TezJson::IsObj(videoObj)) videoObj.Clear();
    videoObj = nullptr;
    playUrl.clear();
    playEndFunc = nullptr;
}

void StoryVideoUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // playUrl is still unchanged here, so a later refresh that has the element starts the video.
    if (VideoPlayer == nullptr) return;
    VideoPlayer->loop = loop;
    if (url != playUrl) {
        VideoPlayer->Stop();
        // Set for a refused address as well, so the error is logged once and not at each refresh.
        playUrl = url;
        // Story data names shipped videos only; a path or a web address is not played.
        if (!url.empty() && !VideoControl::IsSafeVideoName(url)) {
            Logger::Error("StoryVideoUIControl plays only videos of the video folder, refused: " + url);
        } else {
            VideoPlayer->PlayVideo(url);
            // Reached for a new address only: another "alphaColor" with the same address doesn't
            // change the key.
            if (TezJson::IsObj(videoObj) && videoObj.ContainsKey("alphaColor")) {
                VideoPlayer->SetVideoAlphaColor(GetColorByHex(JsonReads::TextForm(videoObj, "alphaColor")),
                                                kCutoff, kColorFeathering, kMaskFeathering, kSharpening,
                                                kDespillStrength, kDespillLuminanceAdd);
            }
        }
    }
    VideoPlayer->SetCallBackFun([this] { VideoPlayCompleteFunc(); }, timeout);
}

platform::Color StoryVideoUIControl::GetColorByHex(const std::string& colorString) {
    TextStyleCFG::Color color;
    if (TextStyleCFG::TryParseHtmlColor(colorString, color)) return {color.r, color.g, color.b, color.a};
    platform::EngineLog::LogError("Invalid color string: " + colorString);
    return platform::Color::White();
}

void StoryVideoUIControl::VideoPlayCompleteFunc() {
    // Taken out before the call, because the end action may set the next video and its own end
    // action, which must not be wiped afterwards. A looping video that ends again finds nothing to
    // run.
    std::function<void()> endFunc = std::move(playEndFunc);
    playEndFunc = nullptr;
    if (endFunc) endFunc();
}

}  // namespace tez
