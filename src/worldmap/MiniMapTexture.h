// The minimap on the map window's "MiniMapImg": a square texture of the chapter in which every
// pixel takes the flag colour of the owner of the nearest city, with an icon per city over it
// (the capital's, the player's, the others'), turned with the map camera's yaw while the icons
// stay upright. Drawn from the city objects of WorldMapSupport.cityObjDic; cities of type 2 are
// left out. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class MiniMapTexture : public TezControlBase {
  public:
    static constexpr const char* NAME = "MiniMapTexture";
    // One city's icon on the minimap (also in the map's preload list).
    static constexpr std::string_view cityIconPath = "Prefab/Main/WorldMapPVE/CityIcon.prefab";
    static constexpr float kIconKeepValue = 0.7209302f;
    static constexpr float kCapitalIconWidth = 120;
    static constexpr float kIconWidth = 100;
    // The camera yaw at which neither the minimap nor its icons are turned.
    static constexpr float kUnturnedYaw = 135;

    // City id to owner key: "self" for the player's cities, else the king's id. Filled by every
    // drawing, never cleared.
    static inline ProgramState<std::unordered_map<std::string, std::string>> kingIDDic{
        "MiniMapTexture.kingIDDic"};

    // City id to its local position, then (after a drawing's scaling) its texture pixel.
    std::unordered_map<std::string, platform::Vector3> cityPos;
    std::shared_ptr<platform::Texture2D> tex;
    std::vector<std::weak_ptr<platform::SceneObject>> cityIconList;

    // The map window calls it with 128 and the chapter's area value.
    void DrawTex(int mapSize, float areaSize);
    // The city nearest to the pixel (empty when no city was placed); equal distances go to the
    // city later in cityObjDic.
    std::string GetColorCity(int x, int y) const;
    void DisTex();
    void Dispose() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    // The drawn cities in cityObjDic order, with their pixel and owner colour: the per-pixel
    // search runs over this rather than over the maps.
    struct Placed {
        std::string city;
        float px;
        float pz;
        platform::Color color;
    };
    // A drawn city's squared x distance from a column, by its index in placed_.
    struct Near {
        float dx2;
        int index;
    };
    // The drawn cities by their x distance from column x, nearest first.
    void ColumnOrder(int x, std::vector<Near>& order) const;
    // The index in placed_ of the city nearest to pixel y of the column, or -1.
    int Nearest(const std::vector<Near>& order, int y) const;
    void PlaceIcons(int mapSize, float rot);
    void GiveBackIcons();

    std::vector<Placed> placed_;
};

}  // namespace tez
