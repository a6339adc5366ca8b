// The filter of the experience-inheritance window's source list: tick groups camp, type
// ("leixing", the role type), post state ("zhuangtai"), stage ("jieduan") and sex, stored as 0/1
// as FilterTicks reads them. A group with nothing ticked restricts nothing. The inheritance window
// makes a fresh one when it starts and edits it through "GenExpFilterMod"; every setter writes the
// whole filter as JSON text under the account key "genExpFilterData", which nothing reads back.
// Main thread only.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class GenDicCls;

class GenExpFilter {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr int campMax = 4;
    static constexpr int leixingMax = 2;
    static constexpr int zhuangtaiMax = 5;
    static constexpr int jieduanMax = 6;
    static constexpr int sexMax = 2;
    static constexpr const char* kSaveKey = "genExpFilterData";

    // Initial state of the camp group; nothing sets it.
    std::optional<std::vector<int>> alwaysCamps;
    // Made empty on first use.
    JsonData genFilterData{nullptr};

    JsonData GetCampList() const;
    JsonData GetLeixingList() const;
    JsonData GetZhuangtaiList() const;
    JsonData GetJieduanList() const;
    JsonData GetSexList() const;

    // passes(n): absent or 1.
    bool ContainCamp(int camp) const;
    bool ContainLeixing(int leixingIndex) const;
    bool ContainZhuangtai(int zhuangtaiIndex) const;
    bool ContainJieduan(int jieduanIndex) const;
    bool ContainSex(int sexIndex) const;
    // ticked(n): present and 1.
    bool ContainCampCheck(int camp) const;
    bool ContainLeixingCheck(int leixingIndex) const;
    bool ContainZhuangtaiCheck(int zhuangtaiIndex) const;
    bool ContainJieduanCheck(int jieduanIndex) const;
    bool ContainSexCheck(int sexIndex) const;
    // untouched: no value of the group's range holds 1 (camp against alwaysCamps).
    bool ContainCamp() const;
    bool ContainLeixing() const;
    bool ContainZhuangtai() const;
    bool ContainJieduan() const;
    bool ContainSex() const;
    // The general passes the group: untouched, or passes(n).
    bool CheckCamp(int camp) const;
    bool CheckLeixing(int leixingIndex) const;
    bool CheckZhuangtai(int zhuangtaiIndex) const;
    bool CheckJieduan(int jieduanIndex) const;
    bool CheckSex(int sexIndex) const;
    // Write the value and save.
    void SetCamp(int camp, int value);
    void SetLeixing(int leixingIndex, int value);
    void SetZhuangtai(int zhuangtaiIndex, int value);
    void SetJieduan(int jieduanIndex, int value);
    void SetSex(int sexIndex, int value);

    // The key baseKey + i of the group is at its initial state against initArr.
    static bool CheckInit(const JsonData& dataJson, std::string_view baseKey,
                          const std::optional<std::vector<int>>& initArr, int i);
    JsonData GetFilterData();
    void Save();
    // An empty filter without alwaysCamps, not saved.
    void ClearFilterValues();
    // Some group is not untouched.
    bool HasFilter() const;
    // True when the general is filtered out: camp, type, sex, post state, stage in that order.
    bool CaseFiltered(const GenDicCls& genCls) const;
    bool CaseMatchFilter(const GenDicCls& genCls) const { return !CaseFiltered(genCls); }

    // The general's post state: 0 team member, 1 vice (position below 4), 2 wife, 3 building
    // officer, 4 no post; none for a work record of another type or a vice position that is no
    // number (logged once), which pass the state group.
    static std::optional<int> GetZhuangtai(std::string_view genId);
    // 0 before the first breakthrough, else awake_times + 1.
    static int GetJieduan(const GenDicCls& genCls);

  private:
    bool Untouched(const char* group, int count, const std::optional<std::vector<int>>& initArr) const;
    void Set(const char* group, int n, int value);
};

}  // namespace tez
