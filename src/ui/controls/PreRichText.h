// The container around a one-line rich text, the usual text setter of windows: it sizes itself
// to the text (as PreText) and can cut the text to a width, a markup tag always whole. Main
// thread only.
#pragma once

#include <string>

#include "platform/graphics/Color.h"
#include "ui/controls/PreText.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class RichTextControl;

class PreRichText : public CanvasControl {
  public:
    // SetTextKey(text) on the first rich text below (so a key shows its language text), then a
    // layout of the container one frame later.
    void SetText(const std::string& text);
    void SetColor(platform::Color c);
    // Cuts the text from its end until the container is no wider than max.
    void LimitWidth(ValType max);
    void LimitCenterLeft() { AdjustInfo(true); }
    void CaseValue() override;

    // The text without its last tag (when it ends in one) or its last character.
    static std::string CutLast(const std::string& text);

  protected:
    void Awake() override;

  private:
    RichTextControl* FirstRichText() const;

    platform::RoutineHandle delayLayout_;
    CachedTextRect textRT;
};

}  // namespace tez
