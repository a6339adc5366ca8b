/*
 * Keeps the record and its template path in step, then hands the record to the element's cell
 * control.
 */
#include "ui/controls/TezUIPar_Grid.h"

#include <utility>

#include "ui/controls/GridBaseControl.h"

namespace tez {

void TezUIPar_Grid::gridParam(std::shared_ptr<GridBaseParam> record) {
    gridParam_ = std::move(record);
    if (gridParam_ != nullptr) comName = gridParam_->GetItemPath(-1);
}

void TezUIPar_Grid::SetUIPar(TezUIBase& element) {
    TezUIParBase::SetUIPar(element);
    if (element.Object() != nullptr) {
        if (auto* cell = element.Object()->GetComponent<GridBaseControl>()) cell->SetGrid(gridParam_);
    }
    // Set after the base call, which would otherwise override this record's choice.
    element.mouseEvent = mouseEvent;
}

}  // namespace tez
