// The container around a one-line plain text: wrapping off on the text, and the container's
// width follows the text's, the text scaled to the container's height. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/RectTransform.h"
#include "ui/framework/CanvasControl.h"

namespace tez {

// The rectangle of the text a one-line container wraps, looked up once; again only after its
// object went.
class CachedTextRect {
  public:
    template <class Find>
    platform::RectTransform* Get(Find find) {
        if (rect_ != nullptr && !life_.expired()) return rect_;
        rect_ = nullptr;
        if (platform::SceneObject* o = find()) {
            rect_ = &platform::RectTransform::Of(*o);
            life_ = o->Handle();
        }
        return rect_;
    }

  private:
    platform::RectTransform* rect_ = nullptr;
    std::weak_ptr<platform::SceneObject> life_;
};

class PreText : public CanvasControl {
  public:
    // SetText(text, false) on the first plain text below, inactive included; nothing without one.
    void SetText(const std::string& text);
    void CaseValue() override;

    // What both one-line containers do: scale the text's rectangle to the container's height and
    // take its scaled width in pixels, laying out again when that changed.
    static void FitToText(CanvasControl& container, platform::RectTransform* textRT);

  protected:
    void Awake() override;

  private:
    CachedTextRect textRT;
};

}  // namespace tez
