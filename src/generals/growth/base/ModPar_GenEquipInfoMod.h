// The record of the equipment information window "GenEquipInfoMod": the general and slot it shows
// with their actions (style 0), or any item view-only (style 1, the item cells' detail); the
// player's item when it is one, and where the tapped cell sits. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Vector.h"
#include "roledata/EquipDicCls.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_GenEquipInfoMod : public ModPar {
  public:
    static constexpr const char* kModName = "GenEquipInfoMod";

    // The general whose slot is shown; empty for the view-only opening.
    std::string genId;
    // May stay empty: an item kind the player does not own.
    std::string equipKey;
    std::string equipId;
    // The slot, 0 to 5.
    int pos = 0;
    // 0 the slot's view with its actions; any other value view only (the item cells pass 1).
    int style = 0;
    // The tapped cell's top-left corner in the top canvas's local coordinates, and its size.
    platform::Vector2 startVec{0, 0};
    platform::Vector2 sizeVec{0, 0};
    // The item shown; null until Sort, and after it when the role data does not hold equipKey.
    std::shared_ptr<EquipDicCls> equipDic;

    // Completes the record: a detached record of the kind without a key, else the player's item
    // (equipId follows it).
    void Sort();
    void Dispose() override {
        ModPar::Dispose();
        equipDic = nullptr;
    }
};

}  // namespace tez
