// The tutorial player, in the least form the battle AI needs: a generated script handed over in
// systemCopyBuffer is read into its step records. Showing the steps and guides from the guide
// table belong to the tutorial's own screens. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "story/base/WizardType.h"

namespace tez::platform {
class SceneObject;
}

namespace tez {

// A guide step as far as others read it: whether a wrong press is forgiven (1) or refused (0).
struct WizardInfo {
    int canfaultTolerant = 0;
};

class WizardPlayClass {
  public:
    // The key a playable script starts with; a head without "|" follows, then "|" and the steps.
    static constexpr std::string_view wizardPlayKeyStr = "tez@Wizard@Info@List@Play";
    static constexpr std::string_view stepSeparator = "|@&|^";

    // Hand-over buffer for a generated script; taken and cleared by PlayWizard.
    static inline std::string systemCopyBuffer;
    // The step records of the script being played, in order.
    static inline std::vector<TezJson::JsonData> wizardInfos;

    // With an empty id plays _wizardInfo, or else the script in systemCopyBuffer. A script that
    // does not start with the play key, or holds a step that is no JSON object, is logged and
    // leaves the steps as they were.
    static void PlayWizard(const std::string& _wizardId, const std::string& _wizardInfo,
                           const std::string& _missionArea, const std::string& _missionId, int _missStpIndex);
    // Reads a script into step records; false (nothing changed) when it is not playable.
    static bool ReadScript(std::string_view script, std::vector<TezJson::JsonData>& steps);

    // The battle AI's guide: the generated script is handed over in systemCopyBuffer and played.
    static void PlayCopiedScript(std::string script);
    static void ResetForTests();

    // ---- the click filter of the window framework
    // A guided tutorial is running.
    static inline bool isWizarding = false;
    // Whether the event may go on. True when no step is left; the tutorial's step matching
    // comes with its own player, so for now no step is ever waiting.
    static bool CanGoOn(WizardType type, const std::string& windowName, const std::string& objName,
                        platform::SceneObject* controlObject, int tabIndex, int x, int y);

    // ---- what the clickable areas ask of the guide while they move
    // The step on show; null while none is shown (the guide's screens set it).
    static inline std::shared_ptr<WizardInfo> nowShowWizardInfo;
    // The guide pointer comes with the guide's screens: for now each re-focus is only counted.
    static inline int focusWizardPointCount = 0;
    static void FocusWizardPoint() { ++focusWizardPointCount; }
    // Mask animation: 0 none, 1 waiting for or running from maskAniStartTime, 2 done.
    static inline int maskAniState = 0;
    static inline double maskAniStartTime = 0;
    // Starts the mask animation 0.1 s from now (real time), unless one is set.
    static void StartMaskAni();

    // A guided click on the element objName of window topModName. The guide's screens come
    // with the tutorial player: for now each request is recorded.
    struct SingleObjectGuide {
        std::string objName;
        std::string topModName;
        int sizeNoLimit = 0;
        int fuzzyMatching = 0;
        float waitTime = 0;
    };
    static inline std::vector<SingleObjectGuide> singleObjectGuides;
    static void WizardSingleObject(const std::string& objName, const std::string& topModName, int sizeNoLimit,
                                   int fuzzyMatching, float waitTime) {
        singleObjectGuides.push_back({objName, topModName, sizeNoLimit, fuzzyMatching, waitTime});
    }
};

}  // namespace tez
