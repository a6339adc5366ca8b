// Buttons with a label: the button hands its text key and style to its text element at each
// layout pass. TextButton labels with the first active plain text below it (else the first
// active rich text); RichTextButton with the first rich text below it, inactive ones included.
// Main thread only.
#pragma once

#include <string>

#include "platform/frame/Routine.h"
#include "ui/controls/SimpleButton.h"

namespace tez {

class TextKeyBase;

class TextButton : public SimpleButton {
  public:
    std::string textStyleID;
    int textTypeID = 0;
    std::string textKey;

    void AdjustOtherInfo() override;
    // Lays the button out now and once more in the next frame.
    void SetTextKey(const std::string& key) override;

  protected:
    // Copies the label values into the text element.
    void HandOn(TextKeyBase* label) const;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        SimpleButton::BindJsonFields(t);
        t.Field("textStyleID", &TextButton::textStyleID)
            .Field("textTypeID", &TextButton::textTypeID)
            .Field("textKey", &TextButton::textKey);
    }
};

class RichTextButton : public TextButton {
  public:
    void AdjustOtherInfo() override;
    // Lays the button out now and, once it is no longer pressed, once more; calls while a
    // refresh is pending share it.
    void SetTextKey(const std::string& key) override;

  protected:
    void OnDestroy() override;

  private:
    platform::RoutineHandle refresh_;
};

}  // namespace tez
