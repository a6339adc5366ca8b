// The polygon graphic of the attribute radars: `sides` vertices around the pivot, each at its
// own fraction of the radius, filled or as an outline `thickness` wide. The mesh is a list of
// quads in the rectangle's space (pivot at the origin) that a renderer fills. Main thread only.
#pragma once

#include <vector>

#include "platform/scene/Vector.h"
#include "platform/ui/MeshGraphic.h"

namespace tez {

class MyUIPolygon : public platform::MeshGraphic {
  public:
    bool fill = true;
    float thickness = 5;
    int sides = 3;
    // Degrees.
    float rotation = 0;
    // One entry per vertex plus the closing one; 1 reaches the rim.
    std::vector<float> VerticesDistances{1, 1, 1, 1};
    float size = 0;

    // Each quad: the previous outer point, the current one, then the inner points (the centre
    // when filled). A list of the wrong length is first replaced by one of 1s; the closing entry
    // is always set to the first.
    std::vector<Quad> PopulateMesh() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        platform::MaskableGraphic::BindJsonFields(t);
        t.Field("fill", &MyUIPolygon::fill)
            .Field("thickness", &MyUIPolygon::thickness)
            .Field("sides", &MyUIPolygon::sides)
            .Field("rotation", &MyUIPolygon::rotation)
            .Field("VerticesDistances", &MyUIPolygon::VerticesDistances);
    }

  protected:
    // size follows the rectangle and bounds thickness.
    void Update() override;
};

}  // namespace tez
