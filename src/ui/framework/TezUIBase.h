// The base of every UI element: a component next to its object's rect transform that states its
// place and size in pixels, centimetres, percent of its parent or same-scale, and a layout pass
// (AdjustInfo) that turns them into the rectangle's pixel values, writing only what moved by more
// than 0.01 pixel. Code changes the ValType values and runs a pass; it never writes the
// rectangle itself. Main thread only.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/base/ValType.h"

namespace tez {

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

class TezUIBase : public platform::Component {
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

  protected:
    void Awake() override;
    void OnDestroy() override;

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
};

}  // namespace tez
