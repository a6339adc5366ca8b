// Reward and cost arrays: JSON arrays of entries {"type", "id", "num"} with 64-bit counts.
// Every builder returns the array it was given, or a new one when given none; the mixers
// return new arrays that the caller owns. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

    // ---- lookups, texts and sorting: they read the tables and the role's stock, so they are
    // defined with the readers (roledata/readers/RwdPmTexts.cpp) and only callers linking those
    // may use them.
    static std::string GetTypeIDName(int32_t type, std::string_view id, int colorType);
    static int32_t GetTypeQuality(int32_t type, std::string_view id);
    static int64_t GetTypeIDNum(int32_t type, std::string_view id);
    // None for an unsupported type.
    static std::optional<std::string> GetTypeIDIconURL(int32_t type, std::string_view id, int style);
    // The icon (style 0), the uncoloured name and the amount the role owns.
    struct TypeIDInfoTuple {
        std::optional<std::string> iconUrl;
        std::string name;
        int64_t num = 0;
    };
    static TypeIDInfoTuple GetTypeIDInfoTuple(int32_t type, std::string_view id);
    // The label (a material's inline sign, else the coloured name) and the count: style 1
    // "{label}x{count}", style 2 with a material's plain name in front, others "{label}{count}";
    // numType not 0 abbreviates the count.
    static std::string GetTypeIDNumString(int32_t type, std::string_view id, int64_t num0, int style,
                                          int numType);
    // The entries' texts joined by blanks; "" for none.
    static std::string GetRwdStringFromDataArr(const JsonData& dataArr, int style);
    static std::string GetRwdString(std::string_view rwdId, int style);
    // In place, by "__pow" (kept in the entries) from the largest: generals, then props by main
    // type and quality, then the rest by quality. sortStyle has no effect.
    static JsonData GetSortedList(const JsonData& inArr, int sortStyle = 0);
};

}  // namespace tez
