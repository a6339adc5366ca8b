/*
 * Empties and drops the stratagem state on disposal, after the base record's own disposal.
 */
#include "battle/ui/ModPar_FightPreviewTrickMod.h"

namespace tez {

void ModPar_FightPreviewTrickMod::Dispose() {
    ModPar::Dispose();
    if (!cityTrickJs.IsNull() && (cityTrickJs.IsObject() || cityTrickJs.IsArray())) cityTrickJs.Clear();
    cityTrickJs = JsonData(nullptr);
}

}  // namespace tez
