// The mask background behind a story window, by the mask object's "style": 0 (and any style not
// listed) a plain dark mask "Image", 1 nothing, 2 a blur of the screen behind ("GaussianBlurLayer",
// between the events "EVT_BAUSSIANBLUR_BEFORE" and "EVT_BAUSSIANBLUR_AFTER"), 3 a custom picture
// "InfoScrollImage" with its link, 4 a background video "BackVideoUI" whose end, when the object
// asks for it ("playEndJump"), is reported as "playEndJump". A new object with the same style
// and picture keeps what runs (blur, picture or video). Web pictures and the picture's link must
// be https.
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class InfoScrollViewImageControl;
class StoryVideoUIControl;

class StoryMaskBackUIControl : public TezCtrlExtend {
  public:
    static constexpr std::string_view ClassName = "StoryMaskBackUIControl";
    static constexpr std::string_view EVT_BAUSSIANBLUR_BEFORE = "EVT_BAUSSIANBLUR_BEFORE";
    static constexpr std::string_view EVT_BAUSSIANBLUR_AFTER = "EVT_BAUSSIANBLUR_AFTER";
    static constexpr std::string_view kPlayEndJump = "playEndJump";

    // The mask object shown now (the widget owns it).
    TezJson::JsonData backObj{nullptr};
    std::function<void(const std::string& name)> maskBackClickObjFunc;

    void SetMaskBackJson(TezJson::JsonData maskObj, std::function<void(const std::string& name)> clickFunc);
    void SetBackStyle(int style, const std::string& imageUrl);
    // Same style and same picture.
    static bool CaseEqual(const TezJson::JsonData& a, const TezJson::JsonData& b);
    static int GetMaskStyle(const TezJson::JsonData& maskObj);
    static std::optional<std::string> GetCustomImageUrl(const TezJson::JsonData& maskObj);
    static std::optional<std::string> GetOpenUrl(const TezJson::JsonData& maskObj);
    // Story pictures and links from data: a web address must be https.
    static bool IsHttps(const std::string& url);
    static bool IsLocalOrHttps(const std::string& url);
    void RefreshUi() override;
    std::function<void()> GetBackVideoPlayEndFunc();
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static platform::Routine IESetGaussianBlurLayer(std::weak_ptr<platform::SceneObject> layer);

    platform::SceneObject* picture_ = nullptr;
    platform::SceneObject* image_ = nullptr;
    platform::SceneObject* blurLayer_ = nullptr;
    platform::SceneObject* video_ = nullptr;
    platform::RoutineHandle blurCor_;
};

}  // namespace tez
