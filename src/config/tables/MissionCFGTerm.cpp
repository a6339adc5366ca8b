/*
 * Builds term keys from a prefix and a number, keeps them in static caches, and uses them to find
 * which terms a mission's rules hold. The typed list getters pick a prefix and pass through
 * GetTypeTermList and GetTermListFromPreKey to GetTermKeyOneByOne, which asks KeyAt for one key
 * after another. The staged lists join that path with a prefix made from the stage number. Report
 * texts and guide targets take a separate path, from a term key through GetTermCFG to the fields
 * of its entry.
 */
#include "config/tables/MissionCFGTerm.h"

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/tables/MissionCFG.h"
#include "core/StringUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

// Covers the indexes 0 to 30, so the last key filled in advance ends in 30.
constexpr int kPrefilledKeys = 31;

// Indexing the dictionary makes an empty list for a prefix not seen before. The reference stays
// good when other prefixes are added, since an unordered_map does not move its values, but not
// after ResetForTests.
MissionCFGTerm::KeyList& PreKeyList(std::string_view PreKey) {
    return MissionCFGTerm::PreKeyTermListDict[std::string(PreKey)];
}

// Extends the list of PreKey one key at a time until it holds index; index must be >= 0.
const std::string& KeyAt(std::string_view PreKey, int index) {
    MissionCFGTerm::KeyList& list = PreKeyList(PreKey);
    // The list's size is also the next suffix, so position and number agree. With 31 keys and
    // index 40, the loop adds the suffixes 31 to 40 and leaves 41 keys.
    while (static_cast<int>(list.size()) <= index)
        list.push_back(std::string(PreKey) + std::to_string(list.size()));
    // An index of -1 skips the loop and turns into a huge size_t, so at() throws
    // std::out_of_range. The returned reference points into the vector, and a later call that
    // extends the same list may invalidate it.
    return list.at(static_cast<size_t>(index));
}

// Assigning a copy replaces whatever the caller's list held, and the caller still gets its own
// list as the result.
MissionCFGTerm::KeyList Fill(MissionCFGTerm::KeyList keys, MissionCFGTerm::KeyList* RtnList) {
    if (RtnList != nullptr) *RtnList = keys;
    return keys;
}

}  // namespace

const MissionCFGTerm::KeyList& MissionCFGTerm::ResortCachePreKeyList(std::string_view PreKey) {
    // Called for its effect on the cache; the returned key is not needed. A list that is already
    // longer keeps its extra keys.
    KeyAt(PreKey, kPrefilledKeys - 1);
    return PreKeyList(PreKey);
}

std::string MissionCFGTerm::GetFinishKey(int index) {
    return KeyAt(finish_pre, index);
}
std::string MissionCFGTerm::GetShowKey(int index) {
    return KeyAt(show_pre, index);
}
std::string MissionCFGTerm::GetCloseKey(int index) {
    return KeyAt(close_pre, index);
}

// A stage's position in the list is its number, so the stages before it are made as well: asking
// for 4 first creates 0 to 4. A negative stage makes at() throw.
std::string MissionCFGTerm::GetStpIndexPreKey(int stpIndex) {
    while (static_cast<int>(StpPreKeyList.size()) <= stpIndex)
        StpPreKeyList.push_back("stp_" + std::to_string(StpPreKeyList.size()) + "_finish_");
    return StpPreKeyList.at(static_cast<size_t>(stpIndex));
}

std::string MissionCFGTerm::GetStpTermKey(int stpIndex, int termIndex) {
    // The stage's inner map is made here if missing. The reference stays valid through the
    // GetStpIndexPreKey call below, which changes another cache.
    auto& keys = StpTermKeyDict[stpIndex];
    const auto found = keys.find(termIndex);
    if (found != keys.end()) return found->second;
    std::string key = GetStpIndexPreKey(stpIndex) + std::to_string(termIndex);
    keys.emplace(termIndex, key);
    return key;
}

MissionCFGTerm::KeyList MissionCFGTerm::GetTermKeyOneByOne(const JsonData& RuleObj, std::string_view PreKey,
                                                           KeyList* RtnList) {
    KeyList keys;
    // The loop has no upper bound and ends at the first key the object lacks. With finish_0,
    // finish_1 and finish_3 present it stops at finish_2 and never reaches finish_3. The missing
    // key it asked for stays in the cache.
    for (int i = 0;; ++i) {
        const std::string& key = KeyAt(PreKey, i);
        if (!JsonObjectUtils::IsObjContain(RuleObj, key)) break;
        // Copies the key, because the next KeyAt call may move the cached strings.
        keys.push_back(key);
    }
    return Fill(std::move(keys), RtnList);
}

MissionCFGTerm::KeyList MissionCFGTerm::GetTermListFromPreKey(std::string_view Area, std::string_view mid,
                                                              std::string_view PreKey, KeyList* RtnList) {
    const JsonData ruleObj = JsonObjectUtils::GetChild(MissionCFG::GetMissCFG(Area, mid), "ruleObj");
    // Leaves before Fill runs. A "ruleObj" that is an object without a matching key does reach
    // Fill, so there RtnList is emptied.
    if (ruleObj.IsNull() || !ruleObj.IsObject()) return {};
    return GetTermKeyOneByOne(ruleObj, PreKey, RtnList);
}

MissionCFGTerm::KeyList MissionCFGTerm::GetTypeTermList(std::string_view Area, std::string_view mid, int type,
                                                        KeyList* RtnList) {
    std::string_view prefix;
    switch (type) {
        case 0:
            prefix = start_pre;
            break;
        case 1:
            prefix = finish_pre;
            break;
        case 2:
            prefix = close_pre;
            break;
        case 3:
            prefix = show_pre;
            break;
        default:
            break;
    }
    return GetTermListFromPreKey(Area, mid, prefix, RtnList);
}

MissionCFGTerm::KeyList MissionCFGTerm::GetStartTermList(std::string_view area, std::string_view missId,
                                                         KeyList* RtnList) {
    return GetTypeTermList(area, missId, 0, RtnList);
}
MissionCFGTerm::KeyList MissionCFGTerm::GetFinishTermList(std::string_view area, std::string_view missId,
                                                          KeyList* RtnList) {
    return GetTypeTermList(area, missId, 1, RtnList);
}
MissionCFGTerm::KeyList MissionCFGTerm::GetCloseTermList(std::string_view area, std::string_view missId,
                                                         KeyList* RtnList) {
    return GetTypeTermList(area, missId, 2, RtnList);
}
MissionCFGTerm::KeyList MissionCFGTerm::GetShowTermList(std::string_view area, std::string_view missId,
                                                        KeyList* RtnList) {
    return GetTypeTermList(area, missId, 3, RtnList);
}

MissionCFGTerm::KeyList MissionCFGTerm::GetIndexStpTermList(std::string_view Area, std::string_view mid,
                                                            int stpIndex, KeyList* RtnList) {
    // The temporary prefix lives until the whole call has returned, so the view of it stays valid
    // during the scan.
    return GetTermListFromPreKey(Area, mid, GetStpIndexPreKey(stpIndex), RtnList);
}

JsonData MissionCFGTerm::GetTermCFG(std::string_view Key) {
    return CFGUtils::GetStpChild(ExcelCfgInfo::missTermMsgReport, Key);
}

std::string MissionCFGTerm::GetTermMsg(std::string_view Key) {
    return JsonObjectUtils::GetString(GetTermCFG(Key), "info", "");
}

std::optional<std::string> MissionCFGTerm::GetTermGotoID(std::string_view Key) {
    std::optional<std::string> idPar;
    // The parameter part is parsed as in the other overload and then dropped.
    return GetTermGotoID(Key, idPar);
}

std::optional<std::string> MissionCFGTerm::GetTermGotoID(std::string_view Key,
                                                         std::optional<std::string>& idPar) {
    const JsonData guide = JsonObjectUtils::GetChild(GetTermCFG(Key), "guideMiss");
    // Stays without a value when the entry has no "guideMiss", which the parser answers with
    // nullopt just as it does an empty text.
    std::optional<std::string> gotoId;
    if (!guide.IsNull()) gotoId = guide.ToText();
    return GetRealGotoIDAndRepPmStr(gotoId, idPar);
}

std::optional<std::string> MissionCFGTerm::GetRealGotoIDAndRepPmStr(
    const std::optional<std::string>& initGotoID, std::optional<std::string>& idPar) {
    // Cleared before the early return, so a value from an earlier call cannot pass for this term's
    // parameter.
    idPar.reset();
    if (!initGotoID || initGotoID->empty()) return std::nullopt;
    const auto parts = StringUtils::GetSplitArr(*initGotoID, ",", true);
    // Parts after the second are ignored: "a,b,c" gives the id "a" and the parameter "b".
    if (parts->size() > 1) idPar = (*parts)[1];
    return (*parts)[0];
}

// Empties all three key caches, which ends the life of references handed out by the list getters.
// Later calls build the keys again.
void MissionCFGTerm::ResetForTests() {
    PreKeyTermListDict.clear();
    StpPreKeyList.clear();
    StpTermKeyDict.clear();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"MissionCFGTerm.ResetForTests", [] { MissionCFGTerm::ResetForTests(); }};
}  // namespace

}  // namespace tez
