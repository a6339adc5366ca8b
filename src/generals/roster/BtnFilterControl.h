// The filter button of a listing window: one image while its filter restricts something, another
// while it restricts nothing, for both the normal and the pressed look. Main thread only.
#pragma once

#include "ui/framework/TezControlBase.h"

namespace tez {

class GenExpFilter;
class GenFilter;

class BtnFilterControl : public TezControlBase {
  public:
    using TezControlBase::TezControlBase;
    static constexpr const char* NAME = "BtnFilterControl";
    static constexpr const char* kFilteredImage = "Image/UI/Public/Common[btn_l_shaixuan0]";
    static constexpr const char* kUnfilteredImage = "Image/UI/Public/Common[btn_l_shaixuan1]";

    void RefFilterBtn(GenFilter& genFilterClass);
    // The same look for the experience-inheritance filter.
    void RefFilterBtn1(GenExpFilter& genFilterClass);

    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    void Show(bool filtered);
};

}  // namespace tez
