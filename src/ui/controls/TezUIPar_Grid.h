// The element record of an item cell, so a scroll list can create cells on demand: its template
// is the cell record's own (GetItemPath(-1)), and applying it fills the element's cell control
// with that record. Main thread only.
#pragma once

#include <memory>

#include "ui/controls/GridBaseParam.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

class TezUIPar_Grid : public TezUIParBase {
  public:
    // Given to the element after the record is applied.
    bool mouseEvent = true;

    const std::shared_ptr<GridBaseParam>& gridParam() const { return gridParam_; }
    // Also takes the cell record's template as comName; a null record leaves comName alone.
    void gridParam(std::shared_ptr<GridBaseParam> record);
    void SetGridParam(std::shared_ptr<GridBaseParam> record) { gridParam(std::move(record)); }

    // The element carries a GridBaseControl.
    void SetUIPar(TezUIBase& element) override;

  private:
    std::shared_ptr<GridBaseParam> gridParam_;
};

}  // namespace tez
