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
#include "core/state/ProgramState.h"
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
    static inline ProgramState<bool> clipboardIsScriptSource{"WizardPlayClass.clipboardIsScriptSource",
                                                             kDebugBuild};

    // ---- player state
    static inline ProgramState<std::vector<WizardInfo>>& wizardInfos = WizardInfo::wizardInfos;
    static inline ProgramState<bool> isWizarding{"WizardPlayClass.isWizarding", false};
    static inline ProgramState<int> wizardIndex{"WizardPlayClass.wizardIndex", 0};
    static inline ProgramState<int> wizardIndex_nowShow{"WizardPlayClass.wizardIndex_nowShow", 0};
    static inline ProgramState<bool> isShowWizard{"WizardPlayClass.isShowWizard", false};
    // Real time at which the current step began waiting for its target; 0: not waiting.
    static inline ProgramState<double> startWaitTime{"WizardPlayClass.startWaitTime", 0};
    static inline ProgramState<platform::RoutineHandle> taskId{"WizardPlayClass.taskId"};
    // The story that started the guide.
    static inline ProgramState<std::string> missionId{"WizardPlayClass.missionId"};
    static inline ProgramState<std::string> missionArea{"WizardPlayClass.missionArea"};
    static inline ProgramState<int> missionStpIndex{"WizardPlayClass.missionStpIndex", -1};
    // Hand-over buffer for a generated script; taken and cleared by PlayWizard.
    static inline ProgramState<std::string> systemCopyBuffer{"WizardPlayClass.systemCopyBuffer"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> nowShowObject{
        "WizardPlayClass.nowShowObject"};
    // The step on show; null while none is shown.
    static inline ProgramState<std::shared_ptr<WizardInfo>> nowShowWizardInfo{
        "WizardPlayClass.nowShowWizardInfo"};
    static inline ProgramState<bool> onceOutside{"WizardPlayClass.onceOutside", false};
    static inline ProgramState<std::string> nearCheckMissId{"WizardPlayClass.nearCheckMissId"};
    static inline ProgramState<int> nearRunFunIndex_before{"WizardPlayClass.nearRunFunIndex_before", -1};
    static inline ProgramState<int> caseScrollViewIndex{"WizardPlayClass.caseScrollViewIndex", -1};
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

    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardBlackout{
        "WizardPlayClass.wizardBlackout"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardPoint{
        "WizardPlayClass.wizardPoint"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardTipsStyle{
        "WizardPlayClass.wizardTipsStyle"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardTips{"WizardPlayClass.wizardTips"};
    static inline ProgramState<LiveComponent<WizardTipsStyle>> wizardTipsStyleCon{
        "WizardPlayClass.wizardTipsStyleCon"};
    static inline ProgramState<LiveComponent<WizardTips>> wizardTipsCon{"WizardPlayClass.wizardTipsCon"};
    static inline ProgramState<std::shared_ptr<platform::Material>> blackoutMaterial{
        "WizardPlayClass.blackoutMaterial"};
    static inline ProgramState<HeldRect> wizardRt{"WizardPlayClass.wizardRt"};
    static inline ProgramState<LiveComponent<ImageGroupControl>> wizardRIG{"WizardPlayClass.wizardRIG"};
    static inline ProgramState<LiveComponent<Ani_FourSquareShrink>> ani_FourSquareShrink{
        "WizardPlayClass.ani_FourSquareShrink"};
    static inline ProgramState<platform::Vector2> wizardScale{"WizardPlayClass.wizardScale", {0.6f, 0.6f}};
    // The target's centre on the top canvas: origin its top-left corner, y up (negative on screen).
    static inline ProgramState<platform::Vector2> wizardPos{"WizardPlayClass.wizardPos"};
    static inline ProgramState<platform::Vector3> temPos{"WizardPlayClass.temPos"};
    static inline ProgramState<platform::Vector2> temPosWizardRt{"WizardPlayClass.temPosWizardRt"};
    static inline ProgramState<platform::Vector3> tmpRot{"WizardPlayClass.tmpRot"};
    static inline ProgramState<platform::RoutineHandle> showWizardCor{"WizardPlayClass.showWizardCor"};
    // Mask animation: 0 none, 1 waiting for or running from maskAniStartTime, 2 done.
    static inline ProgramState<int> showMaskAniType{"WizardPlayClass.showMaskAniType", 0};
    static inline ProgramState<double> maskAniStartTime{"WizardPlayClass.maskAniStartTime", 0};
    // The hole round the target and the hole grown to cover the screen, in screen fractions
    // (x from the left, y from the bottom).
    static inline ProgramState<float> destMinX{"WizardPlayClass.destMinX", 0};
    static inline ProgramState<float> destMaxX{"WizardPlayClass.destMaxX", 0};
    static inline ProgramState<float> destMinY{"WizardPlayClass.destMinY", 0};
    static inline ProgramState<float> destMaxY{"WizardPlayClass.destMaxY", 0};
    static inline ProgramState<float> startMinX{"WizardPlayClass.startMinX", 0};
    static inline ProgramState<float> startMaxX{"WizardPlayClass.startMaxX", 0};
    static inline ProgramState<float> startMinY{"WizardPlayClass.startMinY", 0};
    static inline ProgramState<float> startMaxY{"WizardPlayClass.startMaxY", 0};

    // Places pointer, mask and tip on the target; refAni for a step's first show, else the
    // per-frame refresh.
    static void WizardShow(platform::SceneObject* target, const WizardInfo& info, bool refAni);
    static void ClearWizardShow();
    // Each re-focus is counted, for the places that draw the player's eye.
    static inline ProgramState<int> focusWizardPointCount{"WizardPlayClass.focusWizardPointCount", 0};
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

  private:
    static platform::Routine StepRoutine();
    static platform::Routine WaitTopModIE(std::string objName, int sizeNoLimit, int fuzzyMatching);
    static platform::SceneObject* FindTarget(const WizardInfo& step, TezModBase& mod, bool& noControl);
    static void ScrollTo(TezModBase& win, const WizardInfo& step, platform::SceneObject* target);
    static void SearchStep(TezModBase& win, const WizardInfo& step, int index);
    static bool StillShown(const WizardInfo& step, platform::SceneObject* shown);
    // The guides being expanded, outermost first.
    static inline ProgramState<std::vector<std::string>> decoding_{"WizardPlayClass.decoding_"};
    // Made last, so it runs before the handles above go back to null: the overlays still on the
    // scene are destroyed with them.
    static inline StateReset clearWizardPoint{"WizardPlayClass.ClearWizardPoint", [] { ClearWizardPoint(); }};
};

}  // namespace tez
