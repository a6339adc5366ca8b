// The general card cell: card background, count background, both selection marks, camp, the
// king, doctor or affair sign else the adapt index, the lock, the new sign, a two-text row and
// the state marks. It shows its record without the badge derivation. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/controls/GridBaseControl.h"

namespace tez {

class GridGenStyle1Control : public GridBaseControl {
  public:
    static constexpr const char* kPath = "Prefab/Control/CommonComp/Grid/GridGenStyle1.prefab";
    static constexpr const char* kStaminaSprite = "Image/UI/Other/ResPoint[tip_tilibuzu1]";

    void SetGrid(std::shared_ptr<GridBaseParam> record) override;
    void RefreshUi() override;

    void SetIconDownText(const std::string& left, const std::string& right);
    // -1 not enough stamina, -2 disabled, anything else neither.
    void SetStateImage(int state);
    void HideIconDownText();
    void HideCampSign() { SetChildActive("ImG_camp", false); }
    void HideAdaptSign() { SetChildActive("ImG_adaptIndex", false); }
    void HideKingDoctorEtcSign() { SetChildActive("ImG_kingdoctor", false); }
    void HideSignPiece() { SetChildActive("SignPiece", false); }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;

  private:
    void ShowGroupIndex(const char* name, int index) const;
};

}  // namespace tez
