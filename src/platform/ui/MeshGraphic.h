// A graphic that builds its own shape (the radar polygon of the game's scripts): a list of quads
// in the rectangle's space, its pivot at the origin and y up, which a renderer fills in the
// graphic's colour. Main thread only.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/Vector.h"
#include "platform/ui/Graphic.h"

namespace tez::platform {

class MeshGraphic : public MaskableGraphic {
  public:
    using Quad = std::array<Vector2, 4>;

    // Built at each draw, as the engine rebuilds a graphic's mesh; quads wound one way.
    virtual std::vector<Quad> PopulateMesh() = 0;
};

}  // namespace tez::platform
