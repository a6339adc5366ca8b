// The talent search and visits, as the role-data system initialises, starts and disposes it, and
// as the world map's side buttons ask it: may the player search now, the cooldowns of the search
// and of the next visit, and the visit list. The data-service steps are recorded
// (LeastDataService); the questions read tables, missions and windows above this library, so the
// inner city's library answers them (RegisterCity). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "roledata/LeastDataService.h"

namespace tez {

class RAtvMiCai : public LeastDataService<RAtvMiCai> {
  public:
    static constexpr std::string_view NAME = "RAtvMiCai";
    // Role-data keys: the last search's time (dic value) and today's searches (day counter).
    static constexpr std::string_view mc_search_ts = "mc_search_ts_v0";
    static constexpr std::string_view mc_search_times = "mc_search_times";

    // Within the search hours, below the daily limit and without cooldown; with msgIfNot the
    // refusal's notice. The general is not examined; goldSearch is refused while the guaranteed
    // search's cost is not built.
    static bool CanSearch(const std::string& genId, bool goldSearch, bool msgIfNot) {
        return canSearch(genId, goldSearch, msgIfNot);
    }
    // Seconds of search cooldown left (0 or below when over).
    static int64_t GetSearchCD() { return getSearchCD(); }
    // Seconds until the next visit shows; 0 while one shows or none waits.
    static int64_t GetVisitShowingCD() { return getVisitShowingCD(); }
    // Opens the visit list "GenAffairMiCaiListMod".
    static bool TryOpenMiCaiList() { return tryOpenMiCaiList(); }

    // Defaults while the inner city's library is not registered: no search, no cooldowns, no list.
    static inline ServiceHook<bool(const std::string&, bool, bool)> canSearch{
        "RAtvMiCai.canSearch", [](const std::string&, bool, bool) { return false; }};
    static inline ServiceHook<int64_t()> getSearchCD{"RAtvMiCai.getSearchCD", [] { return int64_t{0}; }};
    static inline ServiceHook<int64_t()> getVisitShowingCD{"RAtvMiCai.getVisitShowingCD",
                                                           [] { return int64_t{0}; }};
    static inline ServiceHook<bool()> tryOpenMiCaiList{"RAtvMiCai.tryOpenMiCaiList", [] { return false; }};

  private:
    friend class DataExtendSingleton<RAtvMiCai>;
    RAtvMiCai() = default;
};

}  // namespace tez
