// Sizes of windows and of grid-list items from the table "prefabSize", converted to pixels
// (centimetres through UiConfig::dpc, percentages of the parent size). Every size query
// refills the one shared SizeValue::Instance and returns it: read it before the next query.
// Main thread only.
#pragma once

#include <string_view>

#include "platform/scene/Vector.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class SizeValue {
  public:
    ValType widthValue{0, SetType::Pixel};
    ValType heightValue{0, SetType::Pixel};

    static SizeValue Instance;  // kept: refilled by each read

    // Only when both units are equal: keepScale 2 sets width = height × keepValue, 1 sets
    // height = width × keepValue.
    void SetKeep(int keepScale, float keepValue);
};

inline SizeValue SizeValue::Instance;  // kept: refilled by each read

class PrefabSizeCFG {
  public:
    static constexpr std::string_view PREFAB_SIZE = "prefabSize";

    // None when the table lacks the key. Without a parent size, percentages come out as 0.
    static SizeValue* GetPrefabSizeValue(std::string_view key);
    static SizeValue* GetPrefabSizeValue(std::string_view key, platform::Vector2 parentSize);
    static SizeValue* GetPrefabSizeValue(std::string_view key, float parentWidth, float parentHeight);
    // Item size of a grid list and, in colNum, the number of items per row (0 when the key is
    // absent). maxRow below 1 takes the row's "maxRow".
    static SizeValue* GetPrefabSizeValueMinMax(std::string_view key, platform::Vector2 parentSize, int gap,
                                               int& colNum, int type, int maxRow = -1);
    // Width or height of GetPrefabSizeValue(key); 1 when the key is absent.
    static double GetWidthValue(std::string_view key);
    static double GetHeightValue(std::string_view key);

    // The row's members as stored, without conversion.
    static double GetWidthDValueirect(std::string_view key);
    static double GetHeightValueDirect(std::string_view key);
    static double GetKeepValueDirect(std::string_view key);
    static int GetMinRowDirect(std::string_view key);
    static int GetMaxRowDirect(std::string_view key);
};

}  // namespace tez
