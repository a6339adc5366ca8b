/*
 * Turns a row of the size table into pixel sizes and, for grids, into a number of items per row. A
 * query reads the row, refills the shared instance, converts the units, lets a grid query replace
 * the width, and applies the keep ratio last, so that the ratio works on the final width. The
 * direct readers at the end skip all this and return stored numbers without touching the shared
 * instance.
 */
#include "config/PrefabSizeCFG.h"

#include <string>

#include "config/GameCFG.h"
#include "config/internal/JsonKinds.h"
#include "core/NumberUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/StpKeys.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::StpKeys;

JsonData SizeTable() {
    static const std::string name(PrefabSizeCFG::PREFAB_SIZE);
    return GameCFG::GetConfig(name);
}

JsonData SizeRow(std::string_view key) {
    return config::internal::Member(SizeTable(), key);
}

// Units other than CM and Percent pass through with value and unit unchanged. Marking converted
// values as Pixel matters later: it lets SetKeep couple a width given in centimetres with a height
// given in pixels. Example: 50 percent of a parent 800 wide is 50 × 0.01 × 800 = 400.
void Convert(ValType& v, float parentLength) {
    if (v.unit == SetType::CM) {
        v.val = v.val * UiConfig::dpc();
        v.unit = SetType::Pixel;
    } else if (v.unit == SetType::Percent) {
        v.val = v.val * 0.01f * parentLength;
        v.unit = SetType::Pixel;
    }
}

// Steps 1 to 3 of a size query: the shared instance filled from the row and converted.
void FillConverted(const JsonData& row, float parentWidth, float parentHeight) {
    // Both fields are overwritten whole, and missing members read as 0, so nothing of the previous
    // query survives even for an empty row.
    SizeValue& s = SizeValue::Instance;
    s.widthValue = ValType(static_cast<float>(JsonObjectUtils::GetDouble(row, "widthValue", 0)),
                           static_cast<SetType>(JsonObjectUtils::GetInt(row, "widthUnit", 0)));
    s.heightValue = ValType(static_cast<float>(JsonObjectUtils::GetDouble(row, "heightValue", 0)),
                            static_cast<SetType>(JsonObjectUtils::GetInt(row, "heightUnit", 0)));
    Convert(s.widthValue, parentWidth);
    Convert(s.heightValue, parentHeight);
}

// Kept apart from FillConverted because a grid query changes the width between the two steps.
void ApplyKeep(const JsonData& row) {
    SizeValue::Instance.SetKeep(JsonObjectUtils::GetInt(row, "keepScale", 0),
                                static_cast<float>(JsonObjectUtils::GetDouble(row, "keepValue", 0)));
}

// (parent width − gap × n) / n, with gap × n formed in integers first.
float ItemWidth(float parentWidth, int gap, int n) {
    // The product is widened to 64 bits so that a large gap or count cannot overflow int. Example:
    // parent 1000, gap 10, n 4 gives (1000 − 40) / 4 = 240.
    const int64_t gaps = static_cast<int64_t>(gap) * n;
    return (parentWidth - static_cast<float>(gaps)) / static_cast<float>(n);
}

double DirectDouble(std::string_view key, const char* member) {
    return JsonObjectUtils::GetStpDouble(SizeTable(), StpKeys::GetKeys(key, member), 0);
}

int DirectInt(std::string_view key, const char* member, int defVal) {
    return JsonObjectUtils::GetStpInt(SizeTable(), StpKeys::GetKeys(key, member), defVal);
}

}  // namespace

void SizeValue::SetKeep(int keepScale, float keepValue) {
    // Units are compared after conversion, so a width left in SameScale beside a Pixel height
    // stays uncoupled.
    if (widthValue.unit != heightValue.unit) return;
    if (keepScale == 2) {
        widthValue.val = heightValue.val * keepValue;
    } else if (keepScale == 1) {
        heightValue.val = widthValue.val * keepValue;
    }
}

SizeValue* PrefabSizeCFG::GetPrefabSizeValue(std::string_view key) {
    return GetPrefabSizeValue(key, 0, 0);
}

SizeValue* PrefabSizeCFG::GetPrefabSizeValue(std::string_view key, platform::Vector2 parentSize) {
    return GetPrefabSizeValue(key, parentSize.x, parentSize.y);
}

SizeValue* PrefabSizeCFG::GetPrefabSizeValue(std::string_view key, float parentWidth, float parentHeight) {
    const JsonData row = SizeRow(key);
    // An absent key returns before the refill, so the shared instance still holds the previous
    // query's numbers.
    if (row.IsNull()) return nullptr;
    FillConverted(row, parentWidth, parentHeight);
    ApplyKeep(row);
    return &SizeValue::Instance;
}

SizeValue* PrefabSizeCFG::GetPrefabSizeValueMinMax(std::string_view key, platform::Vector2 parentSize,
                                                   int gap, int& colNum, int type, int maxRow) {
    colNum = 0;
    const JsonData row = SizeRow(key);
    if (row.IsNull()) return nullptr;
    FillConverted(row, parentSize.x, parentSize.y);
    SizeValue& s = SizeValue::Instance;
    const int minRow = JsonObjectUtils::GetInt(row, "minRow", 2);
    if (maxRow < 1) maxRow = JsonObjectUtils::GetInt(row, "maxRow", 4);

    const int screenW = TezSceneBase::screenWidth, screenH = TezSceneBase::screenHeight;
    // On a landscape screen type 1 takes its count from the screen's shape, and the row's minRow
    // and maxRow do not bound the result. Example: 2400x1080 gives 2400 / 1080 × 4.5 = 10 items
    // even when maxRow is 4.
    if (type == 1 && maxRow > 2 && screenW > screenH) {
        const float perRow = static_cast<float>(screenW) / static_cast<float>(screenH) * 4.5f;
        // Halves go to the even neighbour: 5400x1080 gives 22.5 and so 22 items.
        int n = NumberUtils::RoundToIntHalfToEven(perRow);
        if (n < 5) n = 5;
        colNum = n;
        s.widthValue.val = ItemWidth(parentSize.x, gap, n);
        ApplyKeep(row);
        return &s;
    }

    // The gap is left out of this division, and a count within the limits keeps the row's own
    // width: 900 / 200 = 4.5 gives 4 items of 200. A zero width divides a positive parent to
    // infinity, which has to come out of TruncToInt above maxRow for the clamp below to set a
    // width.
    const int n = NumberUtils::TruncToInt(parentSize.x / s.widthValue.val);
    colNum = n;
    if (n < minRow) {
        colNum = minRow;
        s.widthValue.val = ItemWidth(parentSize.x, gap, minRow);
    }
    if (n > maxRow) {
        colNum = maxRow;
        s.widthValue.val = ItemWidth(parentSize.x, gap, maxRow);
    }
    // Applied after the clamp so that the height follows the new width: 240 with keepValue 0.5
    // gives 120.
    ApplyKeep(row);
    return &s;
}

// This runs a full query, so a SizeValue pointer obtained earlier shows this key's numbers
// afterwards.
double PrefabSizeCFG::GetWidthValue(std::string_view key) {
    const SizeValue* s = GetPrefabSizeValue(key);
    return s ? s->widthValue.val : 1;
}

double PrefabSizeCFG::GetHeightValue(std::string_view key) {
    const SizeValue* s = GetPrefabSizeValue(key);
    return s ? s->heightValue.val : 1;
}

double PrefabSizeCFG::GetWidthDValueirect(std::string_view key) {
    return DirectDouble(key, "widthValue");
}
double PrefabSizeCFG::GetHeightValueDirect(std::string_view key) {
    return DirectDouble(key, "heightValue");
}
double PrefabSizeCFG::GetKeepValueDirect(std::string_view key) {
    return DirectDouble(key, "keepValue");
}
// The defaults 2 and 4 repeat those in GetPrefabSizeValueMinMax; change them together.
int PrefabSizeCFG::GetMinRowDirect(std::string_view key) {
    return DirectInt(key, "minRow", 2);
}
int PrefabSizeCFG::GetMaxRowDirect(std::string_view key) {
    return DirectInt(key, "maxRow", 4);
}

}  // namespace tez
