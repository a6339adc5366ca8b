// A terrain as a record: its size in world units (x and z across, y the height that a height of 1
// reaches), a square grid of heights from 0 to 1 at the heights resolution, a grid of holes one
// cell smaller, and the colour its diffuse base map takes. Shared by std::shared_ptr between the
// terrain component and the exports. Sizes come from templates and script data: a size that is
// negative or not a number, or a resolution outside the limits, is refused with an error naming
// the terrain. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Color.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

class TerrainData {
  public:
    static constexpr int kMinHeightmapResolution = 2;
    static constexpr int kMaxHeightmapResolution = 4097;
    static constexpr int kDefaultHeightmapResolution = 33;

    explicit TerrainData(std::string name = "");
    static std::shared_ptr<TerrainData> Create(std::string name = "") {
        return std::make_shared<TerrainData>(std::move(name));
    }

    const std::string& name() const { return name_; }
    Vector3 size() const { return size_; }
    bool SetSize(Vector3 size);

    // Heights per side; a new resolution starts flat and without holes.
    int heightmapResolution() const { return resolution_; }
    bool SetHeightmapResolution(int resolution);
    // Row by row from z 0, each from x 0; outside the grid, the nearest edge.
    float GetHeight(int x, int z) const;
    // Values are kept within 0 to 1; a value that is no number counts as 0.
    bool SetHeights(std::vector<float> heights);
    // The height (0 to 1) at a point of the terrain in fractions of its size, between the grid's
    // points; clamped to the terrain.
    float GetInterpolatedHeight(float u, float v) const;
    // The unit normal there, in world units.
    Vector3 GetInterpolatedNormal(float u, float v) const;

    // Cells per side: one fewer than the heights.
    int holesResolution() const { return resolution_ - 1; }
    // True where the ground is solid (the default).
    bool IsSolid(int x, int z) const;
    void SetHole(int x, int z, bool hole);
    // Solid at a point in fractions of the size.
    bool IsSolidAt(float u, float v) const;

    Color baseColor() const { return baseColor_; }
    void SetBaseColor(Color color) { baseColor_ = color; }

  private:
    bool Refuse(const std::string& why) const;

    std::string name_;
    Vector3 size_{1000, 600, 1000};
    int resolution_ = kDefaultHeightmapResolution;
    std::vector<float> heights_;
    std::vector<bool> holes_;
    Color baseColor_{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace tez::platform
