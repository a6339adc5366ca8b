// The per-city summary of the running missions that the world map's bubbles and city tips read
// (MissCacheValue, pooled) with its ordered mission lists (MissCacheMissListValue), rebuilt by
// AreaMissions::RefreshMissGroups. Lists only grow: entries beyond `len` are stale and never
// read. The group ranks (gpPows) are shared by every list and emptied by any list's Clear, so
// during one regroup all cities rank their groups in one common order. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class MissDicCls;
class Mission;

class MissCacheEvent {
  public:
    static constexpr std::string_view MISS_VALUE_REFRESHED = "MISS_VALUE_REFRESHED";
    // With the city key: the city's general cards changed.
    static constexpr std::string_view MISS_VALUE_REFRESHED_TEXT = "MISS_VALUE_REFRESHED_Text";
    // With the city key: the city's show list changed.
    static constexpr std::string_view MISS_VALUE_REFRESHED_SHOW = "MISS_VALUE_REFRESHED_Show";
};

class MissCacheMissListValue {
  public:
    // One entry; nothing builds it.
    struct MissValue {
        std::string Area;
        std::string MID;
        std::string city;
        int gpDicIndex = 0;
        int gpIndex = 0;
    };

    int len = 0;
    std::vector<std::string> Areas;
    std::vector<std::string> MIDs;
    std::vector<std::string> Cities;
    std::vector<int> gpDicIndex;
    std::vector<int> gpIndex;
    std::vector<int> tipColor;
    std::vector<std::string> preAreas;
    std::vector<std::string> preMIDs;
    std::vector<std::string> preCities;
    int preLen = 0;

    // group name -> rank in order of first sight; a mission without a group ranks under "".
    static inline ProgramState<std::unordered_map<std::string, int>> gpPows{"MissCacheMissListValue.gpPows"};

    // Appends to the list in use, with its tip colour, group rank and index in the group.
    void AddMID(std::string_view Area, std::string_view mid, std::string_view City);
    // The same with the mission's entry (MissionCFG::GetMissCFG(Area, mid)) already looked up.
    void AddMID(std::string_view Area, std::string_view mid, std::string_view City,
                const TezJson::JsonData& cfg);
    void PreAddMID(std::string_view Area, std::string_view mid, std::string_view City);
    // PreAddMID of entry i of a list regrouped in this same pass: its colour and ranks come along
    // (the group ranks are not cleared in between), so SetFromPre needs no table look-up.
    void PreAddFrom(const MissCacheMissListValue& from, int i);
    // True when the prepared list differs from the one in use (by membership of ids and
    // cities); the list in use is rebuilt from the prepared one in every case.
    bool SetFromPre();
    void ClearPre() { preLen = 0; }
    void Clear();
    // Ascending by group rank, then by index in the group (an exchange sort).
    void Sort();
    void exchangeIndex(int i, int j);

    // What the regroup read for the entry just added, in the pass of the tables numbered
    // passEpoch, so the show list need not look it up again: the record GetMissObj gives, the
    // view, and the entry GetMissCFG(Area, mid) gives when the record names its own id (else
    // none).
    struct Handed {
        uint64_t epoch = 0;
        std::shared_ptr<MissDicCls> record;
        Mission* view = nullptr;
        TezJson::JsonData cfg{nullptr};
    };
    void HandRead(uint64_t passEpoch, std::shared_ptr<MissDicCls> record, Mission* view,
                  const TezJson::JsonData& cfg);
    // Those of entry i when they were read in the open pass (passEpoch not 0), else null.
    const Handed* HandedRead(int i, uint64_t passEpoch) const;
    // Lets the records go (a summary back to the pool).
    void ForgetHanded() { handed.clear(); }

  private:
    std::vector<Handed> handed;
    struct Facts {
        bool known = false;
        int tipColor = 0;
        int gpDicIndex = 0;
        int gpIndex = 0;
    };
    std::vector<Facts> preFacts;
    void GrowToLen();  // room for entry len
    void Append(const std::string& Area, const std::string& mid, const std::string& City, const Facts& facts);
};

class MissCacheValue {
  public:
    std::string city;
    MissCacheMissListValue* missInfo = nullptr;
    MissCacheMissListValue* showInfo = nullptr;
    MissCacheMissListValue* textInfo = nullptr;

    MissCacheValue() = default;
    ~MissCacheValue();
    MissCacheValue(const MissCacheValue&) = delete;
    MissCacheValue& operator=(const MissCacheValue&) = delete;

    // The pool: free summaries at the front of objCache, the most recently returned one taken
    // first. The pool owns every summary it ever made.
    static inline ProgramState<std::vector<MissCacheValue*>> objCache{"MissCacheValue.objCache"};
    static inline ProgramState<int> objCacheLen{"MissCacheValue.objCacheLen", 0};
    static inline ProgramState<MissCacheValue*> rtnObj{"MissCacheValue.rtnObj", nullptr};
    // image path -> whether the asset exists; asked once per path for the whole run.
    static inline ProgramState<std::unordered_map<std::string, bool>> cacheSpExistDict{
        "MissCacheValue.cacheSpExistDict"};

    static MissCacheValue* GetObj();
    static void DisObj(MissCacheValue* returnDt);
    void Init();
    void Clear();
    // The show and text lists rebuilt from missInfo; raises the Text and Show events of the
    // city when they changed.
    void RFOtherList();

    // The bubble image of a tip colour: a sprite of the common atlas below 100, else the basic
    // table's "cityBubble" / colour / "itemPath" (empty when absent).
    static std::string GetTopColorAtlas(int color);
    static bool CaseBubbleResExist(const std::string& atlasPath, int colorType);

    // Frees every summary the pool made, once their holders gave them back (the missions' reset
    // after each test).
    static void FreePoolForTests();

  private:
    // Owns every summary made, for the whole run and past its end: the statics that still hold
    // summaries at exit may give them back as they go, in no set order.
    static std::vector<std::unique_ptr<MissCacheValue>>& Made();
};

}  // namespace tez
