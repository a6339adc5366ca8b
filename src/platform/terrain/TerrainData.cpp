/*
 * Keeps a terrain's heights and holes in two flat, row-by-row grids and samples them at grid
 * points or at fractions u and v of the terrain. SetHeightmapResolution sizes and clears both
 * grids together, so heights and holes have to be set after it. The interpolated normal is built
 * from interpolated heights, which read the grid through GetHeight and its edge clamping.
 */
#include "platform/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/EngineLog.h"

namespace tez::platform {

namespace {
float Clamp01(float v) {
    // The finite test is needed because std::clamp would hand NaN back; infinity also becomes 0,
    // not 1.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

TerrainData::TerrainData(std::string name) : name_(std::move(name)) {
    SetHeightmapResolution(kDefaultHeightmapResolution);
}

bool TerrainData::Refuse(const std::string& why) const {
    EngineLog::LogError("Terrain \"" + name_ + "\": " + why);
    return false;
}

bool TerrainData::SetSize(Vector3 size) {
    // Comparisons with NaN are false, so the negated test catches it along with negatives;
    // infinity needs the finite test. Zero passes.
    if (!(size.x >= 0 && size.y >= 0 && size.z >= 0) || !std::isfinite(size.x) || !std::isfinite(size.y) ||
        !std::isfinite(size.z))
        return Refuse("a size of (" + std::to_string(size.x) + ", " + std::to_string(size.y) + ", " +
                      std::to_string(size.z) + ") is refused");
    size_ = size;
    return true;
}

bool TerrainData::SetHeightmapResolution(int resolution) {
    // The minimum of 2 leaves at least one cell, so divisions by resolution_ - 1 never meet zero.
    // A refusal keeps the old grids.
    if (resolution < kMinHeightmapResolution || resolution > kMaxHeightmapResolution)
        return Refuse("a heights resolution of " + std::to_string(resolution) + " is outside " +
                      std::to_string(kMinHeightmapResolution) + " to " +
                      std::to_string(kMaxHeightmapResolution));
    resolution_ = resolution;
    heights_.assign(static_cast<size_t>(resolution) * static_cast<size_t>(resolution), 0.0f);
    holes_.assign(static_cast<size_t>(resolution - 1) * static_cast<size_t>(resolution - 1), false);
    return true;
}

float TerrainData::GetHeight(int x, int z) const {
    x = std::clamp(x, 0, resolution_ - 1);
    z = std::clamp(z, 0, resolution_ - 1);
    return heights_[static_cast<size_t>(z) * static_cast<size_t>(resolution_) + static_cast<size_t>(x)];
}

bool TerrainData::SetHeights(std::vector<float> heights) {
    if (heights.size() != heights_.size())
        return Refuse(std::to_string(heights.size()) + " heights for a grid of " +
                      std::to_string(heights_.size()));
    for (float& h : heights) h = Clamp01(h);
    heights_ = std::move(heights);
    return true;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
    const float last = static_cast<float>(resolution_ - 1);
    const float x = Clamp01(u) * last, z = Clamp01(v) * last;
    const int x0 = static_cast<int>(std::floor(x)), z0 = static_cast<int>(std::floor(z));
    const float fx = x - static_cast<float>(x0), fz = z - static_cast<float>(z0);
    // At u = 1 with 33 heights, x0 is 32 and x0 + 1 is 33, which GetHeight clamps back to 32.
    const float a = GetHeight(x0, z0), b = GetHeight(x0 + 1, z0), c = GetHeight(x0, z0 + 1),
                d = GetHeight(x0 + 1, z0 + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fz;
}

Vector3 TerrainData::GetInterpolatedNormal(float u, float v) const {
    // Central differences over one grid step, in world units.
    const float step = 1.0f / static_cast<float>(resolution_ - 1);
    const float dx = (GetInterpolatedHeight(u + step, v) - GetInterpolatedHeight(u - step, v)) * size_.y;
    const float dz = (GetInterpolatedHeight(u, v + step) - GetInterpolatedHeight(u, v - step)) * size_.y;
    const float sx = 2 * step * size_.x, sz = 2 * step * size_.z;
    // An upward normal leans against the slope. With the default size and 33 heights, sx is 62.5;
    // a rise of 0.1 gives dx = 60 and n.x = -0.96 before scaling to unit length. A zero size skips
    // the division.
    Vector3 n{sx > 0 ? -dx / sx : 0, 1, sz > 0 ? -dz / sz : 0};
    const float length = std::sqrt(Vector3::Dot(n, n));
    return length > 0 && std::isfinite(length) ? n / length : Vector3{0, 1, 0};
}

bool TerrainData::IsSolid(int x, int z) const {
    if (x < 0 || z < 0 || x >= holesResolution() || z >= holesResolution()) return true;
    return !holes_[static_cast<size_t>(z) * static_cast<size_t>(holesResolution()) + static_cast<size_t>(x)];
}

void TerrainData::SetHole(int x, int z, bool hole) {
    if (x < 0 || z < 0 || x >= holesResolution() || z >= holesResolution()) return;
    holes_[static_cast<size_t>(z) * static_cast<size_t>(holesResolution()) + static_cast<size_t>(x)] = hole;
}

bool TerrainData::IsSolidAt(float u, float v) const {
    const int cells = holesResolution();
    // With 32 cells, u = 0.5 falls in cell 16; u = 1 gives 32, which the minimum brings back to
    // cell 31.
    const int x = std::min(static_cast<int>(Clamp01(u) * static_cast<float>(cells)), cells - 1);
    const int z = std::min(static_cast<int>(Clamp01(v) * static_cast<float>(cells)), cells - 1);
    return IsSolid(x, z);
}

}  // namespace tez::platform
