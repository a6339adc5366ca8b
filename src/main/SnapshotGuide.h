// The picture of a window with a guide shown on one of its elements: the guide player's own
// single-object guide, its pointer, mask and tip bubble on the top canvas, run on the stepped
// clock until the pointer has settled and the mask has closed onto the element. Main thread only.
#pragma once

#include <string>

namespace tez {

class SnapshotGuide {
  public:
    // The tip bubble's text in the picture.
    static constexpr const char* kSampleTip = "↓点击这里，进入设置";
    // False, with why, when the element is not shown within the waits.
    static bool Show(const std::string& windowName, const std::string& objName, std::string& error);
};

}  // namespace tez
