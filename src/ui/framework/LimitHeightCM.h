// Keeps an element's height between limits in centimetres across screen changes: never taller
// than designed unless the minimum asks for it, never below the minimum (at most the screen's
// height), never above the maximum. The designed height is measured once and restored before
// each screen change is applied. Main thread only.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class LimitHeightCM : public platform::Component {
  public:
    // A container's content height, its recorded unit and its scale lock.
    struct ContainerSize {
        ValType* componentHeight = nullptr;
        SetType* componentHeightUnit = nullptr;
        TezUIBase::LockType* sizeLockType = nullptr;
    };
    // The container side of the element (CanvasControl). Default: none, every element is plain.
    static inline ServiceHook<std::optional<ContainerSize>(TezUIBase& element)> containerOf{
        "LimitHeightCM.containerOf", [](TezUIBase&) { return std::optional<ContainerSize>(); }};

    // Centimetres; 0 or less: no limit.
    float limitMinHeight = 0;
    float limitMaxHeight = 0;
    // Adjust twice and let the owning window re-lay itself out.
    bool multipleAdjust = false;

    // Applies the limits; nothing while inactive or without an element.
    void ResolutionChange();
    // "ResolutionChangeEvent": the designed state back, measured again, then the limits.
    void ResolutionChange(const std::string& eventType, const std::any& data);
    void LimitCase(TezUIBase& element, float px, float scaleY);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    float MeasuredPx() const;

    bool backedUp_ = false;
    ValType heightBackup_;
    SetType heightUnitBackup_ = SetType::CM;
    TezUIBase::KeepType keepScaleBackup_ = TezUIBase::KeepType::free;
    ValType componentHeightBackup_;
    SetType componentHeightUnitBackup_ = SetType::SameScale;
    TezUIBase::LockType sizeLockTypeBackup_ = TezUIBase::LockType::free;
    float startPx = 0;
    bool isFirstEnable = true;
    bool listening_ = false;
    NoticeSubscription resolutionSub_;
};

}  // namespace tez
