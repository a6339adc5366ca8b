// Reward and cost arrays: JSON arrays of entries {"type", "id", "num"} with 64-bit counts.
// Every builder returns the array it was given, or a new one when given none; the mixers
// return new arrays that the caller owns. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class RwdPm {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData GetEmptyObjs();
    // A new entry with its keys in the order "type", "num", "id".
    static JsonData GetTypeIDObj(int32_t Type, std::string_view ID, int64_t Num);

    static JsonData GetPropObj(std::string_view ID, int64_t Num);
    static JsonData GetGenPieceObj(std::string_view ID, int64_t Num);
    // Empties the array; none does nothing.
    static void DisposePm(JsonData Objs);
    // Null for no text, text that does not parse, or anything but a non-empty array. An array
    // of texts is a list of reward ids: their rolls summed (the parsed list is emptied).
    static JsonData GetRwdDataArrFromJsonStr(std::string_view jsonStr);

    // Adds Num to the last entry of the same type and id (and to its "maxNum" when it has one),
    // else appends a new entry; a count of 0 changes nothing. A null PmArr becomes a new array.
    static JsonData AddObjToPmList(JsonData PmArr, int32_t Type, std::string_view ID, int64_t Num);
    // The same with the type, id and count read from PmObj.
    static JsonData AddObjToPmList(JsonData PmArr, const JsonData& PmObj);

    static JsonData AddMaterial(std::string_view ID, int64_t Num, JsonData PmArr = JsonData(nullptr));
    static JsonData AddProp(std::string_view ID, int64_t Num, JsonData PmArr = JsonData(nullptr));
    static JsonData AddGenPiece(std::string_view ID, int64_t Num, JsonData PmArr = JsonData(nullptr));

    // A deep copy of Objs0 with every entry of Objs1 added (merged by type and id, or appended
    // as copies with mergeDirectly). With autoDispose both inputs are emptied afterwards.
    static JsonData GetMixedObjs(const JsonData& Objs0, const JsonData& Objs1, bool autoDispose = true,
                                 bool mergeDirectly = false);
    // A deep copy of Objs with every "num" scaled (GetMultiNum); with autoDispose Objs is emptied.
    static JsonData GetMultiObjs(const JsonData& Objs, double Scale, bool autoDispose = true,
                                 int toIntSytle = 0);
    // toIntSytle 1: the count in single precision times Scale, rounded down to 32 bits; any other
    // style: rounded up to 64 bits.
    static double GetMultiNum(double baseNum, double Scale, int toIntSytle);
};

}  // namespace tez
