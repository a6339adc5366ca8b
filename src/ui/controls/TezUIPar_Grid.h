// The scroll list's descriptor of an item cell: the list takes a pooled cell of the record's
// template and fills it with the record when it shows it. Main thread only.
#pragma once

#include <memory>

#include "ui/controls/GridBaseParam.h"
#include "ui/controls/ScrollItemPar.h"

namespace tez {

class TezUIPar_Grid : public ScrollItemPar {
  public:
    std::shared_ptr<GridBaseParam> gridParam;
    bool mouseEvent = true;

    // Also sets the template path to the record's cell template.
    void SetGridParam(std::shared_ptr<GridBaseParam> p);
    void SetUIPar(TezUIBase& element) override;
};

}  // namespace tez
