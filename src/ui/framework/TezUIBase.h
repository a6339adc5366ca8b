// The base of every UI element: a component next to its object's rect transform that states its
// place and size in pixels, centimetres, percent of its parent or same-scale, and a layout pass
// (AdjustInfo) that turns them into the rectangle's pixel values, writing only what moved by more
// than 0.01 pixel. Code changes the ValType values and runs a pass; it never writes the
// rectangle itself. Main thread only.
#pragma once

#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/RedPointCase.h"
#include "ui/framework/ValTypeField.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class TezModBase;
class TezUIParBase;

// Changes the parent size the pass uses and shifts the pixel position, for elements laid out
// against the screen rather than their parent.
class ByScreen : public platform::Component {
  public:
    bool byWidth = true;
    bool byHeight = false;
    bool decGameCanvasX = true;
    bool decGameCanvasY = false;
    bool byVerticalWidth = false;
    float byVerticalWidthRatio = 1;
    bool decScreenLR = false;
    bool addScreenLeft = false;
};

// With nextParent, Percent values refer to the game canvas.
class TezUIBase_ByGameCanvas : public platform::Component {};

class TezUIBase : public platform::Component,
                  public platform::IPointerDownHandler,
                  public platform::IPointerUpHandler,
                  public platform::IPointerClickHandler {
  public:
    enum class KeepType : int32_t { free = 0, byWidth = 1, byHeight = 2 };
    enum class LockType : int32_t { free = 0, byWidth = 1, byHeight = 2, byMin = 3, byMax = 4, byMid = 5 };

    ValType X{0, SetType::CM};
    ValType Y{0, SetType::CM};
    ValType Width{8, SetType::CM};
    ValType Height{6, SetType::CM};
    KeepType KeepScale = KeepType::free;
    float KeepValue = 1;
    SetType _xUnit = SetType::CM;
    SetType _yUnit = SetType::CM;
    SetType _widthUnit = SetType::CM;
    SetType _heightUnit = SetType::CM;
    // Set when the wake recorded the units; a template's children are laid out by their parent's
    // wake before their own, with the units the template gave them.
    bool unitsRecorded = false;
    float mX = 0, mY = 0, mW = 8, mH = 6;
    float mFollowPosX = 0, mFollowPosY = 0;
    platform::Vector2 parentsizeDelta;
    std::string UIID;
    std::string followID;
    bool followAddH = false;
    bool followAddW = false;
    bool nextParent = false;
    bool adjustInfoPause = false;
    platform::RoutineHandle delayCor;
    bool isDestroy = false;
    std::string objName;
    int parListIndex = -1;
    bool initEditBol = false;
    // The element reacts to pointer events at all.
    bool mouseEvent = true;

    // --- units; axis 0 horizontal, 1 vertical (Percent on another axis raises std::out_of_range)
    static float Val2Pix(float val, SetType unit, int axis, platform::Vector2 parentSize, float basPix);
    static float Pix2Val(float px, SetType unit, int axis, platform::Vector2 parentSize, float basPix);
    // parentSize from the given object's rectangle, else from the layout parent.
    float Val2Pix(float val, SetType unit, int axis, float basPix, const platform::SceneObject* parent) const;
    float Pix2Val(float px, SetType unit, int axis, float basPix) const;
    // The object Percent refers to: the parent, or with nextParent the game canvas (ByGameCanvas)
    // or the grandparent.
    platform::SceneObject* GetParentTransform() const;
    static bool ValueChange(float a, float b) { return std::abs(a - b) > 0.01f; }

    // --- layout
    void InitVal();
    void AdjustInfo(bool includeChildren) { AdjustInfo(includeChildren, true); }
    virtual void AdjustInfo(bool includeChildren, bool delayPreAdjust);
    // One pass at the end of the frame, however many requests come before it.
    void DelayAdjustInfo(bool includeChildren);
    void StopDelayCor();
    void AdjustInfoDelay(int delayFrame, bool includeChildren, bool delayPreAdjust);
    void RefChildren();
    // An element to lay out again after this one (a container sized by its children).
    void SetPreUIBase(TezUIBase* other);
    void SetIgnoreHideFollowObj(bool ignore) { ignoreHideFollowObj_ = ignore; }
    platform::RectTransform& GetRectTransform();
    platform::Vector2 GetFollowPos();
    void InitEdit();
    // Stores the name; with needRef a pass follows.
    void SetObjName(const std::string& name, bool needRef);
    const std::string& RegisteredObjName() const { return mObjName_; }

    // --- hooks, in this order of the pass
    virtual void CorrInfo() {}
    virtual void ValiCaseVal() {}
    virtual void InitOtherVal() {}
    virtual void CaseValue() {}
    virtual void InitOtherEdit() {}
    virtual void AdjustOtherInfo() {}
    virtual void AdjustOtherInfoLast() {}
    // Resets the element before it goes back to the pool.
    virtual void ClearUI();
    virtual void ClearModId();

    // --- gray: the element grayed, and each element on its object and below it (active or not)
    // holding one gray request more while it is (images and texts count them)
    void SetGray(bool gray);
    bool GetGrayTmp() const { return grayTmp_; }
    // One gray request more (+1) or fewer (-1), never below none; nothing for a plain element.
    virtual void SetGrayIndex(int /*delta*/) {}

    // ---- pointer side: down, up, click and long press go to the click router by objName, with
    // the id of the element's window and the object of the control around it
    // A click more than this many milliseconds after its down is dropped.
    static constexpr int64_t clickMaxTime = 1500;
    // Pass-through: at most this many passes per second, over all elements.
    static constexpr int kPassEventMax = 9;
    // Some element is being pressed; cleared by the releases that the scene root and some
    // controls watch.
    static inline ProgramState<bool> isDown{"TezUIBase.isDown", false};
    // Real time in seconds of the last release on an element.
    static inline ProgramState<double> nearUIUpTime{"TezUIBase.nearUIUpTime", 0};
    // The input manager's long-press effect (InputManager.ShowLongPressEffect,
    // HideLongPoressEffect). Default: none shown.
    static inline ServiceHook<void(float seconds)> showLongPressEffect{"TezUIBase.showLongPressEffect",
                                                                       [](float) {}};
    static inline ServiceHook<void()> hideLongPressEffect{"TezUIBase.hideLongPressEffect", [] {}};
    // RefSaturationBrightness on every image element on the object and below. Default: nothing
    // (no image elements).
    static inline ServiceHook<void(platform::SceneObject& object, float saturation, float brightness)>
        refSaturationBrightness{"TezUIBase.refSaturationBrightness",
                                [](platform::SceneObject&, float, float) {}};

    // After handling an event, hand it to the object underneath.
    bool clickThrough = false;
    // "noVoice": no sound.
    std::string clickSouID;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;
    // When active in the hierarchy: a click with a fresh event (click time 0).
    virtual void SimulateClick();
    virtual std::string GetClickSoundID();
    virtual platform::Routine LongPressIE(platform::PointerEventData eventData, std::string name);
    // 0 turns long press off.
    void SetLongPress(float seconds);
    void StopLongPress();
    // Logs "clickOvertime:" and the elapsed milliseconds when above 1500; the limit is the
    // long-press time when long press is on.
    bool ClickOvertime();
    void PassEvent(platform::PointerEventData& data, platform::EventKind kind);
    void SetCaseDownPos(bool on) { caseDownPos_ = on; }
    bool GetCaseDownPos() const { return caseDownPos_; }
    void SetDownTime(int64_t ms) { downTime_ = ms; }
    int64_t GetDownTime() const { return downTime_; }
    // Milliseconds of real time since start, truncated.
    static int64_t NowMilliseconds();

    // The id of the element's window ("noMod0" outside any), looked up again while the cache is
    // empty, "noMod0" or "noname0"; empty once the element is destroyed.
    std::string ModId();
    static std::string GetModId(const platform::SceneObject* object);
    static TezModBase* GetModBase(const platform::SceneObject* object);
    // The nearest object above the element that carries a control, else the element's own;
    // cached until ClearUI.
    platform::SceneObject* ControlGameObject();
    // The element's own object when its control takes its events (selfFun), else ControlGameObject.
    platform::SceneObject* ControlGameObjectContainSelf();
    static platform::SceneObject* GetControlGameObject(platform::SceneObject* object);

    // (1, 1) restores the normal look.
    void SetSaturationBrightness(float saturation, float brightness);
    // Turns off the ray-cast target of every engine image below, active or not.
    void DisAllEvent();
    void ShowGetGrayTmp() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

    std::string MODID;

  private:
    // What ClearUI and destruction undo of the pointer side.
    void ClearPointer();

    bool caseDownPos_ = false;
    platform::Vector2 downPos_;
    int64_t downTime_ = 0;
    bool longPressSwitch_ = false;
    float longPressBeginTime_ = 0;
    platform::RoutineHandle longPressCor_;
    std::weak_ptr<platform::SceneObject> controlGameObject_;
    static inline ProgramState<int> PassEventNum{"TezUIBase.PassEventNum", 0};
    static inline ProgramState<double> PassEventTime{"TezUIBase.PassEventTime", -1};

  private:
    // The parent size of the pass, after the ByScreen rules; false when the parent has no
    // rectangle.
    platform::Vector2 ParentSize(const platform::RectTransform& parent) const;
    platform::Vector2 PercentReference(platform::Vector2 parentSize) const;
    // The sibling with that UIID, when exactly one carries it.
    TezUIBase* FindSibling(const std::string& id) const;
    TezUIBase* FollowTarget();

    bool ignoreHideFollowObj_ = false;
    bool grayTmp_ = false;
    std::weak_ptr<platform::SceneObject> preUIBaseObject_;
    TezUIBase* preUIBase_ = nullptr;
    std::string mObjName_;
    platform::RectTransform* rect_ = nullptr;
    std::weak_ptr<platform::SceneObject> followObject_;
    TezUIBase* follow_ = nullptr;
    std::string followLookedUp_;

  public:
    // --- element records (TezUIParBase.h; defined in TezUIParBase.cpp)
    // Applies the record to this element, which already hangs under its parent (the parent
    // argument is not used). startSize (pixels) shifts X right and Y down.
    void SetUIPar(TezUIParBase& record, platform::SceneObject* parent, int listIndex, bool onlyMove,
                  std::optional<platform::Vector2> startSize = std::nullopt);
    // The same at the end of the frame; nothing when the element is gone by then.
    void SetUIParDelay(std::shared_ptr<TezUIParBase> record, platform::SceneObject* parent, int listIndex,
                       bool onlyMove, std::optional<platform::Vector2> startSize = std::nullopt);

    // --- red points (TezUIBaseRedPoint.cpp): a pooled badge at the element's top-right corner,
    // shown while its condition holds, polled every refTime seconds on the window manager's host
    // while the element's window works on red points. Owners stop it in their tear-down.
    static constexpr const char* kRedPointPrefab = "Prefab/Control/Component/redPoint.prefab";
    // Extra shift in percent of the element's own width and height.
    platform::Vector2 redPointOffset{0, 0};
    // A click hides this badge until logout (needs a key).
    bool ClickHide = false;
    float pointSize() const { return 0.015f; }

    void SetRedPointAutoRef(const RedPointCase& fun, float refTime, float offsetX = 0.18f,
                            float offsetY = 0.18f, SetType unit = SetType::CM,
                            const std::string& key = std::string(), bool needCanvas = false);
    // With backupRefFun the condition is kept for ReStartRedPointAutoRef.
    void StopRedPointAutoRef(bool backupRefFun);
    void ReStartRedPointAutoRef();
    void PauseRedPointAutoRef();
    void GoOnRedPointAutoRef(bool refNow);
    bool ForceRedPointCaseFun();
    void ClickHideOpen();
    void ClickHideClose();
    void CaseStopRedPointAutoRef();
    void ClearRedPoint() { StopRedPointAutoRef(false); }
    bool RedPointVisible() const { return _redPointVisible; }
    void SetRedPointVisible(bool visible);
    void InitRedPoint();
    void RedPointReSize();
    void SetCoordinate();
    void RefRedPoint();
    bool RedPointPolling() const { return redCoroutine.IsRunning(); }
    // The badge while it is shown.
    platform::SceneObject* RedPointObject() const;
    const std::string& RedPointKey() const { return redPointKey; }

  private:
    static platform::Routine RedPointPollIE(std::weak_ptr<platform::SceneObject> life, TezUIBase* self);
    static platform::Routine SetCoordinateIE(std::weak_ptr<platform::SceneObject> life, TezUIBase* self);
    void StartRedPointPolling();

    RedPointCase autoRefFun;
    RedPointCase autoRefFunBackup;
    float refTime = 0;
    platform::Vector2 offsetVal{0.18f, 0.18f};
    SetType setType = SetType::CM;
    std::string redPointKey;
    bool needCanvas = false;
    std::weak_ptr<platform::SceneObject> modBaseObject;
    std::weak_ptr<platform::SceneObject> redPointGB;
    platform::RectTransform* rtRedPointGB = nullptr;
    bool _redPointVisible = false;
    platform::RoutineHandle redCoroutine;
    platform::RoutineHandle setCoordCor;
    // Counts applications, so one whose record's fill applied another record stops there.
    uint64_t uiParApplyCount_ = 0;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("X", &TezUIBase::X)
            .Field("Y", &TezUIBase::Y)
            .Field("Width", &TezUIBase::Width)
            .Field("Height", &TezUIBase::Height)
            .Field("KeepScale", &TezUIBase::KeepScale)
            .Field("KeepValue", &TezUIBase::KeepValue)
            .Field("UIID", &TezUIBase::UIID)
            .Field("followID", &TezUIBase::followID)
            .Field("followAddH", &TezUIBase::followAddH)
            .Field("followAddW", &TezUIBase::followAddW)
            .Field("nextParent", &TezUIBase::nextParent)
            .Field("objName", &TezUIBase::objName)
            .Field("mouseEvent", &TezUIBase::mouseEvent)
            .Field("clickThrough", &TezUIBase::clickThrough);
    }
};

}  // namespace tez
