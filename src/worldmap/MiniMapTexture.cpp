/*
 * Colours a square texture by the nearest city and lays pooled icons over it. DrawTex runs the
 * whole job: it reads positions and owners, scales them to pixels into placed_, fills the texture
 * column by column through ColumnOrder and Nearest, then places the icons and turns the picture.
 * GetColorCity repeats that search for one pixel, so it answers from the last drawing's placed_.
 * Icons go back to the pool when the next drawing places its own, while the texture is kept until
 * its size changes or DisTex drops it.
 */
#include "worldmap/MiniMapTexture.h"

#include <algorithm>
#include <utility>

#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/TextFormat.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RawImage.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::Color;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr float kStartBest = 999999;

// The map camera follow's yaw; unturned when the map has no camera follow.
float CameraYaw() {
    // The mover's own camera follow wins; if any link to it is missing, the follow on the main
    // camera is tried.
    if (MapMoveAndScale* mover = WorldMapSupport::mapMoveAndScale.Get().Get())
        if (CameraFollow* follow = mover->cameraFollow.Get()) return follow->rotAngle;
    if (platform::Camera* cam = platform::Camera::main())
        if (SceneObject* eye = cam->Object())
            if (auto* follow = eye->GetComponent<CameraFollow>()) return follow->rotAngle;
    return MiniMapTexture::kUnturnedYaw;
}

void TurnAboutViewAxis(SceneObject* obj, float degrees) {
    if (obj != nullptr) obj->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

void MiniMapTexture::DrawTex(int mapSize, float areaSize) {
    // 1.
    const double started = platform::Engine::RealtimeSinceStartup();
    // Refused before anything is touched, so the previous texture, icons and placed_ stay as they
    // were.
    if (mapSize < 1 || mapSize > platform::Texture::kMaxSize) {
        Logger::Error("MiniMapTexture: no minimap of size " + std::to_string(mapSize));
        return;
    }
    // 2.
    if (tex != nullptr && (tex->width() != mapSize || tex->height() != mapSize)) DisTex();
    if (tex == nullptr)
        tex = platform::Texture2D::Create(mapSize, mapSize, platform::TextureFormat::RGBA32, false);
    tex->SetWrapMode(platform::TextureWrapMode::Clamp);
    tex->SetFilterMode(platform::FilterMode::Point);
    if (SceneObject* own = gameObject != nullptr ? gameObject : Object()) {
        if (auto* image = own->GetComponent<RawImageControlBase>())
            image->SetRawImageTexture(tex);
        else if (auto* raw = own->GetComponent<platform::RawImage>())
            raw->SetTexture(tex);
    }
    // 3.
    float minX = kStartBest, minZ = kStartBest, maxX = -kStartBest, maxZ = -kStartBest;
    for (const auto& [city, info] : WorldMapSupport::cityObjDic) {
        if (info == nullptr || info->GetCityType() == 2) continue;
        const Vector3 pos = info->GetPos();
        minX = std::min(minX, pos.x);
        maxX = std::max(maxX, pos.x);
        minZ = std::min(minZ, pos.z);
        maxZ = std::max(maxZ, pos.z);
        // Writes the local position afresh at each drawing. Step 5 overwrites it with pixels, so
        // without this a second drawing would scale values that are already scaled.
        cityPos[city] = pos;
        kingIDDic[city] =
            RCurMapInfo::CaseMyCity(city) ? "self" : RCurMapInfo::GetCityKingID(city).value_or("");
    }
    // 4. Fewer than two places give no span: every city then sits at the centre, so the picture
    // takes one owner's colour rather than dividing by zero.
    const float span = std::max(maxX - minX, maxZ - minZ);
    // One span serves both axes, which keeps the map's proportions. An areaSize above 1 leaves a
    // margin: at 128 pixels and 1.28 the span covers 100 pixels. With x from -10 to 30, k is 128 /
    // (40 * 1.28) = 2.5 and the city at 30 lands on 64 + 2.5 * (30 - 10) = 114.
    const float extent = span * areaSize;
    // With no city the bounds are still inverted and the span is negative, so the test is for
    // above zero rather than for not equal to zero.
    const float k = extent > 0 ? static_cast<float>(mapSize) / extent : 0.0f;
    const float centreX = (minX + maxX) / 2;
    const float centreZ = (minZ + maxZ) / 2;
    // 5.
    const float half = static_cast<float>(mapSize) / 2;
    placed_.clear();
    for (const auto& [city, info] : WorldMapSupport::cityObjDic) {
        // Must stay the same filter as in step 3: a city let through only here would get an empty
        // cityPos entry and owner key.
        if (info == nullptr || info->GetCityType() == 2) continue;
        Vector3& pos = cityPos[city];
        pos = {half + k * (pos.x - centreX), pos.y, half + k * (pos.z - centreZ)};
        const GenCFG::Color c = GenCFG::GetKingSignFlagColor(kingIDDic[city]);
        placed_.push_back({city, pos.x, pos.z, Color{c.r, c.g, c.b, c.a}});
    }
    // 6. Pixel (0, 0) is the bottom-left one; the search is GetColorCity's, with the cities
    // ordered by their x distance once for all the pixels of a column.
    std::vector<Color> pixels(static_cast<size_t>(mapSize) * static_cast<size_t>(mapSize));
    std::vector<Near> order;
    for (int x = 0; x < mapSize; ++x) {
        ColumnOrder(x, order);
        for (int y = 0; y < mapSize; ++y) {
            const int best = Nearest(order, y);
            pixels[static_cast<size_t>(y) * static_cast<size_t>(mapSize) + static_cast<size_t>(x)] =
                best >= 0 ? placed_[static_cast<size_t>(best)].color : Color{0, 0, 0, 0};
        }
    }
    tex->SetPixels(pixels);
    // 7. and 8.
    const float rot = CameraYaw();
    PlaceIcons(mapSize, rot);
    TurnAboutViewAxis(gameObject != nullptr ? gameObject : Object(), rot - kUnturnedYaw);
    // 9.
    tex->Apply();
    Logger::Warning("小地图绘制耗时：" +
                    TextFormat::DoubleToText(platform::Engine::RealtimeSinceStartup() - started));
}

void MiniMapTexture::ColumnOrder(int x, std::vector<Near>& order) const {
    const float fx = static_cast<float>(x);
    order.resize(placed_.size());
    for (size_t i = 0; i < placed_.size(); ++i) {
        const float ddx = fx - placed_[i].px;
        order[i] = {ddx * ddx, static_cast<int>(i)};
    }
    std::sort(order.begin(), order.end(), [](const Near& a, const Near& b) { return a.dx2 < b.dx2; });
}

// Example: cities at pixels (14, 54), (64, 74) and (114, 54), searched for pixel (60, 64). The
// second comes first with a squared x distance of 16, giving 16 + 100 = 116; the next has 2116 in
// x alone, so the loop ends after one city.
int MiniMapTexture::Nearest(const std::vector<Near>& order, int y) const {
    float best = kStartBest;
    int result = -1;
    const float fy = static_cast<float>(y);
    for (const Near& c : order) {
        // Nearest in x first: no city after this one can be nearer.
        if (c.dx2 > best) break;
        const float ddz = fy - placed_[static_cast<size_t>(c.index)].pz;
        const float dz2 = ddz * ddz;
        if (dz2 > best) continue;
        const float d2 = c.dx2 + dz2;
        // An equal distance goes to the city later in cityObjDic.
        if (d2 > best || (d2 == best && c.index < result)) continue;
        best = d2;
        result = c.index;
    }
    return result;
}

// Sorts the cities anew on every call, whereas DrawTex sorts once per column.
std::string MiniMapTexture::GetColorCity(int x, int y) const {
    std::vector<Near> order;
    ColumnOrder(x, order);
    const int best = Nearest(order, y);
    return best >= 0 ? placed_[static_cast<size_t>(best)].city : std::string();
}

void MiniMapTexture::PlaceIcons(int mapSize, float rot) {
    GiveBackIcons();
    SceneObject* own = gameObject != nullptr ? gameObject : Object();
    const std::string capital = RCurMapInfo::GetCapital();
    const float size = static_cast<float>(mapSize);
    for (const Placed& city : placed_) {
        SceneObject* icon = UIClass::GetUIComp_Buff(std::string(cityIconPath), own);
        // A city without an icon still colours its pixels, so cityIconList can be shorter than
        // placed_.
        if (icon == nullptr) continue;
        cityIconList.push_back(icon->Handle());
        const bool isCapital = city.city == capital;
        if (auto* group = icon->GetComponentInChildren<ImageGroupControl>(true)) {
            // The capital is tested first, so it keeps its own image even when it belongs to the
            // player.
            group->SetImageIndex(isCapital ? 2 : RCurMapInfo::CaseMyCity(city.city) ? 1 : 0, false, true);
            group->Width.val = isCapital ? kCapitalIconWidth : kIconWidth;
            group->KeepValue = kIconKeepValue;
        }
        // The icon is a child of the turned picture, so the opposite turn cancels it: at yaw 180
        // the picture turns by 45 and the icon by -45.
        TurnAboutViewAxis(icon, -(rot - kUnturnedYaw));
        if (auto* ui = icon->GetComponent<TezUIBase>()) {
            ui->X = ValType(city.px * 100 / size, SetType::Percent);
            ui->Y = ValType(city.pz * 100 / size, SetType::Percent);
            ui->AdjustInfo(true);
        }
    }
}

void MiniMapTexture::GiveBackIcons() {
    // The handles are weak, so an icon destroyed in the meantime is passed over. Clearing the list
    // afterwards keeps an icon from being given back twice.
    for (const auto& handle : cityIconList) {
        const auto icon = handle.lock();
        if (icon != nullptr && !icon->IsDestroyed()) UIClass::DisUIComp_Buff(icon.get());
    }
    cityIconList.clear();
}

void MiniMapTexture::DisTex() {
    if (tex == nullptr) return;
    SceneObject* own = gameObject != nullptr ? gameObject : Object();
    if (auto* raw = own != nullptr ? own->GetComponent<platform::RawImage>() : nullptr)
        if (raw->GetTexture() == tex) raw->SetTexture(nullptr);
    tex = nullptr;
}

void MiniMapTexture::Dispose() {
    TezControlBase::Dispose();
    DisTex();
}

}  // namespace tez
