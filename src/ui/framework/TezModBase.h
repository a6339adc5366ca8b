// The base of every window: a component on the window's root object that the window manager
// drives through a fixed sequence of virtual operations (creation, SetPar, ShowAniType, Deactive
// of the window below, Activation, the show animation's BeforeShow/AfterShow, Refresh 0.12 s
// after activation, the close levels, disposal once), and that answers whether it may close,
// what may open above it and what the back key does. It offers its subclasses the loading lock,
// the input and close blocks, the timed close, hiding, the frame-rate rule, dimming of "Back",
// the red-point and data-sync gates and lookup by element name. Calls into the manager, the
// component pool and the animations go through the hooks below (their defaults say what runs
// while those are not installed). Routines that must outlive the window run on the manager's
// host and hold a weak handle of the window's object. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ListenerFunTable.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModAndControlBase.h"
#include "ui/framework/UIClass.h"

namespace tez::platform {
class Animator;
class CanvasGroup;
class Image;
class Material;
class RawImage;
class RectTransform;
class TextureAsset;
}  // namespace tez::platform

namespace tez {

class TezModBase : public TezModAndControlBase {
    // The hooks' defaults, declared first: a static member's initializer sees only what is above.
    static bool CloseAtOnce(TezModBase& mod, int level, bool setTopMod);
    static void CloseToPosAtOnce(TezModBase& mod, int level, bool setTopMod);
    static platform::SceneObject* NewObjectFor(const std::string& path, platform::SceneObject* parent);
    static bool NoText(platform::SceneObject& object, const std::string& text);

  public:
    TezModBase() = default;
    explicit TezModBase(std::string name) : MODNAME(std::move(name)) {}
    ~TezModBase() override;

    static constexpr const char* kLockLoadingPath = "Prefab/Control/Component/LockLoading.prefab";
    static constexpr double kRefreshDelay = 0.12;
    static constexpr int kHideFrames = 5;

    // ---- hooks into the manager, the pool, the animations and the subsystems above
    // Closes the window's object at the level (UIClass.CloseUIModByObj); false when refused.
    // Default, while there is no window stack: refused when CanClose(level) is false; otherwise
    // "MOD_CLOSE" with MODNAME and the window disposed at once.
    static inline ServiceHook<bool(TezModBase& mod, int level, bool setTopMod)> closeUIModByObj{
        "TezModBase.closeUIModByObj", &CloseAtOnce};
    // Queues an open request (UIClass.OpenUIMod). Default: nothing opens.
    static inline ServiceHook<void(const std::string& name, std::shared_ptr<ModPar> par,
                                   const std::string& opener, bool single, bool isTopCanvasMod,
                                   int layerIndex, bool moveOpen, bool forceActivation)>
        openUIMod{"TezModBase.openUIMod", [](const std::string&, std::shared_ptr<ModPar>, const std::string&,
                                             bool, bool, int, bool, bool) {}};
    // The window the manager placed last (UIClass.nearModBase). Default: none.
    static inline ServiceHook<TezModBase*()> nearModBase{"TezModBase.nearModBase", [] { return nullptr; }};
    // The window is second from the top of the stack. Default: false (no stack).
    static inline ServiceHook<bool(const TezModBase& mod)> isSecondTopUIMod{
        "TezModBase.isSecondTopUIMod", [](const TezModBase&) { return false; }};
    // A pooled component of that template under the parent (UIClass.GetUIComp_Buff). Default: an
    // empty object named after the template's file.
    static inline ServiceHook<platform::SceneObject*(const std::string& path, platform::SceneObject* parent)>
        getUIComp_Buff{"TezModBase.getUIComp_Buff", &NewObjectFor};
    // Gives a pooled component back (UIClass.DisUIComp_Buff). Default: destroys it.
    static inline ServiceHook<void(platform::SceneObject* object)> disUIComp_Buff{
        "TezModBase.disUIComp_Buff", [](platform::SceneObject* o) { platform::SceneObject::Destroy(o); }};
    // Holds (true) or plays (false) the element motion of the object (EasyMotion.InitStop).
    // Default: nothing.
    static inline ServiceHook<void(platform::SceneObject* object, bool initStop)> setMotionInitStop{
        "TezModBase.setMotionInitStop", [](platform::SceneObject*, bool) {}};
    // Shakes the object (UIClass.ShakeUI). Default: nothing, and the callback is not called.
    static inline ServiceHook<void(platform::SceneObject* object, const TezJson::JsonData& json,
                                   std::function<void(const TezJson::JsonData&)> done)>
        shakeUI{"TezModBase.shakeUI", [](platform::SceneObject*, const TezJson::JsonData&,
                                         std::function<void(const TezJson::JsonData&)>) {}};
    // The shrink close towards closeToPos, which ends in ReleaseClose(level, setTopMod) five
    // frames later. Default: no shrink, ReleaseClose at once.
    static inline ServiceHook<void(TezModBase& mod, int level, bool setTopMod)> closeToPosRun{
        "TezModBase.closeToPosRun", &CloseToPosAtOnce};
    // Clears the picture of a screen transition that was stopped. Default: nothing.
    static inline ServiceHook<void()> clearTranPicture{"TezModBase.clearTranPicture", [] {}};
    // The feature-unlock check (ModOpen.CanModOpen). Default: open, as before the game-server
    // login.
    static inline ServiceHook<bool(const std::string& modName, const std::string& unlockId, bool msgIfNot,
                                   bool resultIfIdNull)>
        canModOpen{"TezModBase.canModOpen",
                   [](const std::string&, const std::string&, bool, bool) { return true; }};
    // Ends a click block of the gesture input (InputManager.ReDisModClick). Default: nothing.
    static inline ServiceHook<void()> reDisModClick{"TezModBase.reDisModClick", [] {}};
    // A scroll list lies below the object. Default: false.
    static inline ServiceHook<bool(const platform::SceneObject& object)> hasScrollView{
        "TezModBase.hasScrollView", [](const platform::SceneObject&) { return false; }};
    // The text kinds of the static SetText, in the order they are tried; each answers whether
    // the object carries that kind (and then has set the text). Default: false.
    using TextSetterCall = bool(platform::SceneObject& object, const std::string& text);
    using TextSetter = ServiceHook<TextSetterCall>;
    static inline ServiceHook<TextSetterCall> setTextBase{"TezModBase.setTextBase", &NoText};
    static inline ServiceHook<TextSetterCall> setPreTextMeshPro{"TezModBase.setPreTextMeshPro", &NoText};
    static inline ServiceHook<TextSetterCall> setPreText{"TezModBase.setPreText", &NoText};
    static inline ServiceHook<TextSetterCall> setSimpleButtonKey{"TezModBase.setSimpleButtonKey", &NoText};
    static inline ServiceHook<TextSetterCall> setInputFieldText{"TezModBase.setInputFieldText", &NoText};
    // The first TextBase below the object, inactive ones included.
    static inline ServiceHook<TextSetterCall> setTextBaseBelow{"TezModBase.setTextBaseBelow", &NoText};
    // The first PreTextMeshPro below the object.
    static inline ServiceHook<TextSetterCall> setPreTextMeshProBelow{"TezModBase.setPreTextMeshProBelow",
                                                                     &NoText};

    // The fields a window template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", &TezModBase::MODNAME).Field("isScriptMod", &TezModBase::isScriptMod);
    }

    // ---- life-cycle fields
    std::string MODNAME = "noname";
    std::string MODID = "noname0";
    // Counter of created windows, shared by all; never reset (tests aside).
    static inline ProgramState<int> modIdIndex{"TezModBase.modIdIndex", 0};
    std::shared_ptr<ModPar> modPar;
    std::shared_ptr<UIClass::PendingMod> pendingMod;
    bool isAwake = false;
    bool isOpen = false;
    bool tmpTopMod = false;
    bool isActivation = false;
    bool waitRefresh = false;
    bool disCloseAni = false;
    bool isDispose = false;
    platform::RoutineHandle delayCoroutine;
    bool inCache = false;
    bool canMoveClose = false;
    // Not -1: the next close is the slide-out close.
    int specialCloseType = -1;
    // Script mode: the click router's bool handlers get the full handler name.
    bool isScriptMod = false;
    // The running show or close animation, and the show type it was started with.
    platform::RoutineHandle modAniCor;
    int aniTypeBackup = 0;

    // ---- service fields
    platform::RoutineHandle timingOff;
    platform::Vector2 modTempCoordinate;
    platform::RoutineHandle hideCor;
    // -1 not looked up yet, 0 the window has no "Back" image, 1 it has one.
    int caseAlphaBack = -1;
    platform::Image* alphaBackgroundImg = nullptr;
    platform::Color alphaBackgroundColor;
    float alphaBackgroundAlpha = 0;
    int textNum = 0;
    // Written by the game settings; read by the frame-rate rule.
    static inline ProgramState<int> renderQualityNow{"TezModBase.renderQualityNow", 2};
    // The screen transitions' texture and material (the window animations use them).
    static inline ProgramState<std::shared_ptr<platform::TextureAsset>> DefaultTranTexture{
        "TezModBase.DefaultTranTexture"};
    static inline ProgramState<std::shared_ptr<platform::Material>> tranMaterial{"TezModBase.tranMaterial"};

    // ---- virtual operations, in order
    void Refresh() override { waitRefresh = false; }
    virtual bool NeedFullFPS();
    virtual void ModCacheIn() { inCache = true; }
    virtual void ModCacheOut() { inCache = false; }
    virtual void LockLoading(float alpha, const std::string& text);
    virtual void UnLockLoading();
    virtual void ShowAuthInfo();
    virtual bool IsBlockMod() { return false; }
    virtual bool IsBlockSecne() { return true; }
    virtual void ModHide();
    virtual void ModHide(bool isBlockScene);
    virtual void ModShow();
    virtual bool GetSyncData() { return syncData; }
    virtual int ShowAniType(bool /*reused*/) { return 0; }
    virtual void SetTranAniInfo();
    virtual void SetTranAniInfoCloseMod();
    virtual int CloseAniType(int /*level*/) { return 0; }
    virtual void SerializationDone() {}
    virtual void SetPar(std::shared_ptr<ModPar> par);
    virtual void ResetModPar(std::shared_ptr<ModPar> par);
    virtual void BeforeShow();
    virtual void AfterShow();
    virtual void BeforeClose() { isTopMod = false; }
    virtual void AfterClose() { modAniCor.Stop(); }
    virtual void AdjustWizardXY(const std::string& /*objName*/, const std::any& /*target*/) {}
    virtual void Activation();
    virtual bool CanMOUSEDOWN() { return isTopMod; }
    virtual bool CanMOUSEUP() { return disableMouseEventVal < 1 && isTopMod; }
    virtual bool CanMOUSEMOVE() { return disableMouseEventVal < 1 && isTopMod; }
    virtual bool CanCLICK() { return disableMouseEventVal < 1 && isTopMod; }
    virtual bool CanCLICK(const std::string& /*objName*/) { return CanCLICK(); }
    virtual int CanNetwork() { return isTopMod ? 0 : 1; }
    virtual void Deactive(const std::string& newName, const std::string& opener, int showType);
    virtual bool HideBottomBack() { return true; }
    virtual void Deactive(const std::string& newName, const std::string& opener);
    virtual bool CanClose(int level);
    virtual int CanOpenOther(const std::string& /*name*/, const std::string& /*opener*/) { return 1; }
    virtual int CanOpenOther(const std::string& name, const std::string& opener,
                             const std::shared_ptr<ModPar>& /*par*/) {
        return CanOpenOther(name, opener);
    }
    virtual void Dispose() { DisposeRun(); }
    virtual void ReleaseMe(bool setTopMod = true, bool noCloseAni = false) {
        ReleaseMeRun(setTopMod, -1, noCloseAni);
    }
    virtual void ReleaseMeRun(bool setTopMod, int level, bool noCloseAni);
    virtual bool GetCloseToPos() { return false; }
    virtual void StopReleaseMe();
    // 0 the back key closes the window, 1 the window consumed it, 2 it goes to the platform.
    virtual int TryEscapeAndStop(bool /*doCustAction*/) { return 0; }
    virtual void SetIsCanMoveClose(bool b) { canMoveClose = b; }
    virtual bool IsRedPointWorked() { return isTopMod || modAniCor.IsRunning(); }
    virtual void OnMouseMoveEvent(platform::Vector3 /*start*/, platform::Vector3 /*end*/) {}
    virtual void ShakeSelf(const TezJson::JsonData& json, std::function<void(const TezJson::JsonData&)> done);
    virtual std::shared_ptr<ModPar> GetModPar(const std::vector<std::string>& /*info*/) { return nullptr; }

    // ---- statics of a window class, looked up by name by the manager before it creates one
    // (WindowClasses.h); these are the base's answers.
    static std::vector<std::string> GetResPathList(const std::string& /*name*/) { return {}; }
    static void LoadComplete() {}
    // The feature-unlock check; when it fails, windows waiting to close on the next opening stay.
    static bool BeforeSerialization(const std::shared_ptr<ModPar>& par, const std::string& name);

    // ---- release variants and disposal
    // Holds the window's object to the end of the override: its base part lets the object go, and
    // an override may still reset its own fields after it.
    void DisposeBase();
    void ReleaseMeDelay(bool setTopMod);
    void ReleaseMeWaitingOtherModOpen();
    void ModChangeEvent(const std::string& eventType, const std::any& data);
    // Step 4 of a release: the manager's close; a refusal makes a later release a real retry.
    void ReleaseClose(int level, bool setTopMod);

    // ---- handlers by name
    void OpenMod_ClickFun(const std::any& eventData, const std::string& info);
    void Back_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) { ReleaseMe(true, false); }
    void ButBack_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
        ReleaseMe(true, false);
    }

    // ---- accessors
    bool GetIsTopMod() const { return isTopMod; }
    bool IsSecondTopUIMod() const { return isSecondTopUIMod(*this); }
    bool IsActivation() const { return isActivation; }
    bool AniDone() const { return !modAniCor.IsRunning(); }
    bool GetDisCloseAni() const { return disCloseAni; }
    bool InCache() const { return inCache; }
    bool CanMoveClose() const { return canMoveClose; }
    bool IsRelease() const { return isRelease; }
    bool ModIsHide() const { return modIsHide; }
    const std::string& OpenerCache() const { return openerCache; }
    void SetOpenerCache(const std::string& opener) { openerCache = opener; }
    void SetSyncData(bool wants) { syncData = wants; }

    // ---- services
    bool IsLockLoading() const { return lockShown_; }
    void SetLockLoadingAlpha(float alpha);
    void SetDisableMouseEventVal(int delta) { disableMouseEventVal += delta; }
    int GetDisableMouseEventVal() const { return disableMouseEventVal; }
    void SetDisableClose(int delta) { disableCloseVal += delta; }
    int GetDisableCloseVal() const { return disableCloseVal; }
    void StartCaseTimingOff(float seconds, const std::string& messageKey);
    void StopCaseTimingOff() { timingOff.Stop(); }
    // 0: 15 frames per second, 1: 30, 2: 30 below render quality 2 else 45, other: 15. Sets and
    // logs only a change.
    static void SetFPS(int type);
    platform::SceneObject* GetObjByName(const std::string& objName) const;
    platform::SceneObject* GetObjByName_FuzzyMatching(const std::string& objName, int mode,
                                                      bool needActive) const;
    template <class T>
    T* GetComponentByObjName(const std::string& objName) const;
    void SetText(const std::string& objName, const std::string& text) const;
    static void SetText(platform::SceneObject* target, const std::string& text);
    void ProgrammerText() { ++textNum; }
    void ShowTextCtrlNum() const;
    void SortModUI() { UIClass::SortModUI(Object()); }
    // The window's group component (added when missing) with its input blocking set.
    platform::CanvasGroup* SetCanvasGroup(bool blocksRaycasts);

    // ---- script-host access: only members on the table of script members; other names are
    // refused and logged. A double holding a whole number in the int range is passed as an int.
    struct ScriptMember {
        // Set for an operation: called with the converted parameter (empty for none).
        std::function<void(TezModBase&, const std::any&)> call;
        // Set for a field.
        std::function<void(TezModBase&, const std::any&)> set;
        std::function<std::any(const TezModBase&)> get;
    };
    // The table of script members, by name; empty until a window needs one. Throws
    // ArgumentException for a name added twice.
    static void AddScriptMember(const std::string& name, ScriptMember member);
    bool ScriptCallFunc(const std::string& funName, const std::any& param);
    bool ScriptSetVariable(const std::string& variableName, const std::any& param);
    std::any ScriptHoldVariable(const std::string& variableName);

    // ---- routines and refresh operations by name
    // Runs a routine on the window: it ends when the window ends (EndRoutines, or destruction).
    platform::RoutineHandle StartRoutine(platform::Routine routine) const;
    // Ends every routine of the window; later ones run again.
    void EndRoutines();
    // The refresh operation of that name, bound to this window; empty when the class has none.
    virtual ListenerFun FindListenerFun(std::string_view name);

    // The window's object while it exists, for routines that wait across frames.
    std::weak_ptr<platform::SceneObject> Handle() const { return handle_; }

    // ---- show and close animations, screen transitions, slide-out and shrink closes
    // (TezModBaseAni.cpp). Animator shows and closes and the slide-out run on the window;
    // transitions run on the manager's host and survive the window.
    static constexpr const char* kLoadModAniPath = "Prefab/Control/Component/Anim/LoadMod.prefab";
    static constexpr const char* kCloseModAniPath = "Prefab/Control/Component/Anim/CloseMod.prefab";
    static constexpr const char* kTranMaterialPath = "Material/UI/UI_TransitionUI";
    static constexpr const char* kDefaultTranImgName = "Image/UITransTexture/TransMask.png";
    static constexpr platform::Vector2 kTranParked{10000, 10000};
    // Mask texture path, duration in seconds, kind and colour of the transition.
    std::string tranImgName;
    float tranSpeed = 0;
    int tranType = 0;
    platform::Vector4 tranColor;
    std::string aniName;
    // Anchored position, scale and group alpha before an animation, restored at its end.
    platform::Vector2 posXY;
    platform::Vector3 posScale{1, 1, 1};
    float fAlpha = 1;
    // The animated template's position and size (third component 1) of the previous frame.
    platform::Vector2 nearAnchoredPosition;
    platform::Vector3 nearSize;
    platform::Vector2 closeToPos;
    // The shared transition object; built once by InitTranAniGameObject.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> tranGameObject{
        "TezModBase.tranGameObject"};
    static inline ProgramState<platform::RawImage*> tranRawImage{"TezModBase.tranRawImage", nullptr};
    static inline ProgramState<platform::RectTransform*> tranRT{"TezModBase.tranRT", nullptr};
    static void InitTranAniGameObject();
    // Sizes the transition object to the scene root's screen ("ResolutionChangeEvent").
    static void ResolutionChange(const std::string& eventType, const std::any& data);
    // Waits for the bridge's load of the mask texture.
    static platform::Routine PreLoadTranTexture(std::string path);
    // Ends a transition: the object shows nothing and is parked; the capture goes.
    static void ClearTranTexture();
    void StartShowAni(int type);
    void StartCloseAni(int type);
    void StartSpecialCloseAni(int type);
    void RecordShowAni();
    // One frame of an animator show or close; true when it has ended (or has no template).
    bool PlayAniFrame(bool start);
    // One fixed step of the slide-out; true when it has ended.
    bool PlaySpeciaAniFrame();
    // The shrink close toward dest, then the manager's close at the level.
    void ReleaseMeReduce2Icon(platform::Vector2 dest, bool setTopMod, int level);
    // closeToPos from the named element of the window second from the top; false without one.
    bool GetCloseToPosSecondMod(const std::string& objName);
    bool GetCloseToPosSecondMod(const platform::SceneObject* target);
    // The script host's setters of the transitions.
    void ScriptSetTranAniInfo(const std::string& path, float speed, int type, float r, float g, float b,
                              float a);
    void ScriptSetTranAniInfoCloseMod(const std::string& path, float speed, int type, float r, float g,
                                      float b, float a);
    // ---- click handlers by name, and operations that controls call by name
    // The handlers of the window base (OpenMod, Back, ButBack); a window class takes them with
    // Inherit<TezModBase>() and answers its own table from ClickFuns.
    static void BindClickFuns(ClickFunBinder<TezModBase>& t);
    virtual const ClickFunTable& ClickFuns() const { return ClickFunTable::Of<TezModBase>(); }
    // An operation with an argument list (TezControlBase::CallEvent, CallListEvent); empty when
    // the class declares none of that name.
    using ListCall = std::function<void(const std::vector<std::any>& args)>;
    virtual ListCall FindListCall(std::string_view /*name*/) { return {}; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    // Disposal, once.
    void DisposeRun();

    bool isTopMod = false;
    bool isRelease = false;
    bool syncData = true;
    std::string openerCache;
    int disableMouseEventVal = 0;
    int disableCloseVal = 0;
    bool modIsHide = false;

  private:
    // Applies the current "Back" colour two end-of-frame points later.
    static platform::Routine ApplyBackColorLater(std::weak_ptr<int> life, TezModBase* self);
    // Parks the window off-screen five frames later.
    static platform::Routine HideIE(std::weak_ptr<int> alive, TezModBase* self);
    void ApplyBackColor();
    void LookUpBack();
    void SubscribeMouseMove(bool on);
    void LogMissingObjName(const std::string& objName) const;

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    // Lives exactly as long as the window, for routines on the manager's host.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool disposeRun_ = false;
    bool lockShown_ = false;
    // The hide moved the window (a window parked during a release stays where it is).
    bool parked_ = false;
    std::weak_ptr<platform::SceneObject> handle_;
    std::weak_ptr<platform::SceneObject> lockLoading_;
    NoticeSubscription modChangeSub_;
    platform::Hook mouseMoveHook_;
    platform::RoutineHandle backColorCor_;

    // ---- the animations' state (TezModBaseAni.cpp)
    static platform::Routine ShowAniIE(TezModBase* self);
    static platform::Routine CloseAniIE(TezModBase* self);
    static platform::Routine SpecialCloseIE(TezModBase* self);
    static platform::Routine ReduceIE(TezModBase* self, platform::Vector2 dest, bool setTopMod, int level);
    // Puts the capture on the transition object, on screen, with the window's kind and colour.
    void ShowTranPicture();
    // Takes the pooled animation template under the window and its animator.
    void TakeAniTemplate(const char* path, const std::string& stateName);
    void DropAniTemplate();
    platform::SceneObject* BackCache();
    std::weak_ptr<platform::SceneObject> aniObject_;
    platform::Animator* animator_ = nullptr;
    std::weak_ptr<platform::SceneObject> backGroudCache_;
    bool backLookedUp_ = false;
};

template <class T>
T* TezModBase::GetComponentByObjName(const std::string& objName) const {
    platform::SceneObject* o = GetObjByName(objName);
    if (o == nullptr) {
        LogMissingObjName(objName);
        return nullptr;
    }
    return o->GetComponent<T>();
}

}  // namespace tez
