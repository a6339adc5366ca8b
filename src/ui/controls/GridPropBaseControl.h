// The base of the prop cells: the record as a prop record and the exclusive sign "Sign_Zhuan".
// Main thread only.
#pragma once

#include <memory>

#include "ui/controls/GridBaseControl.h"
#include "ui/controls/PropGridParam.h"

namespace tez {

class GridPropBaseControl : public GridBaseControl {
  public:
    // The record as prop record; none for another kind.
    std::shared_ptr<PropGridParam> propGridPm;

    void SetGrid(std::shared_ptr<GridBaseParam> record) override;
    void RefreshUi() override;
    void ClearUICtrl() override;
    // SetGrid again with the current record, if any.
    void SetDefault();

  protected:
    void IntUiFunc() override;

    platform::SceneObject* Sign_Zhuan = nullptr;
};

}  // namespace tez
