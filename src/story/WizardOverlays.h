// The components of the guide's overlay templates: the size correction an element may carry for
// the pointer on it, the pointer frame's pulse, the tip bubble and the styled tip panel with a
// general's figure. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/LiveComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"
#include "platform/ui/EventHandlers.h"

namespace tez::platform {
class Material;
class RectTransform;
}  // namespace tez::platform

namespace tez {

class SkeletonControl;
class TextBase;
class TezUIBase;

// A rectangle held through its object: null once the object is gone.
class HeldRect {
  public:
    HeldRect() = default;
    HeldRect(platform::SceneObject* object);  // NOLINT: implicit, as a pointer assigns
    platform::RectTransform* Get() const;
    platform::RectTransform* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    std::weak_ptr<platform::SceneObject> object_;
};

// A screen point (y up) in the parent's own space with its origin at the parent's top-left corner,
// y up, through the camera of the canvas that draws the parent; false when the point cannot be
// mapped (out untouched).
bool WizardCanvasPoint(const platform::RectTransform& parent, platform::Vector2 screen,
                       platform::Vector2& out);

// Set on an element in its window's template.
class WizardSizeAdjust : public platform::Component {
  public:
    static constexpr const char* ClassName = "WizardSizeAdjust";
    // Offset of the pointer centre in fractions of the element's width and height.
    platform::Vector2 XY{0, 0};
    // Factors on the element's width and height.
    platform::Vector2 WH{1, 1};

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("XY", &WizardSizeAdjust::XY).Field("WH", &WizardSizeAdjust::WH);
    }
};

// The pointer frame's own material: a pulse, and aspect corrections for frames that are not square.
class Ani_FourSquareShrink : public platform::Component {
  public:
    static constexpr const char* ClassName = "Ani_FourSquareShrink";
    static constexpr const char* kMaterialPath = "Material/Animation/Ani_FourSquareShrink";

    std::shared_ptr<platform::Material> material;
    HeldRect rectTransform;

    void SetCaseVal(float v);
    void Awake() override;
    void Update() override;

    template <class Table>
    static void BindJsonFields(Table&) {}
};

class WizardTips : public platform::Component {
  public:
    static constexpr const char* ClassName = "WizardTips";
    // Head width as a fraction of the game canvas width.
    static constexpr float headWidthScale = 0.16f;

    LiveComponent<TextBase> m_Txt;
    LiveComponent<TezUIBase> m_TezUIBase;
    HeldRect m_TxtRT;
    LiveComponent<TezUIBase> headTR;
    std::weak_ptr<platform::SceneObject> arrow_T, arrow_B, arrow_L, arrow_R;
    LiveComponent<TezUIBase> img_TezUIBase;

    void Init();
    void SetTips(const std::string& text);
    // anchor on the top canvas (origin top-left, y up); below: the bubble hangs under it.
    void SetCoordinate(std::string text, platform::Vector2 anchor, bool below, platform::Vector2 move,
                       bool moveDown);
    void Awake() override { Init(); }

    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    float bubbleWidth_ = 0, bubbleHeight_ = 0;
};

class WizardTipsStyle : public platform::Component, public platform::IPointerClickHandler {
  public:
    static constexpr const char* ClassName = "WizardTipsStyle";
    // Clicks this soon after the show are taken for the press that showed it.
    static constexpr double kClickGuardSeconds = 0.5;

    LiveComponent<TezUIBase> btn_Next;
    LiveComponent<TextBase> sMsg;
    HeldRect sMsgTr;
    LiveComponent<TextBase> sName;
    LiveComponent<TezUIBase> sTitle;
    HeldRect sTitle_Bg;
    LiveComponent<TezUIBase> sNameGroup;
    // The general's figure on the left (0) and on the right (1).
    std::array<LiveComponent<SkeletonControl>, 2> skeleton;
    double showTime = 0;
    std::function<void()> callBack;

    void Init();
    // "|" general id "|" side "|" title key "|" message key; a general id led by "-" mirrors.
    void SetCoordinateByTxt(const std::string& text, std::function<void()> callback);
    void SetCoordinate(const std::string& msgKey, const std::string& titleKey, const std::string& genId,
                       int side, bool mirrored);
    void OnPointerClick(platform::PointerEventData& eventData) override;
    void Awake() override { Init(); }

    template <class Table>
    static void BindJsonFields(Table&) {}
};

// Enters the four components' types for the templates.
void RegisterWizardOverlays();

}  // namespace tez
