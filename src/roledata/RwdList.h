// Reward tables: a reward id names a tree of packages (independent chances and weighted picks)
// that is rolled into a new reward array, or previewed with the chance and count range of every
// possible entry. Each call returns a new array that the caller owns. Main thread only; rolls
// draw from MathUtils' shared random source.
//
// Reward definitions are configuration tables, and the configuration subsystem is built on top
// of role data: it installs its table reader (GameCFG::GetConfig) in `configTable` at start-up
// (RegisterConfig). Until then no reward id is known. The current map sits above as well (the
// world map's low part installs `curMapID`).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

namespace tez {

class RwdList {
  public:
    using JsonData = TezJson::JsonData;

    // A leaf of a package tree as GetNumInPackage finds it.
    struct ObjPackageDecode {
        int32_t type = 0;
        std::string id;
        int64_t numB = 0;
        // "numA", or "numB" when the leaf has no "numA".
        int64_t numA = 0;
        JsonData js;
    };

    // A configuration table by name, or null; default null (no table known).
    static inline ServiceHook<JsonData(const std::string& cfgName)> configTable{
        "RwdList.configTable", [](const std::string&) { return JsonData(nullptr); }};

    // The id of the map the player is on (RCurMapInfo::GetMapID); default "root0", the map of a
    // role outside the role data.
    static inline ServiceHook<std::string()> curMapID{"RwdList.curMapID",
                                                      [] { return std::string("root0"); }};

    // One roll of the reward id, entries of the same type and id summed; with _justShowComp the
    // preview instead. An unknown id logs "错误的RwdID " + id and gives a new empty array.
    static JsonData GetRealRwdList(std::string_view _rwdId, bool _justShowComp = false);
    // The possible entries with "probability" (percent), "num" and "maxNum"; entries of no
    // chance are left out.
    static JsonData GetProbabilityPropList(std::string_view _rwdId);

    // Rolls (or previews) every id of the list into one new array: rolls summed by type and id,
    // previews appended entry by entry.
    static JsonData GetIndexListRwdList(const std::vector<std::string>& idArr, bool _justShowComp);
    // The leaf of that type and id: the root when it is a leaf, else among the root's direct
    // children; none when there is no such leaf or the id is unknown (logged).
    static std::optional<ObjPackageDecode> GetNumInPackage(std::string_view _rwdId, int32_t type,
                                                           std::string_view id);

    // The definition in the current map's table "rwdCon_" + the current map id, else in
    // "rwdListCon"; null.
    static JsonData GetRwdCFG_auto(std::string_view _rwdID);
    // Walks one node of a package tree into PmArr (a new array when null) and returns it.
    static JsonData GetRwdListFromPackage(const JsonData& packObj, JsonData PmArr);
    // Sums later plain entries of equal type and id into the first one, in place.
    static JsonData GetMergeRwdList(const JsonData& rwdJson);
    // The entry one leaf gives, or null when its count falls below 1.
    static JsonData GetInsertObjJs(const JsonData& PackObj);
    // The chance of an independent node passes.
    static bool IsPackProbabilityLegal(const JsonData& PackObj);
    // "modePar", or 100 when absent.
    static double GetModePar(const JsonData& js);
    // Uniform in [NumLeft, NumRight) in single precision.
    static float GetRandomFloat(float NumLeft, float NumRight);

    // The preview walk of one node with chance _probability (percent) into _outPackage. A broken
    // node is logged and skipped; the rest of the walk goes on.
    static void CaseProbability(const JsonData& _package, double _probability, const JsonData& _outPackage);
    static void SetProbability(const JsonData& _outPackage, int32_t _type, const std::string& _id,
                               double _probability, int64_t numA, int64_t numB);
};

}  // namespace tez
