// Sits in a story window's template and adjusts it to the speaker: the button list and the
// message move to the left or right anchor of the speaker's side ("BtnListContain" to
// "BtnListContainL" or "BtnListContainR", "Msg" to "MsgL" or "MsgR"), and the next button
// "BtnNext" shows only while no choice button ("Btn|0", "Btn|1") is shown. Missing elements or
// anchors are skipped. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class StoryPrefabExtendControl : public TezCtrlExtend {
  public:
    static constexpr std::string_view ClassName = "StoryPrefabExtendControl";
    static inline const std::vector<std::string> moveKeyArr{"BtnListContain", "Msg"};

    // Set in the template: not 0 swaps the sides.
    int32_t moveOffsetStyle = 0;

    void RefreshUi() override;
    void RefreshMoveRightOrLeft();
    void RefreshHideOrShow();
    void ResetExtendControl() { RefreshUi(); }

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("moveOffsetStyle", &StoryPrefabExtendControl::moveOffsetStyle);
    }

  private:
    // The speaker of the window's paragraph stands on the right.
    bool SpeakerOnRight() const;
};

}  // namespace tez
