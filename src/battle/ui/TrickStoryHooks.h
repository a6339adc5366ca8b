// What the stratagem windows ask of the story library, which sits above the battle interface and
// installs these: the dialogue window "StoryPlayerStyle1Mod" with a general's line, choices and
// reward list; a video on a window's "VideoUI" element; a list of stories of an area played one
// after the other. Until they are installed the dialogue answers as if "MaskBack" were pressed,
// no video plays and a story list ends at once. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

namespace tez {

namespace platform {
class SceneObject;
}

// One opening of the dialogue window.
struct TrickDialogue {
    static constexpr const char* kModName = "StoryPlayerStyle1Mod";
    std::string opener;
    std::string genId;
    std::string msg;
    // The choices in order: element name and label.
    std::vector<std::pair<std::string, std::string>> tabs;
    int maxSelectable = 2;
    int sizeStyle = 0;
    TezJson::JsonData rwdArr{nullptr};
    // The element pressed; true accepts it and the dialogue closes, false keeps the dialogue.
    std::function<bool(const std::string& element)> onButton;
};

class TrickStoryHooks {
  public:
    static inline ServiceHook<void(const TrickDialogue& dialogue)> openDialogue{
        "TrickStoryHooks.openDialogue", [](const TrickDialogue& d) {
            if (d.onButton) d.onButton("MaskBack");
        }};
    // StoryVideoUIControl.SetVideo on the element (its widget), no end action.
    static inline ServiceHook<void(platform::SceneObject* videoUI, const std::string& url, bool loop)>
        setVideo{"TrickStoryHooks.setVideo", [](platform::SceneObject*, const std::string&, bool) {}};
    // RunMissionManager.RunAreaStoryList(opener, area, ids, done).
    static inline ServiceHook<void(const std::string& opener, const std::string& area,
                                   std::vector<std::string> storyIDs, std::function<void()> done)>
        runAreaStoryList{
            "TrickStoryHooks.runAreaStoryList",
            [](const std::string&, const std::string&, std::vector<std::string>, std::function<void()> done) {
                if (done) done();
            }};
};

}  // namespace tez
