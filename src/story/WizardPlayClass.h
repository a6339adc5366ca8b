// The guided-click tutorial's player: a guide is a script of steps, each naming one target in a
// named window and the press the player must make on it. While a guide runs the click router
// and the battle board ask CanGoOn before any press reaches its handler; only the expected press
// passes and moves the guide on. A per-frame step routine looks for the current step's target,
// shows it, runs the step's functions, checks its mission condition and times it out. Scripts
// come from the guide table, from text, from the battle AI's hand-over buffer and, in a debug
// build only, from the clipboard. The shown step is drawn by overlays on the top canvas: a pointer
// frame easing after the target, a mask darkening all but a hole round it, and a tip (a bubble
// or a styled panel); see WizardPlayShow.cpp. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/Vector.h"
#include "story/WizardInfo.h"
#include "story/WizardOverlays.h"
#include "story/base/WizardType.h"

namespace tez::platform {
class CanvasGroup;
class Material;
class RectTransform;
class SceneObject;
}  // namespace tez::platform

namespace tez {

class ImageGroupControl;
class TezControlBase;
class TezModBase;
class TezUIBase;

class WizardPlayClass {
  public:
    static constexpr std::string_view wizardPlayKeyStr = WizardInfo::wizardPlayKeyStr;
    static constexpr std::string_view stepSeparator = "|@&|^";
    static constexpr std::string_view EVENT_WIZARD_PLAY_START = "EVENT_WIZARD_PLAY_START";
    static constexpr std::string_view EVENT_STORY_INDEX_PAR_WIZARD_PLAY_COMPLETE =
        "EVENT_STORY_INDEX_PAR_WIZARD_PLAY_COMPLETE";

#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif
    // The clipboard can run step functions, complete missions and send actions: it is a script
    // source in a debug build only, as the game-master console is. Tests turn it either way.
    static inline bool clipboardIsScriptSource = kDebugBuild;

    // ---- player state
    static inline std::vector<WizardInfo>& wizardInfos = WizardInfo::wizardInfos;
    static inline bool isWizarding = false;
    static inline int wizardIndex = 0;
    static inline int wizardIndex_nowShow = 0;
    static inline bool isShowWizard = false;
    // Real time at which the current step began waiting for its target; 0: not waiting.
    static inline double startWaitTime = 0;
    static inline platform::RoutineHandle taskId;
    // The story that started the guide.
    static inline std::string missionId;
    static inline std::string missionArea;
    static inline int missionStpIndex = -1;
    // Hand-over buffer for a generated script; taken and cleared by PlayWizard.
    static inline std::string systemCopyBuffer;
    static inline std::weak_ptr<platform::SceneObject> nowShowObject;
    // The step on show; null while none is shown.
    static inline std::shared_ptr<WizardInfo> nowShowWizardInfo;
    static inline bool onceOutside = false;
    static inline std::string nearCheckMissId;
    static inline int nearRunFunIndex_before = -1;
    static inline int caseScrollViewIndex = -1;
    // The element of the shown target while it exists, else null.
    static TezUIBase* nowShowTezUIBase();

    // ---- starting and stopping
    // The script comes from the guide table (id), else the text, else the hand-over buffer, else
    // (debug builds) the clipboard. Nothing starts while the recorder runs.
    static void PlayWizard(const std::string& _wizardId, const std::string& _wizardInfo,
                           const std::string& _missionArea, const std::string& _missionId, int _missStpIndex);
    // For calls by name from data: the guide named at "wizardId".
    static void PlayWizard(const TezJson::JsonData& _wizardCfg);
    // Reads a script into steps; false (nothing changed) when it is not playable.
    static bool ReadScript(std::string_view script, std::vector<WizardInfo>& steps);
    static std::string GetWizardStr(const std::string& id);
    // The steps of a configured guide with its nested guides expanded; a guide already being
    // expanded (a loop) is skipped with an error naming the loop.
    static std::string DecodeWizardIDToWizardStr(const std::string& id, const std::string& caseArea,
                                                 const std::string& caseMissId, int tabIndex,
                                                 const std::string& tag);
    static void StopWizard(bool showInfo);
    static void SetIsWizarding(bool on);
    // The battle AI's guide: the generated script is handed over in systemCopyBuffer and played.
    static void PlayCopiedScript(std::string script);

    // ---- the click filter and the step loop
    static bool CanGoOn(WizardType type, const std::string& windowName, const std::string& objName,
                        platform::SceneObject* controlObject, int tabIndex, int x, int y);
    static void GotoNextStep();
    static std::shared_ptr<WizardInfo> GetNowShowWizardInfo() {
        return nowShowWizardInfo;
    }
    static bool CheckMiss(const std::string& checkAreaK, const std::string& checkMissId);
    static void CheckJumpTabIndex(const std::vector<WizardInfo>& list);
    static bool RunFun(const WizardInfo& info, TezModBase* mod, const std::string& runKey);
    // 0 the press matches step j, -2 it matches but is another kind of press, -1 no match.
    static int CaseObject(int j, const WizardInfo& press, int& adj);
    static bool CompControlList(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                int mode);
    static void GetTezControlBaseByControlList(platform::SceneObject* object,
                                               const std::vector<std::string>& list, int index, int mode,
                                               bool needActive, std::vector<TezControlBase*>& out);
    static void WizardLoop();

    // ---- single-object guides
    // Waits up to ten frames for a named top window, then points at the object in it.
    static void WizardSingleObject(const std::string& _objName, int _sizeNoLimit, int _fuzzyMatching);
    static void WizardSingleObject(const std::string& _objName, const std::string& _topModName,
                                   int _sizeNoLimit, int _fuzzyMatching, float _waitTime);
    static void WizardSingleObject(const std::string& _objName, const std::string& _topModName,
                                   const std::string& _clickModName, int _sizeNoLimit, int _fuzzyMatching,
                                   float _waitTime);
    static void WizardSingleObject(const std::string& _objName, const std::string& _topModName,
                                   const std::string& _clickModName, const std::string& _controlList,
                                   int _sizeNoLimit, float _sizeScale, const std::string& _tipText,
                                   int _fuzzyMatching, float _waitTime);

    // ---- presentation
    static constexpr const char* WizardBlackoutPath = "Prefab/Control/CommonComp/WizardBlackout.prefab";
    static constexpr const char* WizardPointPath = "Prefab/Control/CommonComp/WizardPoint.prefab";
    static constexpr const char* WizardTipsStylePath = "Prefab/Control/CommonComp/WizardTipsStyle11.prefab";
    static constexpr const char* WizardTipsPath = "Prefab/Control/CommonComp/WizardTips.prefab";
    static constexpr const char* kBlackoutMaterialPath = "Material/UI/UI_Blackout";
    // The pointer's base size in the template size table.
    static constexpr const char* kPointSizeKey = "WizardPoint";
    static constexpr float maskAniTime = 0.418f;
    static constexpr float wizardMaskBorderBlueScale = 0.05f;

    static inline std::weak_ptr<platform::SceneObject> wizardBlackout;
    static inline std::weak_ptr<platform::SceneObject> wizardPoint;
    static inline std::weak_ptr<platform::SceneObject> wizardTipsStyle;
    static inline std::weak_ptr<platform::SceneObject> wizardTips;
    static inline LiveComponent<WizardTipsStyle> wizardTipsStyleCon;
    static inline LiveComponent<WizardTips> wizardTipsCon;
    static inline std::shared_ptr<platform::Material> blackoutMaterial;
    static inline HeldRect wizardRt;
    static inline LiveComponent<ImageGroupControl> wizardRIG;
    static inline LiveComponent<Ani_FourSquareShrink> ani_FourSquareShrink;
    static inline platform::Vector2 wizardScale{0.6f, 0.6f};
    // The target's centre on the top canvas: origin its top-left corner, y up (negative on screen).
    static inline platform::Vector2 wizardPos;
    static inline platform::Vector3 temPos;
    static inline platform::Vector2 temPosWizardRt;
    static inline platform::Vector3 tmpRot;
    static inline platform::RoutineHandle showWizardCor;
    // Mask animation: 0 none, 1 waiting for or running from maskAniStartTime, 2 done.
    static inline int showMaskAniType = 0;
    static inline double maskAniStartTime = 0;
    // The hole round the target and the hole grown to cover the screen, in screen fractions
    // (x from the left, y from the bottom).
    static inline float destMinX = 0, destMaxX = 0, destMinY = 0, destMaxY = 0;
    static inline float startMinX = 0, startMaxX = 0, startMinY = 0, startMaxY = 0;

    // Places pointer, mask and tip on the target; refAni for a step's first show, else the
    // per-frame refresh.
    static void WizardShow(platform::SceneObject* target, const WizardInfo& info, bool refAni);
    static void ClearWizardShow();
    // Each re-focus is counted, for the places that draw the player's eye.
    static inline int focusWizardPointCount = 0;
    static void FocusWizardPoint();
    // Starts the mask animation 0.1 s from now (real time), unless one is set.
    static void StartMaskAni();
    static void WizardDraw(bool refAni);
    static void InitWizardPoint();
    static void ClearWizardPoint();
    // The main camera's follow angle + 135 degrees; 0 without a follow component.
    static float GetCameraRotAngle();
    static platform::Routine ShowWizardIE(LiveComponent<platform::CanvasGroup> pointerGroup,
                                          LiveComponent<platform::CanvasGroup> bubbleGroup, float seconds);

    static void ResetForTests();

  private:
    static void ResetShowForTests();
    static platform::Routine StepRoutine();
    static platform::Routine WaitTopModIE(std::string objName, int sizeNoLimit, int fuzzyMatching);
    static platform::SceneObject* FindTarget(const WizardInfo& step, TezModBase& mod, bool& noControl);
    static void ScrollTo(TezModBase& win, const WizardInfo& step, platform::SceneObject* target);
    static void SearchStep(TezModBase& win, const WizardInfo& step, int index);
    static bool StillShown(const WizardInfo& step, platform::SceneObject* shown);
    // The guides being expanded, outermost first.
    static inline std::vector<std::string> decoding_;
};

}  // namespace tez
