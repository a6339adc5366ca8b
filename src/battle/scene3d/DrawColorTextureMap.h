// The territory map: a 512 x 512 texture over a map plane in which every point blends the
// colours of the cities around it (the player's red, the others teal), nearer cities weighing
// more, put on the plane's own material as its emission map. A static service with working
// values only; nothing in the game draws it yet. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/graphics/Color.h"
#include "platform/scene/Vector.h"

namespace tez::platform {
class Texture2D;
class Transform;
}  // namespace tez::platform

namespace tez {

class DrawColorTextureMap {
  public:
    static inline ProgramState<int> w{"DrawColorTextureMap.w", 512};
    static inline ProgramState<int> h{"DrawColorTextureMap.h", 512};
    // World positions of the plane's corner markers "x0y0" and "x1y1", and the area between.
    static inline ProgramState<platform::Vector3> x0y0{"DrawColorTextureMap.x0y0"};
    static inline ProgramState<platform::Vector3> x1y1{"DrawColorTextureMap.x1y1"};
    static inline ProgramState<platform::Vector3> onePos{"DrawColorTextureMap.onePos"};
    // City positions (x, 0, z) and colours (r, g, b), in the dictionary's key order.
    static inline ProgramState<std::vector<platform::Vector3>> cityPos{"DrawColorTextureMap.cityPos"};
    static inline ProgramState<std::vector<platform::Vector3>> colors{"DrawColorTextureMap.colors"};
    // The colour accumulator, and the pixel's colour (alpha 1).
    static inline ProgramState<platform::Vector3> temPos{"DrawColorTextureMap.temPos"};
    static inline ProgramState<platform::Color> temColor{"DrawColorTextureMap.temColor",
                                                         platform::Color::White()};

    static constexpr platform::Vector3 myCityColor{1, 0, 0};
    static constexpr platform::Vector3 otherCityColor{0, 0.5f, 0.5f};

    // Paints the texture for the cities of _cityDict ({id: {"positionX", "positionZ", ...}}) over
    // the area of planeTr's corner markers and sets it as the "_EmissionMap" of the plane's own
    // material. _capitalID is not read. Null when the plane, its markers or its renderer are
    // missing or the dictionary is no object (each logged).
    static std::shared_ptr<platform::Texture2D> DrawTexture(platform::Transform* planeTr,
                                                            const TezJson::JsonData& _cityDict,
                                                            const std::string& _capitalID);
    // temColor of the point at fractions (_xScale, _zScale) of the area; weights (D - d)^3, D the
    // largest distance. Where every city is as far as the farthest (one city, or all at one
    // distance) the weights all vanish: the nearest city's colour, the first of a tie. No city:
    // black. _x and _z are not read.
    static void GetColor(int _x, int _z, float _xScale, float _zScale);

  private:
    // Distances of the pixel being computed, reused for every pixel.
    static inline ProgramState<std::vector<float>> distances_{"DrawColorTextureMap.distances_"};
};

}  // namespace tez
