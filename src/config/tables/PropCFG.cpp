#include "config/tables/PropCFG.h"

#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/URLManager.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

std::string TextOf(std::string_view id, std::string_view key) {
    return PropCFG::GetKeyFromCFG(id, key, "").ToText();
}

int IntOf(std::string_view id, std::string_view key) {
    return PropCFG::GetKeyFromCFG(id, key, 0).ToInt();
}

JsonData NodeOf(std::string_view id, std::string_view key) {
    return PropCFG::GetKeyFromCFG(id, key, JsonData(nullptr));
}

}  // namespace

JsonData PropCFG::GetPropTotalCFG() {
    return GameCFG::GetConfig(CFG_NAME);
}

JsonData PropCFG::GetPropCFG(std::string_view ID) {
    return JsonObjectUtils::GetChild(GetPropTotalCFG(), ID);
}

JsonData PropCFG::GetKeyFromCFG(std::string_view ID, std::string_view Key, const JsonData& DefVal) {
    const JsonData value = JsonObjectUtils::GetChild(GetPropCFG(ID), Key);
    return value.IsNull() ? DefVal : value;
}

std::string PropCFG::GetPropName(std::string_view ID) {
    return TextOf(ID, "name");
}
std::string PropCFG::GetPropIntro(std::string_view ID) {
    return TextOf(ID, "intro");
}
std::string PropCFG::GetClientFun(std::string_view ID) {
    return TextOf(ID, "clientFun");
}
std::string PropCFG::GetPropIconID(std::string_view propId) {
    return TextOf(propId, "iconId");
}
std::string PropCFG::GetPropDecId(std::string_view propId) {
    return TextOf(propId, "decId");
}
std::string PropCFG::GetSynGetBag(std::string_view propId) {
    return TextOf(propId, "synGetBag");
}
std::string PropCFG::GetSynBag(std::string_view propId) {
    return TextOf(propId, "synBag");
}
int PropCFG::GetPropMainType(std::string_view propId) {
    return IntOf(propId, "mainType");
}
int PropCFG::GetPropExtType(std::string_view propId) {
    return IntOf(propId, "extType");
}
int PropCFG::GetPropEquType(std::string_view propId) {
    return IntOf(propId, "equType");
}
int PropCFG::GetPropQuality(std::string_view propId) {
    return IntOf(propId, "quality");
}
int PropCFG::GetPropDecNum(std::string_view propId) {
    return IntOf(propId, "decNum");
}
int PropCFG::GetPropUseType(std::string_view ID) {
    return IntOf(ID, "useType");
}
int PropCFG::GetPropStackType(std::string_view ID) {
    return IntOf(ID, "stackType");
}
int PropCFG::GetPow(std::string_view ID) {
    return IntOf(ID, "pow");
}
int PropCFG::GetSynBagRatio(std::string_view propId) {
    return IntOf(propId, "synBagRatio");
}
int PropCFG::GetSynBagLv(std::string_view propId) {
    return IntOf(propId, "synBagLv");
}
int PropCFG::GetSynGet(std::string_view propId) {
    return IntOf(propId, "synGet");
}
JsonData PropCFG::GetPropGenId(std::string_view propId) {
    return NodeOf(propId, "genId");
}
JsonData PropCFG::GetPropPackId(std::string_view propId) {
    return NodeOf(propId, "packId");
}
JsonData PropCFG::GetSynArr(std::string_view propId) {
    return NodeOf(propId, "synArr");
}
JsonData PropCFG::GetSynWeight(std::string_view propId) {
    return NodeOf(propId, "synWeight");
}
JsonData PropCFG::GetSynPow(std::string_view propId) {
    return NodeOf(propId, "synPow");
}

bool PropCFG::IsEquip(std::string_view id) {
    return GetPropMainType(id) == 1;
}

int PropCFG::GetPropQualityShow(std::string_view propID) {
    const int q = GetPropQuality(propID);
    const int extType = GetPropExtType(propID);
    switch (GetPropMainType(propID)) {
        case 4:
            if (GetPropDecId(propID).empty()) return 0;
            return extType >= 30 && extType <= 39 ? q + 3 : q;
        case 1:
            return extType == 4 ? q + 3 : q;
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

std::string PropCFG::GetPropIconAtlasUrl(std::string_view propId) {
    return URLManager::GetPropIconURL(GetPropIconID(propId), 1);
}

}  // namespace tez
