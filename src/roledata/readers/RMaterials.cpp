/*
 * Turns stock counts and their caps into display text. Counts come from the materials node and
 * caps from RPlayerGain, and both text functions end in Styled, which picks the form.
 */
#include "roledata/readers/RMaterials.h"

#include <variant>

#include "config/LanguageCFG.h"
#include "config/tables/NumTextUtils.h"
#include "roledata/MaterialsDtCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RPlayerGain.h"

namespace tez {
namespace {

constexpr std::string_view kRedifAll = "redifAll";

// The cap itself counts as full: 500 of 500 is coloured. A cap of 0 never colours.
std::string StyleOne(int64_t count, int64_t cap) {
    std::string text = NumTextUtils::GetResortedNumStyle(count, 1);
    return cap != 0 && count >= cap ? LanguageCFG::AddIndexColor(text, 0) : text;
}

// Style 1 colours against cap, style 11 against styleOneCap while printing shownCap.
std::string Styled(int64_t count, int64_t cap, int style, int64_t shownCap, int64_t styleOneCap) {
    switch (style) {
        case 0:
            return NumTextUtils::GetResortedNum(count);
        case 1:
            return StyleOne(count, cap);
        case 11:
            return StyleOne(count, styleOneCap) + "/" + std::to_string(shownCap);
        default:
            return std::to_string(count);
    }
}

}  // namespace

int32_t RMaterials::GetMaterial(std::string_view ID) {
    const auto& materials = RoleDataClass::Instance().materials;
    if (!materials) return 0;
    // A property of any other type than int32 reads 0.
    const DataValue v = materials->Get_Item(ID);
    const int32_t* num = std::get_if<int32_t>(&v);
    return num ? *num : 0;
}

int32_t RMaterials::GetMatTopLmt(std::string_view ID) {
    return RPlayerGain::GetMaterialsTopNum(ID);
}

// Type -1 is the bare "redif"; type 2 reads "redif2".
int64_t RMaterials::GetRedif(int type) {
    if (type == -1) return GetMaterial("redif");
    if (type < 0 || type > 3) return 0;
    return GetMaterial("redif" + std::to_string(type));
}

int64_t RMaterials::GetRedifAll() {
    int64_t sum = 0;
    for (int type = -1; type <= 3; ++type) sum += GetRedif(type);
    return sum;
}

// "redifAll" is no stored property, so its count and cap are summed over the types.
std::string RMaterials::GetIDNumStr(std::string_view ID, int style) {
    const bool all = ID == kRedifAll;
    const int64_t count = all ? GetRedifAll() : GetMaterial(ID);
    const int64_t cap = all ? RPlayerGain::GetRedifTopAll() : RPlayerGain::GetMaterialsTopNum(ID);
    return Styled(count, cap, style, style == 11 ? GetMatTopLmt(ID) : 0, cap);
}

std::string RMaterials::GetNumStrStyle(int64_t curNum, int64_t topNum, int style) {
    // The "count/cap" form leaves its count uncoloured.
    return Styled(curNum, topNum, style, topNum, 0);
}

}  // namespace tez
