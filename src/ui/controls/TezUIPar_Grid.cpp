#include "ui/controls/TezUIPar_Grid.h"

#include "ui/controls/GridBaseControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

void TezUIPar_Grid::SetGridParam(std::shared_ptr<GridBaseParam> p) {
    gridParam = std::move(p);
    if (gridParam != nullptr) comName = gridParam->GetItemPath(-1);
}

void TezUIPar_Grid::SetUIPar(TezUIBase& element) {
    ScrollItemPar::SetUIPar(element);
    if (auto* cell = element.Object()->GetComponent<GridBaseControl>()) cell->SetGrid(gridParam);
    element.mouseEvent = mouseEvent;
}

}  // namespace tez
