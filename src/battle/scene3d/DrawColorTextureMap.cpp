/*
 * Paints a map texture pixel by pixel from city positions. DrawTexture checks its input, loads
 * corners, cities and colours into the class's static working values, then calls GetColor for each
 * pixel and copies temColor out after each call. GetColor therefore depends on the values of the
 * last accepted DrawTexture and returns its result through static state, so the two cannot be
 * interleaved with another drawing.
 */
#include "battle/scene3d/DrawColorTextureMap.h"

#include <algorithm>
#include <memory>

#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::Vector3;
using TezJson::JsonData;
using TezJson::JsonReads;

std::shared_ptr<platform::Texture2D> DrawColorTextureMap::DrawTexture(platform::Transform* planeTr,
                                                                      const JsonData& _cityDict,
                                                                      const std::string& /*_capitalID*/) {
    platform::SceneObject* plane = planeTr != nullptr ? planeTr->Object() : nullptr;
    if (plane == nullptr || plane->IsDestroyed()) {
        Logger::Error("[DrawColorTextureMap] DrawTexture 没有地图平面");
        return nullptr;
    }
    platform::SceneObject* corner0 = plane->FindChild("x0y0");
    platform::SceneObject* corner1 = plane->FindChild("x1y1");
    auto* renderer = plane->GetComponent<platform::Renderer>();
    // All checks come before the first write to the working values, so a refused call leaves the
    // corners and cities of the previous drawing in place.
    if (corner0 == nullptr || corner1 == nullptr || renderer == nullptr ||
        renderer->sharedMaterial() == nullptr) {
        Logger::Error("[DrawColorTextureMap] DrawTexture 地图平面 {0} 缺少 x0y0、x1y1 或材质", plane->Name());
        return nullptr;
    }
    if (!_cityDict || !_cityDict.IsObject()) {
        Logger::Error("[DrawColorTextureMap] DrawTexture 城市表不是对象");
        return nullptr;
    }
    x0y0 = corner0->GetTransform().Position();
    x1y1 = corner1->GetTransform().Position();
    // The lists are static and outlive the call; without clearing, the cities of an earlier
    // drawing would blend into this one.
    cityPos.clear();
    colors.clear();
    for (const auto& member : _cityDict.Members()) {
        const std::string id(member.key.View());
        const auto x = JsonReads::FloatIfNumber(member.value, "positionX");
        const auto z = JsonReads::FloatIfNumber(member.value, "positionZ");
        // A city with no place would pull every pixel towards the map's origin.
        if (!x || !z) {
            Logger::Error("[DrawColorTextureMap] DrawTexture 城市 {0} 没有位置", id);
            continue;
        }
        // Both lists grow together, after the skip above, so index k means the same city in each.
        colors.push_back(RCurMapInfo::CaseMyCity(id) ? myCityColor : otherCityColor);
        cityPos.push_back({*x, 0, *z});
    }
    // A signed extent: the second marker may lie on the lower side of the first and the fractions
    // still run from one to the other.
    onePos = x1y1 - x0y0;

    auto texture = platform::Texture2D::Create(w, h, platform::TextureFormat::RGBA32, false);
    std::vector<platform::Color> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Fractions go from 0 to (w - 1) / w, 511 / 512 at the default size, so the far corner itself
    // is not sampled. The cost is w * h calls, 262144 by default, each walking the cities twice.
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
            GetColor(i, j, static_cast<float>(i) / static_cast<float>(w),
                     static_cast<float>(j) / static_cast<float>(h));
            // Rows run from the bottom, as the texture keeps them.
            pixels[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)] = temColor;
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    // Asking for material() gives the plane an instance of its own, so other users of the shared
    // material do not get this map.
    renderer->material()->SetTexture("_EmissionMap", texture);
    return texture;
}

// Two passes, because a weight needs the largest distance first. With distances 1, 3 and 5 the
// gaps are 4, 2 and 0 and the weights 64, 8 and 0, so the nearest city gives 64 / 72, about 89 %
// of the colour.
void DrawColorTextureMap::GetColor(int /*_x*/, int /*_z*/, float _xScale, float _zScale) {
    const Vector3 p{x0y0.x + onePos.x * _xScale, 0, x0y0.z + onePos.z * _zScale};
    const size_t count = cityPos.size();
    distances_.resize(count);
    float farthest = 0;
    size_t nearest = 0;
    for (size_t k = 0; k < count; ++k) {
        const float d = Vector3::Distance(p, cityPos[k]);
        distances_[k] = d;
        farthest = std::max(farthest, d);
        // Strictly less, so the first city of a tie stays the nearest.
        if (d < distances_[nearest]) nearest = k;
    }
    temPos = {0, 0, 0};
    float total = 0;
    for (size_t k = 0; k < count; ++k) {
        // The farthest city always gets 0. With just two cities the nearer one thus takes the
        // whole pixel, and the map shows a hard border.
        const float gap = farthest - distances_[k];
        const float weight = gap * gap * gap;
        temPos = temPos + colors[k] * weight;
        total += weight;
    }
    // Guards the division: 0 / 0 would put NaN into the pixel. With no cities neither branch runs
    // and the colour stays black.
    if (total > 0) {
        temPos = {temPos.x / total, temPos.y / total, temPos.z / total};
    } else if (count > 0) {
        // Every weight is 0 (one city, or all equally far): the limit as the distances part.
        temPos = colors[nearest];
    }
    temColor = {temPos.x, temPos.y, temPos.z, 1};
}

}  // namespace tez
