// The title widget of the message boxes: draws its title on the element "TitleText".
// Main thread only.
#pragma once

#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class PreRichText;

class MsgBoxTitleStyle1Control : public TezCtrlExtend {
  public:
    PreRichText* TitleText = nullptr;

    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    std::string title_;
};

}  // namespace tez
