/*
 * Turns one paragraph of a story's configuration into a flat record and lends such records out
 * from a free list. GetJustValue and GetPlayerValue both go through Read, which checks the
 * paragraph with CaseStoryParLegal and then has Reset fill the target. The target is the shared
 * instance, a record the caller passed in, or one taken by GetObject. A record from GetObject goes
 * back through DisposeObj, which clears it for the next user.
 */
#include "story/base/StoryParValue.h"

#include <charconv>

#include "config/tables/StoryCFG.h"
#include "core/Logger.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

ProgramState<StoryParValue> StoryParValue::instance{"StoryParValue.instance"};

namespace {

bool IsNumber(const JsonData& js) {
    const JsonType t = js.GetJsonType();
    return t == JsonType::Int || t == JsonType::Long || t == JsonType::Double;
}

// A number as it is, a decimal text parsed; anything else gives def.
int IntOf(const JsonData& js, int def) {
    if (js.IsNull()) return def;
    if (IsNumber(js)) return js.ToInt();
    if (js.IsString()) {
        const std::string_view s = js.GetString().View();
        int v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole text has to be a number that fits an int: "12" gives 12, while "12a", " 12"
        // and an empty text give def.
        if (ec == std::errc() && end == s.data() + s.size()) return v;
    }
    return def;
}

// Assigned in place so a warm record keeps its buffers; a number takes its text form.
void AssignText(std::string& to, const JsonData& js) {
    // Null, like any value that is neither text nor number, leaves the target as it was.
    if (js.IsNull()) return;
    if (js.IsString()) {
        to.assign(js.GetString().View());
    } else if (IsNumber(js)) {
        to = js.ToString();
    }
}

void FillInts(std::vector<int>& to, const JsonData& arr) {
    if (arr.IsNull() || !arr.IsArray()) return;
    // An unreadable element becomes -1 instead of being dropped, so the others keep their
    // positions: [3, "4", "x"] gives 3, 4, -1.
    for (const JsonData& e : arr.Elements()) to.push_back(IntOf(e, -1));
}

std::string Where(std::string_view area, std::string_view storyId) {
    return "area = " + std::string(area) + " storyId = " + std::string(storyId);
}

}  // namespace

const std::string& StoryParValue::GetParKey(int index) {
    auto it = Cache_ParKeyDict.find(index);
    // References to the elements of an unordered_map survive rehashing, so a key returned earlier
    // stays valid while new ones are added.
    if (it == Cache_ParKeyDict.end()) it = Cache_ParKeyDict.emplace(index, "s" + std::to_string(index)).first;
    return it->second;
}

int StoryParValue::GetParIndex(std::string_view key) {
    // The first character is skipped without being checked: "s12" gives 12, while "s" and "s1x"
    // give -1.
    if (key.size() < 2) return -1;
    int v = 0;
    const char* first = key.data() + 1;
    const char* last = key.data() + key.size();
    const auto [end, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && end == last ? v : -1;
}

JsonData StoryParValue::StoryOf(std::string_view area, std::string_view storyId, const JsonData& storyCfg) {
    return storyCfg.IsNull() ? StoryCFG::GetStoryCFG(area, storyId) : storyCfg;
}

bool StoryParValue::CaseStoryParLegal(std::string_view area, std::string_view storyId, int parIndex,
                                      const JsonData& storyCfg, bool msgIfIllegal) {
    const JsonData story = StoryOf(area, storyId, storyCfg);
    if (story.IsNull() || !story.IsObject()) {
        if (msgIfIllegal) Logger::Error("非法的剧情配置 " + Where(area, storyId));
        return false;
    }
    const std::string& key = GetParKey(parIndex);
    // A paragraph that is not an object cannot be read either.
    if (!story.ContainsKey(key) || !story[key].IsObject()) {
        if (msgIfIllegal)
            Logger::Error("非法的ParKey " + Where(area, storyId) + " parIndex = " + std::to_string(parIndex));
        return false;
    }
    return true;
}

void StoryParValue::Reset(std::string_view area_, std::string_view storyId_, int parIndex_,
                          const JsonData& storyCfg) {
    // The fields below are appended to or written only when their key is present, so a reused
    // record would otherwise keep values of its previous paragraph. Dispose leaves area, storyId
    // and parIndex alone; they are assigned here.
    Dispose();
    area.assign(area_);
    storyId.assign(storyId_);
    parIndex = parIndex_;
    const JsonData story = StoryOf(area_, storyId_, storyCfg);
    const std::string& key = GetParKey(parIndex_);
    if (story.IsNull() || !story.IsObject() || !story.ContainsKey(key)) return;
    // Stored before the terms are read, because termList views text that parCFG keeps alive.
    parCFG = story[key];
    if (!parCFG.IsObject()) return;
    type = parCFG.ContainsKey("type") ? IntOf(parCFG["type"], -1) : -1;
    // A missing or unreadable type is only logged, and the remaining fields are still filled.
    if (type == -1)
        Logger::Error("story paragraph without a type: " + Where(area_, storyId_) +
                      " parIndex = " + std::to_string(parIndex_));
    if (parCFG.ContainsKey("termList")) {
        const JsonData list = parCFG["termList"];
        if (list.IsArray()) {
            for (const JsonData& e : list.Elements()) {
                // A term that is no text matches no term key.
                termList.push_back(e.IsString() ? e.GetString().View() : std::string_view());
            }
        }
    }
    // A first term that is no text gives a set but empty view, which differs from the unset value
    // of an empty list.
    if (!termList.empty()) termKey0 = termList.front();
    if (parCFG.ContainsKey("winGotoIndex")) FillInts(winGotoIndexList, parCFG["winGotoIndex"]);
    if (parCFG.ContainsKey("lostGotoIndex")) FillInts(lostGotoIndexList, parCFG["lostGotoIndex"]);
    if (parCFG.ContainsKey("sIcon")) AssignText(sIcon, parCFG["sIcon"]);
    if (parCFG.ContainsKey("sName")) AssignText(sName, parCFG["sName"]);
    if (parCFG.ContainsKey("PosName")) AssignText(PosName, parCFG["PosName"]);
    if (parCFG.ContainsKey("Msg")) AssignText(Msg, parCFG["Msg"]);
    if (parCFG.ContainsKey("dubbingID")) {
        // Created before the text is read, so a present key with a null value gives an empty id,
        // while an absent key leaves it unset.
        dubbingID.emplace();
        AssignText(*dubbingID, parCFG["dubbingID"]);
    }
    if (parCFG.ContainsKey("hR")) hR = IntOf(parCFG["hR"], 0);
    if (parCFG.ContainsKey("hF")) hF = IntOf(parCFG["hF"], 0);
    if (parCFG.ContainsKey("normalPar")) {
        const JsonData np = parCFG["normalPar"];
        if (np.IsObject()) normalPar = np;
    }
}

// Clearing the strings and vectors keeps their capacity for the next paragraph. The views in
// termList and termKey0 go before parCFG, whose text they point into.
void StoryParValue::Dispose() {
    termList.clear();
    termKey0.reset();
    winGotoIndexList.clear();
    lostGotoIndexList.clear();
    type = -1;
    sName.clear();
    sIcon.clear();
    Msg.clear();
    PosName.clear();
    parCFG = JsonData(nullptr);
    normalPar = JsonData(nullptr);
    dubbingID.reset();
    hR = 0;
    hF = 0;
}

StoryParValue* StoryParValue::Read(const char* caller, std::string_view area, std::string_view storyId,
                                   int parIndex, const JsonData& storyCfg, StoryParValue* into) {
    // -1 is what GetNextWinIndex and GetNextFailIndex return for an empty list, so it ends quietly
    // in null, without the error lines of an illegal paragraph.
    if (parIndex == -1) return nullptr;
    // Looked up once here and handed to both the check and Reset, so a story that was found is not
    // fetched again.
    const JsonData story = StoryOf(area, storyId, storyCfg);
    if (!CaseStoryParLegal(area, storyId, parIndex, story, true)) {
        Logger::Error(std::string(caller) + "  非法的ParKey " + Where(area, storyId) +
                      " parIndex = " + std::to_string(parIndex));
        return nullptr;
    }
    // A pool record is taken only after the check has passed, so a refused paragraph leaves none
    // checked out.
    if (into == nullptr) into = GetObject();
    into->Reset(area, storyId, parIndex, story);
    return into;
}

StoryParValue* StoryParValue::GetJustValue(std::string_view area, std::string_view storyId, int parIndex,
                                           const JsonData& storyCfg) {
    return Read("GetJustValue", area, storyId, parIndex, storyCfg, &instance);
}

StoryParValue* StoryParValue::GetPlayerValue(std::string_view area, std::string_view storyId, int parIndex,
                                             const JsonData& storyCfg, StoryParValue* rtnParValue) {
    return Read("GetPlayerValue", area, storyId, parIndex, storyCfg, rtnParValue);
}

StoryParValue* StoryParValue::GetObject() {
    StoryParValue* record = nullptr;
    if (objCacheLen > 0) {
        --objCacheLen;
        // The free slots work as a stack: with objCacheLen at 3, the length drops to 2 and slot 2
        // is handed out. The slot keeps its stale pointer until DisposeObj overwrites it.
        record = objCache[static_cast<size_t>(objCacheLen)];
    } else {
        // made_ owns the record; objCache, rtnObj and the callers hold plain pointers.
        made_.push_back(std::make_unique<StoryParValue>());
        record = made_.back().get();
    }
    record->inPool_ = false;
    record->Dispose();
    rtnObj = record;
    return record;
}

void StoryParValue::DisposeObj(StoryParValue* record) {
    if (record == nullptr) return;
    // The look-ahead record is no pool record.
    if (record->inPool_ || record == &instance) {
        Logger::Error("StoryParValue.DisposeObj: a record already in the pool is not taken back twice");
        return;
    }
    // Cleared on return, so an idle record does not hold on to a configuration object.
    record->Dispose();
    record->inPool_ = true;
    // A slot left behind by GetObject is reused before the vector grows. With three slots and
    // objCacheLen at 2 the record goes into slot 2; with objCacheLen at 3 it is appended.
    if (objCacheLen < static_cast<int>(objCache.size())) {
        objCache[static_cast<size_t>(objCacheLen)] = record;
    } else {
        objCache.push_back(record);
    }
    ++objCacheLen;
}

}  // namespace tez
