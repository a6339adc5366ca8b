// Item definitions of the table "propCon" by item id: props, materials, equipment, equipment
// bases and general pieces. Stateless; every read fetches the table through GameCFG, and an
// unknown item or absent member gives 0, "" or null. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class PropCFG {
  public:
    using JsonData = TezJson::JsonData;

    static inline const std::string CFG_NAME = "propCon";

    static JsonData GetPropTotalCFG();
    // The item's entry, or null.
    static JsonData GetPropCFG(std::string_view ID);
    // The member Key of the item, or DefVal when the item or the member is absent.
    static JsonData GetKeyFromCFG(std::string_view ID, std::string_view Key, const JsonData& DefVal);

    static std::string GetPropName(std::string_view ID);
    static std::string GetPropIntro(std::string_view ID);
    static std::string GetClientFun(std::string_view ID);
    static std::string GetPropIconID(std::string_view propId);
    static std::string GetPropDecId(std::string_view propId);
    static std::string GetSynGetBag(std::string_view propId);
    static std::string GetSynBag(std::string_view propId);
    static int GetPropMainType(std::string_view propId);
    static int GetPropExtType(std::string_view propId);
    static int GetPropEquType(std::string_view propId);
    static int GetPropQuality(std::string_view propId);
    static int GetPropDecNum(std::string_view propId);
    static int GetPropUseType(std::string_view ID);
    static int GetPropStackType(std::string_view ID);
    static int GetPow(std::string_view ID);
    static int GetSynBagRatio(std::string_view propId);
    static int GetSynBagLv(std::string_view propId);
    static int GetSynGet(std::string_view propId);
    static JsonData GetPropGenId(std::string_view propId);
    static JsonData GetPropPackId(std::string_view propId);
    static JsonData GetSynArr(std::string_view propId);
    static JsonData GetSynWeight(std::string_view propId);
    static JsonData GetSynPow(std::string_view propId);
    // mainType 1.
    static bool IsEquip(std::string_view id);
    // The quality shown: equipment of extType 4 and graded equipment bases show three more.
    static int GetPropQualityShow(std::string_view propID);
    static std::string GetPropIconUrl(std::string_view propId);
    static std::string GetEquipIconUrl(std::string_view equipId);
    static std::string GetPropIconAtlasUrl(std::string_view propId);
};

}  // namespace tez
