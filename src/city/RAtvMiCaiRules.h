// The inner city's answers to the talent search and visit questions of RAtvMiCai: the search
// check with its notices, the two cooldowns and the visit list. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tez {

class RAtvMiCaiRules {
  public:
    static constexpr std::string_view kVisitArea = "AREA_P_Pve";
    static constexpr std::string_view kMiCaiListMod = "GenAffairMiCaiListMod";

    static bool CanSearch(const std::string& genId, bool goldSearch, bool msgIfNot);
    static int64_t GetSearchCD();
    static int64_t GetVisitShowingCD();
    static bool TryOpenMiCaiList();
    // The visit missions "mc_visit0", "mc_visit1", ... while the mission table has them.
    static int MaxVisitNum();
};

}  // namespace tez
