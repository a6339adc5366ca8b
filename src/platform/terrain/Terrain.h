// The terrain component of a stage or map object: it shows its terrain data (TerrainData.h) at its
// object's position, the data's size across from there. Nothing is drawn; the terrain-to-mesh
// kit (TerrainMeshKit.h) turns it into a mesh. Main thread only.
#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"
#include "platform/terrain/TerrainData.h"

namespace tez::platform {

class Terrain : public Component {
  public:
    const std::shared_ptr<TerrainData>& terrainData() const { return data_; }
    void SetTerrainData(std::shared_ptr<TerrainData> data) { data_ = std::move(data); }

  private:
    std::shared_ptr<TerrainData> data_;
};

}  // namespace tez::platform
