// The pan and zoom of the stage-editing scene: gathers the edited stage and its marker roots
// under "MapRoot", takes the stage's limits from its EditMap and starts centred on the first
// deployment entrance. Main thread only.
#pragma once

#include "battle/scene3d/MapMoveAndScale.h"

namespace tez {

class MapMoveAndScale_StageEditor : public MapMoveAndScale {
  protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tez
