// The container around a one-line plain text: wrapping off on the text, and the container's
// width follows the text's, the text scaled to the container's height. Main thread only.
#pragma once

#include <string>

#include "ui/framework/TezUIBase.h"

namespace tez {

class PreText : public TezUIBase {
  public:
    // The container's size rules (the container base keeps them): the width follows the content.
    bool autoWidth = true;
    bool autoHeight = false;

    // SetText(text, false) on the first plain text below, inactive included; nothing without one.
    void SetText(const std::string& text);
    void CaseValue() override;

    // What both one-line containers do: scale the text's object to the container's height and
    // take its scaled width in pixels, laying out again when that changed.
    static void FitToText(TezUIBase& container, platform::SceneObject* textObject);

  protected:
    void Awake() override;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        TezUIBase::BindJsonFields(t);
        t.Field("autoWidth", &PreText::autoWidth).Field("autoHeight", &PreText::autoHeight);
    }
};

}  // namespace tez
