// The game's short fly-up notices on the top canvas: queued, at most four on screen, one new
// notice at most every 0.48 s, each fading in while sliding in from the right, rising to its
// place in the stack, holding and fading out. They keep to real time, so they run on while the
// game is paused. Static state; main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class TezUIBase;

// One waiting notice.
struct FlyUpInfo {
    std::string flyUpStr;
    std::shared_ptr<platform::Texture> flyUpIcon;
    int flyUpIconBorder = 0;
    std::string flyUpIconName;
    bool flyUpTxtBack = true;
    float moveX = 0;
    std::string soundFX;
};

// A notice on screen. Its show routine runs while `generation` is the one it started with.
struct FlyUpShown {
    std::weak_ptr<platform::SceneObject> object;
    // The notice's text, whatever element of the template shows it.
    std::string text;
    TezUIBase* element = nullptr;
    float moveX = 0;
    int generation = 0;
};

class FlyUpText {
  public:
    static inline ProgramState<float> creatTime{"FlyUpText.creatTime", 0.48f};
    static inline ProgramState<std::string> flyUpTextPath{"FlyUpText.flyUpTextPath",
                                                          "Prefab/Control/Component/FlyUpText.prefab"};
    static inline ProgramState<std::string> flyUpTextUserPath{"FlyUpText.flyUpTextUserPath",
                                                              "Prefab/Control/Component/FlyUpText1.prefab"};
    static inline ProgramState<int> maxNum{"FlyUpText.maxNum", 4};
    static inline ProgramState<float> showAlphaTime{"FlyUpText.showAlphaTime", 0.4f};
    static inline ProgramState<float> disAlphaTime{"FlyUpText.disAlphaTime", 0.2f};
    static inline ProgramState<float> startAlpha{"FlyUpText.startAlpha", 0.1f};
    static inline ProgramState<float> stopTime{"FlyUpText.stopTime", 3.2f};
    static inline ProgramState<float> startY{"FlyUpText.startY", 0};
    static inline ProgramState<float> speed{"FlyUpText.speed", 0};
    static inline ProgramState<float> textHeight{"FlyUpText.textHeight", 0};
    static inline ProgramState<bool> isInit{"FlyUpText.isInit", false};
    // Oldest first.
    static inline ProgramState<std::vector<std::shared_ptr<FlyUpShown>>> flyUpRt{"FlyUpText.flyUpRt"};
    static inline ProgramState<std::vector<FlyUpInfo>> flyUpInfoList{"FlyUpText.flyUpInfoList"};
    static inline ProgramState<float> nearFlyTime{"FlyUpText.nearFlyTime", 0};
    static inline ProgramState<float> nearCreatTime{"FlyUpText.nearCreatTime", 0};

    // Whether the picture cache holds the icon URL, and its texture. Nothing in the game installs
    // them yet: until then a notice with an icon URL is dropped.
    static inline ServiceHook<bool(const std::string& url)> ContainsKey_iconURL{
        "FlyUpText.ContainsKey_iconURL", [](const std::string&) { return false; }};
    static inline ServiceHook<std::shared_ptr<platform::Texture>(const std::string& url)> Get_iconUrl{
        "FlyUpText.Get_iconUrl", [](const std::string&) { return std::shared_ptr<platform::Texture>(); }};

    static void AddFlyUpText(const std::string& text, const std::string& iconURL = {}, int borderIndex = 0,
                             const std::string& name = {}, bool txtBack = true, float moveX = 0,
                             const std::string& soundFX = {});
    // The text is json["par"].
    static void AddFlyUpTextJS(const TezJson::JsonData& json);
    // A notice appeared less than 2 s ago, a retry is pending or notices wait.
    static bool IsFly();
    // Empties the queue; notices on screen stay.
    static void Clear() { flyUpInfoList.clear(); }
    static void Init();
    static void ResolutionChange();

    // Ends the shown texts and stops listening (the reset after each test does this too).
    static void ResetForTests();
    static inline StateReset resetForTests{"FlyUpText.ResetForTests", &ResetForTests};

  private:
    static void CreatCheck();
    static bool CanCreatNewFlyUpText();
    static void CreatFlyUpText(const FlyUpInfo& info);
    static void StartShow(const std::shared_ptr<FlyUpShown>& shown, bool fastDis);
    static void OnResolutionChange(const std::string& eventType, const std::any& data);
    static platform::Routine RetryIE(int epoch);
    static platform::Routine FlyUpShowIE(std::shared_ptr<FlyUpShown> shown, int generation, bool fastDis,
                                         int epoch);

    static inline ProgramState<bool> retryPending_{"FlyUpText.retryPending_", false};
    // Bumped by a reset, so routines of an earlier test end without touching the new state.
    static inline int epoch_ = 0;  // kept: counts the resets, and must never go back
};

}  // namespace tez
