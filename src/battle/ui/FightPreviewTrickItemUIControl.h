// A proposal row of the stratagem window: the general who proposes, his line, his action power
// and intelligence, the stratagem's effect and its chance of success; "BtnDialogue" opens the
// dialogue whose choice "tab_0" works the stratagem. The chance shown is the client's own
// estimate; the server decides the outcome. Main thread only.
#pragma once

#include <any>
#include <string>

#include "core/json/JsonData.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class FightPreviewTrickItemUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "FightPreviewTrickItemUIControl";

    std::string city;
    int index = 0;
    TezJson::JsonData genTrickJs{nullptr};
    TezJson::JsonData cityTrickJs{nullptr};
    std::string gen_id;
    std::string trick_id;
    platform::SceneObject* PreText_Name = nullptr;
    platform::SceneObject* Text_TrickMSG = nullptr;
    platform::SceneObject* PreText_Status = nullptr;
    platform::SceneObject* PreText_EffInfo = nullptr;
    platform::SceneObject* PreText_SuccessRate = nullptr;
    platform::SceneObject* Raw_Head = nullptr;

    void SetTrickJs(const std::string& city, int index, TezJson::JsonData genTrickJs,
                    TezJson::JsonData cityTrickJs);
    // The chance in percent, clamped to 0 .. 99: min(100, iq / 800 x (100 - winPct) + winPct), the
    // quotient in single precision, then + addMap (at most 100), + addWarn (at most 99).
    static int GetSuccessPercent(int iq, int winPct, int addMap, int addWarn);
    int GetSuccessPercent(int addMap, int addWarn) const;
    void ClearUICtrl() override;
    void RefreshUi() override;

    void BtnDialogue_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<FightPreviewTrickItemUIControl>& t) {
        t.Class(NAME).Inherit<TezControlBase>().Fun("BtnDialogue_ClickFun",
                                                    &FightPreviewTrickItemUIControl::BtnDialogue_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<FightPreviewTrickItemUIControl>();
    }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
