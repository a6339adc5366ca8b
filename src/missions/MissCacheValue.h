// The per-city summary of the running missions that the world map's bubbles and city tips read:
// every running legal mission of the city, those that may show now, and those with a general to
// show on a card. The regroup (AreaMissions::RefreshMissGroups) fills it from the role data and
// the mission tables; the mission timer that runs the regroup comes with the missions' timer.
// Lists only grow: entries beyond `len` are stale. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tez {

// The events raised by the summaries; the object of the two city events is the city key.
struct MissCacheEvent {
    static constexpr std::string_view MISS_VALUE_REFRESHED = "MISS_VALUE_REFRESHED";
    static constexpr std::string_view MISS_VALUE_REFRESHED_TEXT = "MISS_VALUE_REFRESHED_Text";
    static constexpr std::string_view MISS_VALUE_REFRESHED_SHOW = "MISS_VALUE_REFRESHED_Show";
};

class MissCacheMissListValue {
  public:
    int len = 0;
    std::vector<std::string> Areas;
    std::vector<std::string> MIDs;
    std::vector<std::string> Cities;
    // Rank of the mission's group, in the order group names were first seen (gpPows).
    std::vector<int> gpDicIndex;
    // "groupIndex" of the mission, 0 when absent.
    std::vector<int> gpIndex;
    // "tipColor" of the mission, or 0 when its bubble image does not exist.
    std::vector<int> tipColor;
    std::vector<std::string> preAreas;
    std::vector<std::string> preMIDs;
    std::vector<std::string> preCities;
    int preLen = 0;

    // Group name -> rank, shared by every list and emptied by any Clear, so that one regroup
    // numbers the groups of all cities alike.
    static inline std::unordered_map<std::string, int> gpPows;

    void AddMID(const std::string& Area, const std::string& mid, const std::string& City);
    void PreAddMID(const std::string& Area, const std::string& mid, const std::string& City);
    // True when the prepared list differs from the one in use (membership of ids and cities);
    // the list in use is rebuilt from the prepared one either way.
    bool SetFromPre();
    void ClearPre() { preLen = 0; }
    void Clear();
    // Ascending by group rank, then by index in the group.
    void Sort();
    void exchangeIndex(int i, int j);
};

class MissCacheValue {
  public:
    std::string city;
    std::shared_ptr<MissCacheMissListValue> missInfo;
    std::shared_ptr<MissCacheMissListValue> showInfo;
    std::shared_ptr<MissCacheMissListValue> textInfo;

    void Init();
    void Clear();
    // Rebuilds the show and text lists from missInfo and raises the city events on a change.
    void RFOtherList();

    // Below 100 "Image/UI/Public/Common[icon_tishi{0}]"; from 100 on "basic" / "cityBubble" /
    // colour / "itemPath", empty when missing.
    static std::string GetTopColorAtlas(int color);
    // Asked of the asset catalogue once per path for the whole run (a sprite below 100, else a
    // template).
    static bool CaseBubbleResExist(const std::string& atlasPath, int colorType);
    static inline std::unordered_map<std::string, bool> cacheSpExistDict;
};

}  // namespace tez
