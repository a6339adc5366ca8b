/*
 * Turns a reward id into a list of rewards, either by rolling it or by working out the chance of
 * each possible item. Both paths look up the definition and walk its package tree, whose nodes are
 * leaves (one item) or packs of further nodes. A roll draws random numbers on the way down and
 * then merges equal items, while the chance path multiplies percentages and draws nothing.
 * JsonData copies share their content, so the walkers fill the caller's array through the handle
 * passed to them.
 */
#include "roledata/RwdList.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/NumberUtils.h"
#include "core/StringUtils.h"
#include "core/json/JsonReads.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;
using TezJson::JsonType;

namespace {

constexpr std::string_view kMode = "mode";
constexpr std::string_view kPackType = "packType";
constexpr std::string_view kPackage = "package";
constexpr std::string_view kType = "type";
constexpr std::string_view kId = "id";
constexpr std::string_view kNum = "num";
constexpr std::string_view kMaxNum = "maxNum";
constexpr std::string_view kProbability = "probability";
constexpr std::string_view kRwdListCon = "rwdListCon";

// A key that is present but holds null counts as missing, so callers can read the value right
// after this check.
bool Has(const JsonData& js, std::string_view key) {
    return !js.IsNull() && js.IsObject() && js.ContainsKey(key) && !js[key].IsNull();
}

// A node without a mode is independent: it is decided by its own percentage, not against its
// siblings.
bool Independent(const JsonData& node) {
    return JsonReads::ToIntIfPresent(node, kMode, 0) == 0;
}

bool IsLeaf(const JsonData& node) {
    return JsonReads::ToIntIfPresent(node, kPackType, 0) == 1;
}

// Cuts the fraction, so 33.7 weighs 33 and 0.9 weighs nothing.
int32_t Weight(const JsonData& node) {
    return NumberUtils::TruncToInt(RwdList::GetModePar(node));
}

JsonData EntryIn(const JsonData& table, std::string_view id) {
    if (table.IsNull() || !table.IsObject() || !table.ContainsKey(id)) return JsonData(nullptr);
    return table[id];
}

// An unknown id is logged here and comes back as null; the callers then return an empty result.
JsonData Definition(std::string_view rwdId) {
    JsonData def = RwdList::GetRwdCFG_auto(rwdId);
    if (def.IsNull()) Logger::Error("错误的RwdID {0}", rwdId);
    return def;
}

}  // namespace

JsonData RwdList::GetRealRwdList(std::string_view _rwdId, bool _justShowComp) {
    if (_justShowComp) return GetProbabilityPropList(_rwdId);
    const JsonData def = Definition(_rwdId);
    JsonData out(JsonType::Array);
    if (def.IsNull()) return out;
    // The return value can be dropped because the walk adds to the array that out refers to.
    if (Has(def, kPackage)) GetRwdListFromPackage(def[kPackage], out);
    return GetMergeRwdList(out);
}

// Starts the walk at 100 percent, so the chances in the result are percentages.
JsonData RwdList::GetProbabilityPropList(std::string_view _rwdId) {
    const JsonData def = Definition(_rwdId);
    JsonData out(JsonType::Array);
    if (def.IsNull()) return out;
    if (Has(def, kPackage)) CaseProbability(def[kPackage], 100, out);
    // Runs from the back so that RemoveAt does not shift entries still to be visited. The negated
    // test also drops a chance that is not a number.
    for (int i = out.Count() - 1; i >= 0; --i) {
        if (!(JsonReads::ToNumber(out[i][kProbability]) > 0)) out.RemoveAt(i);
    }
    return out;
}

// In display mode the entries are appended as they are, so an item offered by two ids is listed
// twice, each with its own chance.
JsonData RwdList::GetIndexListRwdList(const std::vector<std::string>& idArr, bool _justShowComp) {
    JsonData out(JsonType::Array);
    for (const std::string& id : idArr) {
        JsonData part = GetRealRwdList(id, _justShowComp);
        for (int i = 0; i < part.Count(); ++i) {
            if (_justShowComp) {
                out.AddJsonData(part[i]);
            } else {
                RwdPm::AddObjToPmList(out, part[i]);
            }
        }
        part.Clear();
    }
    return out;
}

// Looks at the root node and its direct children only; a matching leaf deeper down is not found. A
// missing numA takes the value of numB, and a missing numB counts as 0.
std::optional<RwdList::ObjPackageDecode> RwdList::GetNumInPackage(std::string_view _rwdId, int32_t type,
                                                                  std::string_view id) {
    const JsonData def = Definition(_rwdId);
    if (!Has(def, kPackage)) return std::nullopt;
    const JsonData root = def[kPackage];
    const auto match = [&](const JsonData& node) -> std::optional<ObjPackageDecode> {
        if (!IsLeaf(node) || JsonReads::ToIntIfPresent(node, kType, 0) != type ||
            JsonReads::TextForm(node, kId) != id) {
            return std::nullopt;
        }
        ObjPackageDecode leaf{type, std::string(id), 0, 0, node};
        leaf.numB = Has(node, "numB") ? node["numB"].ToLong() : 0;
        leaf.numA = Has(node, "numA") ? node["numA"].ToLong() : leaf.numB;
        return leaf;
    };
    if (auto leaf = match(root)) return leaf;
    if (!Has(root, kPackage) || !root[kPackage].IsArray()) return std::nullopt;
    const JsonData children = root[kPackage];
    for (int i = 0; i < children.Count(); ++i) {
        if (auto leaf = match(children[i])) return leaf;
    }
    return std::nullopt;
}

// The current map's own table comes first, so an entry there hides one with the same id in the
// shared table.
JsonData RwdList::GetRwdCFG_auto(std::string_view _rwdID) {
    JsonData entry = EntryIn(configTable("rwdCon_" + curMapID()), _rwdID);
    if (!entry.IsNull()) return entry;
    return EntryIn(configTable(std::string(kRwdListCon)), _rwdID);
}

JsonData RwdList::GetRwdListFromPackage(const JsonData& packObj, JsonData PmArr) {
    if (PmArr.IsNull()) PmArr = JsonData(JsonType::Array);
    // Only independent nodes roll their percentage here. A weighted node reaches this point after
    // being picked, and its modePar has already served as its weight.
    if (Independent(packObj) && !IsPackProbabilityLegal(packObj)) return PmArr;
    if (IsLeaf(packObj)) {
        JsonData entry = GetInsertObjJs(packObj);
        if (!entry.IsNull()) PmArr.AddJsonData(entry);
        return PmArr;
    }
    if (!Has(packObj, kPackage)) return PmArr;
    // Independent children are walked at once; one of the weighted ones is picked afterwards.
    std::vector<JsonData> weighted;
    const JsonData children = packObj[kPackage];
    for (const JsonData& child : children.Elements()) {
        if (Independent(child)) {
            GetRwdListFromPackage(child, PmArr);
        } else {
            weighted.push_back(child);
        }
    }
    if (weighted.empty()) return PmArr;
    // Weights 20, 30 and 50 give starts 0, 20 and 50 with a total of 100. A draw of 35 is below 50
    // but not below 20, so the second child is picked.
    std::vector<int64_t> starts;
    int64_t total = 0;
    for (const JsonData& child : weighted) {
        starts.push_back(total);
        total += Weight(child);
    }
    const float r = GetRandomFloat(0, static_cast<float>(total));
    std::size_t picked = 0;
    // Stops at 1 because index 0 is the default and the index is unsigned. The empty check above
    // is needed as well, since size() - 1 would wrap round on an empty list.
    for (std::size_t k = weighted.size() - 1; k >= 1; --k) {
        if (r >= static_cast<float>(starts[k])) {
            picked = k;
            break;
        }
    }
    return GetRwdListFromPackage(weighted[picked], PmArr);
}

// Merges into the first entry of each type and id: counts 2 and 3 become one entry of 5. The array
// passed in is changed too, as arr shares its content.
JsonData RwdList::GetMergeRwdList(const JsonData& rwdJson) {
    JsonData arr = rwdJson;
    for (int i = 0; i < arr.Count(); ++i) {
        JsonData first = arr[i];
        if (first.Count() != 3) continue;
        const int32_t type = first[kType].ToInt();
        const std::string id = JsonReads::TextForm(first[kId]);
        // Going backwards keeps the remaining indexes valid when an entry is removed.
        for (int j = arr.Count() - 1; j > i; --j) {
            const JsonData later = arr[j];
            if (later[kType].ToInt() != type || JsonReads::TextForm(later[kId]) != id) continue;
            // Counts are 64-bit: a 32-bit sum would cut or wrap large rewards.
            first.SetInt64(kNum, first[kNum].ToLong() + later[kNum].ToLong());
            arr.RemoveAt(j);
        }
    }
    return arr;
}

// Draws the amount between numA and numB in either order, then multiplies by partNum before
// cutting the fraction: a draw of 3.27 with partNum 10 gives 32, not 30. A result below 1 returns
// null, and the caller adds nothing.
JsonData RwdList::GetInsertObjJs(const JsonData& PackObj) {
    const float numA = static_cast<float>(JsonReads::ToNumberIfPresent(PackObj, "numA", 1));
    const float numB = static_cast<float>(JsonReads::ToNumberIfPresent(PackObj, "numB", numA));
    const float partNum = static_cast<float>(JsonReads::ToNumberIfPresent(PackObj, "partNum", 1));
    const float x = GetRandomFloat(std::min(numA, numB), std::max(numA, numB));
    const int64_t num = NumberUtils::TruncToLong(partNum * x);
    if (num < 1) return JsonData(nullptr);
    JsonData entry(JsonType::Object);
    entry.SetInt(kType, PackObj[kType].ToInt());
    entry.SetJsonData(kId, PackObj[kId]);
    entry.SetInt64(kNum, num);
    return entry;
}

// A modePar of 0 fails without using up a random draw. One of 100, also the default, passes,
// because the draw stays below 100.
bool RwdList::IsPackProbabilityLegal(const JsonData& PackObj) {
    const double modePar = GetModePar(PackObj);
    if (modePar == 0) return false;
    return modePar > GetRandomFloat(0, 100);
}

// The same field serves as a percentage on independent nodes and as a relative weight on weighted
// ones.
double RwdList::GetModePar(const JsonData& js) {
    return JsonReads::ToNumberIfPresent(js, "modePar", 100);
}

float RwdList::GetRandomFloat(float NumLeft, float NumRight) {
    // The shared draw can be exactly 1.0; the range stays open at its upper end.
    float u = MathUtils::GetRandomFloat();
    if (u >= 1.0f) u = std::nextafter(1.0f, 0.0f);
    return NumLeft + (NumRight - NumLeft) * u;
}

// The try block sits inside the recursion, so a broken child is logged at its own level and its
// siblings are still worked out.
void RwdList::CaseProbability(const JsonData& _package, double _probability, const JsonData& _outPackage) {
    try {
        double p = _probability;
        // Percentages multiply on the way down: 50 inside 50 leaves 25.
        if (Independent(_package)) p = p * GetModePar(_package) / 100;
        if (!IsLeaf(_package)) {
            if (!Has(_package, kPackage)) return;
            const JsonData children = _package[kPackage];
            int64_t W = 0;
            for (const JsonData& child : children.Elements()) {
                if (JsonReads::ToIntIfPresent(child, kMode, 0) == 1) W += Weight(child);
            }
            for (const JsonData& child : children.Elements()) {
                const bool weighted = JsonReads::ToIntIfPresent(child, kMode, 0) == 1;
                // With p at 100 and weights 1 and 3, the children get 25 and 75. The test on W
                // avoids a division by zero.
                const double childP = weighted && W != 0 ? p * Weight(child) / static_cast<double>(W) : p;
                CaseProbability(child, childP, _outPackage);
            }
            return;
        }
        if (!(p > 0)) return;
        const int64_t partNum = Has(_package, "partNum") ? _package["partNum"].ToLong() : 1;
        const int64_t numA = Has(_package, "numA") ? _package["numA"].ToLong() : 1;
        const int64_t numB = _package["numB"].ToLong();
        SetProbability(_outPackage, _package[kType].ToInt(), JsonReads::TextForm(_package[kId]), p,
                       partNum * numA, partNum * numB);
    } catch (const std::exception&) {
        Logger::Error("解析包裹出错！！！ CaseProbability ");
        Logger::Error("_package = {0}", StringUtils::Encode(std::any(_package)));
        Logger::Error("_probability = {0}", StringUtils::Encode(std::any(_probability)));
        Logger::Error("_outPackage = {0}", StringUtils::Encode(std::any(_outPackage)));
    }
}

// An item met again is added to its entry: chances 60 and 30 give 90, and amounts 2 to 5 and 1 to
// 3 give 3 to 8. A sum of 101 or more is set to 100.
void RwdList::SetProbability(const JsonData& _outPackage, int32_t _type, const std::string& _id,
                             double _probability, int64_t numA, int64_t numB) {
    // Shares the caller's array, which is how entries added through a const reference reach it.
    JsonData out = _outPackage;
    const int64_t lo = std::min(numA, numB);
    const int64_t hi = std::max(numA, numB);
    bool found = false;
    for (JsonData entry : out.Elements()) {
        if (entry[kType].ToInt() != _type || JsonReads::TextForm(entry[kId]) != _id) continue;
        found = true;
        double p = JsonReads::ToNumber(entry[kProbability]) + _probability;
        if (NumberUtils::TruncToLong(p) > 100) p = 100;
        entry.SetDouble(kProbability, p);
        entry.SetInt64(kNum, entry[kNum].ToLong() + lo);
        entry.SetInt64(kMaxNum, entry[kMaxNum].ToLong() + hi);
    }
    if (found) return;
    JsonData entry(JsonType::Object);
    entry.SetInt(kType, _type);
    entry.SetString(kId, _id);
    entry.SetDouble(kProbability, _probability);
    entry.SetInt64(kNum, lo);
    entry.SetInt64(kMaxNum, hi);
    out.AddJsonData(entry);
}

}  // namespace tez
