// RwdPm's lookups, texts and sorting, which read the tables and the role's stock.
#include <string>

#include "config/LanguageCFG.h"
#include "config/tables/MoneyFoodEtcCFG.h"
#include "config/tables/NumTextUtils.h"
#include "config/tables/PropCFG.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"
#include "roledata/RwdType.h"
#include "roledata/readers/RWealthExt.h"

namespace tez {

using TezJson::JsonData;

// Fixes style to 1, so reward texts show a general's full name.
std::string RwdPm::GetTypeIDName(int32_t type, std::string_view id, int colorType) {
    return RWealthExt::GetTypeIDName(type, id, 1, colorType);
}

int32_t RwdPm::GetTypeQuality(int32_t type, std::string_view id) {
    return RWealthExt::GetTypeIDQuality(type, id);
}

int64_t RwdPm::GetTypeIDNum(int32_t type, std::string_view id) {
    return RWealthExt::GetTypeIDNum(type, id);
}

std::optional<std::string> RwdPm::GetTypeIDIconURL(int32_t type, std::string_view id, int style) {
    return RWealthExt::GetTypeIDIconURL(type, id, style);
}

// The braces fill the tuple by position: icon, name, amount owned. The icon uses style 0 and the
// name stays uncoloured.
RwdPm::TypeIDInfoTuple RwdPm::GetTypeIDInfoTuple(int32_t type, std::string_view id) {
    return {GetTypeIDIconURL(type, id, 0), GetTypeIDName(type, id, 0), GetTypeIDNum(type, id)};
}

// Builds label and number by style. For 5 gold, style 1 gives the sign and "x5", style 2 puts the
// material's name in front of that, and other styles join sign and number without the "x". A
// numType other than 0 shortens the number through NumTextUtils.
std::string RwdPm::GetTypeIDNumString(int32_t type, std::string_view id, int64_t num0, int style,
                                      int numType) {
    const bool material = type == RwdType::RWD_TYPE_MATERIAL;
    // prop160 is labelled by a sign like a material, but it is still a prop, so style 2 adds no
    // name before it. Other labels are names with colorType 1.
    const std::string label = material || id == "prop160" ? LanguageCFG::GetSpecialSignTxt(std::string(id))
                                                          : GetTypeIDName(type, id, 1);
    const std::string number = numType != 0 ? NumTextUtils::GetResortedNum(num0) : std::to_string(num0);
    switch (style) {
        case 1:
            return label + "x" + number;
        case 2:
            return (material ? MoneyFoodEtcCFG::GetMaterialsName(id) : std::string()) + label + "x" + number;
        default:
            return label + number;
    }
}

std::string RwdPm::GetRwdStringFromDataArr(const JsonData& dataArr, int style) {
    if (dataArr.IsNull() || !dataArr.IsArray()) return std::string();
    std::string text;
    for (int i = 0; i < dataArr.Count(); ++i) {
        const JsonData entry = dataArr[i];
        // The space goes before every entry but the first, so the text never ends in one.
        if (i > 0) text += ' ';
        // 64-bit: a count past the 32-bit range is shown as it is, not cut.
        text +=
            GetTypeIDNumString(entry["type"].ToInt(), entry["id"].ToText(), entry["num"].ToLong(), style, 0);
    }
    return text;
}

std::string RwdPm::GetRwdString(std::string_view rwdId, int style) {
    // The list is a roll made for this text alone; it is cleared only after the text has been
    // built from it.
    JsonData rolled = RwdList::GetRealRwdList(rwdId);
    std::string text = GetRwdStringFromDataArr(rolled, style);
    rolled.Clear();
    return text;
}

// Sorts in place: arr is a handle to the caller's array, so the caller sees the new order and a
// "__pow" key in each entry even if it drops the return value. The second parameter has no effect.
JsonData RwdPm::GetSortedList(const JsonData& inArr, int) {
    JsonData arr = inArr;
    if (arr.IsNull() || !arr.IsArray()) return arr;
    const int count = arr.Count();
    for (int i = 0; i < count; ++i) {
        JsonData entry = arr[i];
        const int32_t type = entry["type"].ToInt();
        const std::string id = entry["id"].ToText();
        const float base = type == RwdType::RWD_TYPE_GENERAL_PIECE ? 90000.0f
                           : type == RwdType::RWD_TYPE_PROP        ? 80000.0f
                                                                   : 0.0f;
        const float mainType =
            type == RwdType::RWD_TYPE_PROP ? static_cast<float>(PropCFG::GetPropMainType(id)) : 0.0f;
        // Type decides first, then a prop's main type, then quality. A prop of main type 2 and
        // quality 0 weighs 80202, ahead of main type 1 and quality 4 at 80101.04. A main type of
        // 100 would add 10100 and pass a general's 90000. Floats near 80000 are about 0.008 apart,
        // so one quality step of 0.01 still shows.
        const float pow = base + 101.0f * mainType + static_cast<float>(GetTypeQuality(type, id)) * 0.01f;
        entry.SetDouble("__pow", pow);
    }
    // An exchange sort, largest weight first. Entries of equal weight may change places: with
    // weights 1, 1, 2 the first swap moves the first entry behind the second.
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // Both slots are read again on each pass because a swap may have changed slot i, and
            // both handles are taken before either slot is overwritten.
            JsonData a = arr[i];
            JsonData b = arr[j];
            if (a["__pow"].ToDouble() < b["__pow"].ToDouble()) {
                arr.SetJsonData(i, b);
                arr.SetJsonData(j, a);
            }
        }
    }
    return arr;
}

}  // namespace tez
