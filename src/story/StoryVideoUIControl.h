// The video of a story paragraph (a role or background video): address, looping, a key colour
// cut out of the picture, a time-out, and an end action that runs at most once per setting. The
// same address given again keeps playing; only the loop flag, end action and time-out are
// renewed. Addresses are names inside the shipped video folder: anything else is refused with
// an error and nothing plays. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "platform/graphics/Color.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class VideoControl;

class StoryVideoUIControl : public TezCtrlExtend {
  public:
    static constexpr std::string_view ClassName = "StoryVideoUIControl";
    // The keying values handed to the video element with the key colour.
    static constexpr float kCutoff = 0.2f;
    static constexpr float kColorFeathering = 0.3f;
    static constexpr float kMaskFeathering = 0.6f;
    static constexpr float kSharpening = 0.7f;
    static constexpr float kDespillStrength = 0.9f;
    static constexpr float kDespillLuminanceAdd = 1.0f;

    // The video object last given (the widget owns it), or none.
    TezJson::JsonData videoObj{nullptr};
    std::string url;
    bool loop = true;
    float timeout = 0;
    std::function<void()> playEndFunc;
    // The address playing now.
    std::string playUrl;
    // The child element "VideoPlayer".
    VideoControl* VideoPlayer = nullptr;

    // Reads "url", "loop" (1 loops, the default) and "timeout" (0 none) from the object.
    void SetVideoJson(TezJson::JsonData videoObj, std::function<void()> playEndFunc);
    void SetVideo(const std::string& url, bool loop, std::function<void()> playEndFunc);
    // Cleared, then the stored address and loop flag from the start, without end action or key.
    void SetDefault();
    void RefreshUi() override;
    void ClearUICtrl() override;
    // An HTML colour; an unparsable text logs "Invalid color string: " with it and gives white.
    static platform::Color GetColorByHex(const std::string& colorString);
    void VideoPlayCompleteFunc();

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
