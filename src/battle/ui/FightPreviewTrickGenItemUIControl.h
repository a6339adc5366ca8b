// An adviser card of the stratagem window: the general behind one proposal, his name in the
// quality colour and his head. It redraws when set while active, and whenever it becomes active.
// Main thread only.
#pragma once

#include <string>

#include "core/json/JsonData.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class FightPreviewTrickGenItemUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "FightPreviewTrickGenItemUIControl";

    TezJson::JsonData genTrickJs{nullptr};
    std::string gen_id;
    std::string trick_id;
    platform::SceneObject* PreText_GenName = nullptr;
    platform::SceneObject* Raw_Head = nullptr;

    void SetGenINFO(TezJson::JsonData genTrickJs);
    void ClearUICtrl() override;
    void RefreshUi() override;
    void OnEnable() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
