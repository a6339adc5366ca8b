/*
 * Looks up one item's entry by id and turns its members into text, numbers or raw nodes. A read
 * starts at the whole table, picks the item's entry with GetPropCFG, then takes one member with a
 * fallback. Text and number readers convert straight from the entry, while the node readers go
 * through GetKeyFromCFG with a null fallback. The equipment test, the shown quality and the icon
 * paths are built from those readers and hold no data of their own.
 */
#include "config/tables/PropCFG.h"

#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "roledata/URLManager.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

JsonData PropCFG::GetPropTotalCFG() {
    return GameCFG::GetConfig(CFG_NAME);
}

JsonData PropCFG::GetPropCFG(std::string_view ID) {
    return JsonObjectUtils::GetChild(GetPropTotalCFG(), ID);
}

// An unknown ID needs no check of its own: its null entry yields a null child, which becomes
// DefVal. A member stored as an explicit null is replaced in the same way.
JsonData PropCFG::GetKeyFromCFG(std::string_view ID, std::string_view Key, const JsonData& DefVal) {
    const JsonData value = JsonObjectUtils::GetChild(GetPropCFG(ID), Key);
    return value.IsNull() ? DefVal : value;
}

std::string PropCFG::GetPropName(std::string_view ID) {
    return JsonReads::ToTextIfKey(GetPropCFG(ID), "name", "");
}
std::string PropCFG::GetPropIntro(std::string_view ID) {
    return JsonReads::ToTextIfKey(GetPropCFG(ID), "intro", "");
}
std::string PropCFG::GetClientFun(std::string_view ID) {
    return JsonReads::ToTextIfKey(GetPropCFG(ID), "clientFun", "");
}
std::string PropCFG::GetPropIconID(std::string_view propId) {
    return JsonReads::ToTextIfKey(GetPropCFG(propId), "iconId", "");
}
std::string PropCFG::GetPropDecId(std::string_view propId) {
    return JsonReads::ToTextIfKey(GetPropCFG(propId), "decId", "");
}
std::string PropCFG::GetSynGetBag(std::string_view propId) {
    return JsonReads::ToTextIfKey(GetPropCFG(propId), "synGetBag", "");
}
std::string PropCFG::GetSynBag(std::string_view propId) {
    return JsonReads::ToTextIfKey(GetPropCFG(propId), "synBag", "");
}
// The fallback 0 cannot be told apart from a stored 0; use GetPropCFG to learn whether the item
// exists.
int PropCFG::GetPropMainType(std::string_view propId) {
    return JsonReads::ToIntIfPresent(GetPropCFG(propId), "mainType", 0);
}
int PropCFG::GetPropExtType(std::string_view propId) {
    return JsonReads::ToIntIfPresent(GetPropCFG(propId), "extType", 0);
}
int PropCFG::GetPropEquType(std::string_view propId) {
    return JsonReads::ToIntIfPresent(GetPropCFG(propId), "equType", 0);
}
int PropCFG::GetPropQuality(std::string_view propId) {
    return JsonReads::ToIntIfPresent(GetPropCFG(propId), "quality", 0);
}
int PropCFG::GetPropDecNum(std::string_view propId) {
    return JsonReads::ToIntIfPresent(GetPropCFG(propId), "decNum", 0);
}
int PropCFG::GetPropUseType(std::string_view ID) {
    return JsonReads::ToIntIfPresent(GetPropCFG(ID), "useType", 0);
}
int PropCFG::GetPropStackType(std::string_view ID) {
    return JsonReads::ToIntIfPresent(GetPropCFG(ID), "stackType", 0);
}
int PropCFG::GetPow(std::string_view ID) {
    return JsonReads::ToIntIfPresent(GetPropCFG(ID), "pow", 0);
}
int PropCFG::GetSynBagRatio(std::string_view propId) {
    return JsonReads::ToIntIfPresent(GetPropCFG(propId), "synBagRatio", 0);
}
int PropCFG::GetSynBagLv(std::string_view propId) {
    return JsonReads::ToIntIfPresent(GetPropCFG(propId), "synBagLv", 0);
}
int PropCFG::GetSynGet(std::string_view propId) {
    return JsonReads::ToIntIfPresent(GetPropCFG(propId), "synGet", 0);
}
// The result is null both for an unknown item and for an item without the member, so callers must
// test IsNull before reading into it.
JsonData PropCFG::GetPropGenId(std::string_view propId) {
    return GetKeyFromCFG(propId, "genId", JsonData(nullptr));
}
JsonData PropCFG::GetPropPackId(std::string_view propId) {
    return GetKeyFromCFG(propId, "packId", JsonData(nullptr));
}
JsonData PropCFG::GetSynArr(std::string_view propId) {
    return GetKeyFromCFG(propId, "synArr", JsonData(nullptr));
}
JsonData PropCFG::GetSynWeight(std::string_view propId) {
    return GetKeyFromCFG(propId, "synWeight", JsonData(nullptr));
}
JsonData PropCFG::GetSynPow(std::string_view propId) {
    return GetKeyFromCFG(propId, "synPow", JsonData(nullptr));
}

// An unknown id has main type 0 and so counts as no equipment.
bool PropCFG::IsEquip(std::string_view id) {
    return GetPropMainType(id) == 1;
}

// With quality 4, mainType 1 and extType 4 the result is 7; with any other extType it stays 4.
int PropCFG::GetPropQualityShow(std::string_view propID) {
    const int q = GetPropQuality(propID);
    const int extType = GetPropExtType(propID);
    switch (GetPropMainType(propID)) {
        case 4:
            // This test comes before the grading, so an entry of mainType 4 without a decId shows
            // 0 whatever its quality.
            if (GetPropDecId(propID).empty()) return 0;
            // Both ends of the range belong to it: quality 2 shows 5 at extType 30 or 39, but 2 at
            // 29 or 40.
            return extType >= 30 && extType <= 39 ? q + 3 : q;
        case 1:
            return extType == 4 ? q + 3 : q;
        // An unknown item ends here too, with main type 0 and quality 0.
        default:
            return q;
    }
}

std::string PropCFG::GetPropIconUrl(std::string_view propId) {
    return URLManager::GetPropIconURL(GetPropIconID(propId), 0);
}

std::string PropCFG::GetEquipIconUrl(std::string_view equipId) {
    return URLManager::GetPropIconURL(GetPropIconID(equipId), 0);
}

// The last argument picks the form of the path: 1 gives the atlas form with the icon id in
// brackets, 0 a path to a single png.
std::string PropCFG::GetPropIconAtlasUrl(std::string_view propId) {
    return URLManager::GetPropIconURL(GetPropIconID(propId), 1);
}

}  // namespace tez
