// The player's own resource points (role-data root "resPoints", keyed by point key): counts and
// count texts, the hourly output by type, the garrison commands and the top bar's red point. A
// data service of the role-data system, without hooks of its own. Main thread only.
//
// The output reads the resource-point configuration through the two hooks below, which the world
// map installs; the count texts and the garrison operations need the texts, the team checks and
// the windows, so they are defined by the world map (tez_worldmap, ResPointsActions.cpp); only it
// and the libraries above it call them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "roledata/DataExtendSingleton.h"
#include "roledata/ResPointDicCls.h"
#include "worldmap/base/ResPointOutput.h"

namespace tez {

class RResPoints : public DataExtendSingleton<RResPoints> {
  public:
    using CacheOutputValue = ResPointOutputValue<RResPoints>;
    static constexpr std::string_view kOutputStateName = "RResPoints.CacheOutputValue";

    static constexpr std::string_view NAME = "RResPoints";
    // Reused by the two garrison commands (each is serialised when sent).
    static inline ProgramState<TezJson::JsonData> ttJs{"RResPoints.ttJs", nullptr};

    bool CaseMyResPoint(std::string_view key) const;
    bool CaseMyResPoint(std::string_view city, std::string_view id, int lv, int index) const;
    // The player's node for the key, or null.
    std::shared_ptr<ResPointDicCls> GetResPointDicCls(std::string_view key) const;
    // The entries of root "resPoints".
    int GetResPointNum() const;
    // Every configured type in configuration order, zeros included, each with the summed output
    // of the player's points of that type; the one shared value.
    const CacheOutputValue& GetOutputPerHour() const;
    // 0 for a type the points do not yield.
    int32_t GetIDOutputPerHour(std::string_view id) const;
    // At least two points and more than 3 of the material "book".
    bool CaseTopBarRpRedPoint() const;

    // ---- defined by the world map
    // Styles 0, 1, 11 and 12; any other the plain count.
    std::string GetResPointNumStr(int style) const;
    // A team garrisons the point.
    bool CaseTting(const std::string& city, const std::string& id, int lv, int index) const;
    // The point is the player's and the team may take up the garrison there.
    bool CanTt(int ftIndex, const std::string& city, const std::string& id, int lv, int index,
               bool msgIfNot) const;
    // With force "c2s_resPoint_tT" for the selected team at once; else the check and the
    // confirmation with the cost and duration, whose answer sends (forced).
    void TryTt(const std::string& city, const std::string& id, int lv, int index, bool force);
    // Nothing without a garrisoning team; without askMsg "c2s_resPoint_tT_cancel" at once, with
    // it a confirmation whose answer sends.
    void TryTtCancel(const std::string& city, const std::string& id, int lv, int index, bool askMsg);

    // ---- the resource-point configuration, installed by the world map
    // "resPIDs", the configured types in order. Default: none (nothing yields).
    static inline ServiceHook<std::vector<std::string>()> cfgRpIDs{"RResPoints.cfgRpIDs",
                                                                   [] { return std::vector<std::string>(); }};
    // "resPOutput_" + type at the level (clamped). Default 0.
    static inline ServiceHook<int(const std::string& id, int lv)> cfgRpOutputNum{
        "RResPoints.cfgRpOutputNum", [](const std::string&, int) { return 0; }};

  private:
    friend class DataExtendSingleton<RResPoints>;
    // The service made again at its next use, the old one stopped and disposed.
    static void ResetForTests();
    static inline StateReset resetForTests{"RResPoints.ResetForTests", [] { ResetForTests(); }};
    RResPoints() = default;
};

// Rebuilds an output value (len, outpuList) from the player's points; both services' queries.
void FillResPointOutput(int& len, std::vector<PerOutputValue>& outpuList);

}  // namespace tez
