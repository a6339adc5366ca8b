// The round general icon of the city tips, the talk bubbles, the team tip and the item cells: the
// general's picture, or its mini picture when the general has one and autoMini is set, inside
// its quality frame. Main thread only.
#pragma once

#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ImageControlBase;
class RawImageControlBase;

class GenCircleIconControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "GenCircleIconControl";

    std::string genID;
    bool autoMini = true;

    RawImageControlBase* RawAtvIcon = nullptr;
    RawImageControlBase* RawAtvIconMini = nullptr;
    ImageControlBase* Image_IconBack = nullptr;

    // Stores both and refreshes at once.
    void SetGenID(const std::string& id, bool mini);
    // The frame's picture by path (the army tip's own frame).
    void SetIconBackImage(const std::string& path);
    // autoMini back on, refreshed.
    void SetDefault();
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
