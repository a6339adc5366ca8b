// The equipment cell: the wearer's round head, the exclusive sign (grey for another general than
// the one the list is shown for), the enchant sign, both selection marks and the sign row.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/ServiceHook.h"
#include "ui/controls/EquipGridParam.h"
#include "ui/controls/GridBaseControl.h"

namespace tez {

class GridEquipBaseControl : public GridBaseControl {
  public:
    static constexpr const char* kPath = "Prefab/Control/CommonComp/Grid/GridBase1.prefab";

    // GenCircleIconControl.SetGenID(genID, b) on the round head object. Installed by the world
    // map's controls; default: the head stays as it is.
    static inline ServiceHook<void(platform::SceneObject& head, const std::string& genID, bool b)>
        setGenCircleIcon{"GridEquipBaseControl.setGenCircleIcon",
                         [](platform::SceneObject&, const std::string&, bool) {}};

    std::shared_ptr<EquipGridParam> equipGridPm;

    // Sizes a cell to its parent's whole rectangle in percent units, recorded units included (else
    // the layout would keep the template's pixels), and lays it out.
    static void FillParent(platform::SceneObject& cell);

    void SetGrid(std::shared_ptr<GridBaseParam> record) override;
    void RefreshUi() override;
    void ClearUICtrl() override;
    void SetDefault();

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;

  private:
    void RefreshSigns();
};

}  // namespace tez
