/*
 * Draws a general's cell in a list, or just the frame when the record is no general or has an
 * empty id. RefreshUi runs the base refresh, then the position sign, then the name, adapt index
 * and card background. SetIndex goes through the same sign code, so both routes agree on when the
 * sign is visible.
 */
#include "ui/controls/GridGenStyle2Control.h"

#include <string>

#include "config/tables/GenCFG.h"
#include "ui/controls/GenGridParam.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageGroupControl.h"

namespace tez {

using platform::SceneObject;

void GridGenStyle2Control::IntUiFunc() {
    GridBaseControl::IntUiFunc();
    for (const char* name : {"Img_genBack", "Canvas_GenName", "IndexSign", "ImG_adaptIndex"})
        RequireChild(name);
}

void GridGenStyle2Control::RefreshUi() {
    GridBaseControl::RefreshUi();
    RefreshIndex();
    const auto* gen = dynamic_cast<const GenGridParam*>(gridPm.get());
    const bool empty = gen == nullptr || gen->id.empty();
    SceneObject* back = GetObjByName("Img_genBack");
    SceneObject* name = GetObjByName("Canvas_GenName");
    SceneObject* adapt = GetObjByName("ImG_adaptIndex");
    for (SceneObject* each : {back, name, adapt}) {
        if (each != nullptr) each->SetActive(!empty);
    }
    // The three children were hidden above, so a cell that turns empty does not keep the previous
    // general's name or card.
    if (empty) return;
    SetChildText(name, GenCFG::GetGenName(gen->id, 0, 0));
    if (auto* group = adapt != nullptr ? adapt->GetComponent<ImageGroupControl>() : nullptr) {
        group->SetImageIndex(GenCFG::GetAdaptIndex(gen->id), false, true);
    }
    if (auto* image = back != nullptr ? back->GetComponent<ImageControl>() : nullptr) {
        image->SetImageName(GenCFG::GetGenBackKeyIDAtlasPath(gen->id, 0));
    }
}

void GridGenStyle2Control::SetIndex(int i) {
    // The position lives in the record, so a later RefreshUi draws it again; without a general's
    // record nothing is stored and the sign is hidden.
    if (auto* gen = dynamic_cast<GenGridParam*>(gridPm.get())) gen->index = i;
    RefreshIndex();
}

void GridGenStyle2Control::RefreshIndex() {
    SceneObject* sign = GetObjByName("IndexSign");
    if (sign == nullptr) return;
    const auto* gen = dynamic_cast<const GenGridParam*>(gridPm.get());
    const bool shown = gen != nullptr && !gen->id.empty();
    sign->SetActive(shown);
    if (shown) SetChildText(sign, std::to_string(gen->index + 1));
}

}  // namespace tez
