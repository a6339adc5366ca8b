// One paragraph of one story as the story player holds it while the paragraph runs, filled from
// the story configuration (an object of paragraphs under the keys "s0", "s1", ...). Records are
// pooled and the key strings cached for the whole run, so a warm read allocates nothing.
// A record points into the configuration (parCFG, normalPar, termList) and never changes it: a
// caller that needs to change a paragraph clones it first. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class StoryParValue {
  public:
    using JsonData = TezJson::JsonData;

    int type = -1;
    // Views into parCFG, valid while the record holds it.
    std::vector<std::string_view> termList;
    std::vector<int> winGotoIndexList;
    std::vector<int> lostGotoIndexList;
    std::string sIcon;
    std::string sName;
    std::string PosName;
    std::string Msg;
    std::optional<std::string> dubbingID;
    int hR = 0;
    int hF = 0;
    // The paragraph object and its "normalPar", shared with the configuration.
    JsonData parCFG;
    std::string area;
    std::string storyId;
    int parIndex = -1;
    JsonData normalPar;
    // The first term, none for an empty list.
    std::optional<std::string_view> termKey0;

    // The shared record of look-ahead reads.
    static ProgramState<StoryParValue> instance;
    // The record the pool handed out last.
    static inline ProgramState<StoryParValue*> rtnObj{"StoryParValue.rtnObj", nullptr};
    // Free records sit in the first objCacheLen slots.
    static inline ProgramState<std::vector<StoryParValue*>> objCache{"StoryParValue.objCache"};
    static inline ProgramState<int> objCacheLen{"StoryParValue.objCacheLen", 0};
    static inline ProgramState<std::unordered_map<int, std::string>> Cache_ParKeyDict{
        "StoryParValue.Cache_ParKeyDict"};

    // "s" + index, the same string object for every call with the index.
    static const std::string& GetParKey(int index);
    // The number after the key's first character; -1 when there is none.
    static int GetParIndex(std::string_view key);
    // The story (storyCfg, else the configured one) exists and holds the paragraph object.
    static bool CaseStoryParLegal(std::string_view area, std::string_view storyId, int parIndex,
                                  const JsonData& storyCfg, bool msgIfIllegal);

    void Reset(std::string_view area, std::string_view storyId, int parIndex, const JsonData& storyCfg);
    void Dispose();

    // Into the shared instance, valid until the next call; null for -1 and illegal paragraphs.
    static StoryParValue* GetJustValue(std::string_view area, std::string_view storyId, int parIndex,
                                       const JsonData& storyCfg = JsonData(nullptr));
    // Into rtnParValue, else into a pooled record that the caller gives back with DisposeObj.
    static StoryParValue* GetPlayerValue(std::string_view area, std::string_view storyId, int parIndex,
                                         const JsonData& storyCfg = JsonData(nullptr),
                                         StoryParValue* rtnParValue = nullptr);
    static StoryParValue* GetObject();
    // A record already in the pool is refused with an error line.
    static void DisposeObj(StoryParValue* record);

    // The first element of the win or fail list, -1 when empty.
    int GetNextWinIndex() const { return winGotoIndexList.empty() ? -1 : winGotoIndexList.front(); }
    int GetNextFailIndex() const { return lostGotoIndexList.empty() ? -1 : lostGotoIndexList.front(); }

    bool InPool() const { return inPool_; }

  private:
    static JsonData StoryOf(std::string_view area, std::string_view storyId, const JsonData& storyCfg);
    static StoryParValue* Read(const char* caller, std::string_view area, std::string_view storyId,
                               int parIndex, const JsonData& storyCfg, StoryParValue* into);

    bool inPool_ = false;
    // Every record the pool made, kept for the whole run: a record still held when the pool goes
    // back to empty stays valid, and its holder gives it to the new pool.
    static inline std::vector<std::unique_ptr<StoryParValue>> made_;  // kept: records may still be held
};

}  // namespace tez
