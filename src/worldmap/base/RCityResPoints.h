// The resource points of a city as the game server reports them: their records held in a cache
// by point key, the counts and checks over it, and the attack and release commands. A data
// service of the role-data system (started at login, stopped at logout, which empties the
// cache). Main thread only; pushes arrive from the per-frame update of the game link.
//
// The point key is "rp_{map}_{city}_{type}_lv{level}_i{index}". A city point record is the
// server's JSON object ("role_id", "t", "city", "id", "lv"), with "K" = its key written when it
// is cached. The attack, release and count-text operations need the world map's windows, the
// team checks and the texts, so they are defined by the world map (tez_worldmap,
// ResPointsActions.cpp); only it and the libraries above it call them.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "roledata/DataExtendSingleton.h"
#include "worldmap/base/ResPointOutput.h"

namespace tez {

class RCityResPoints : public DataExtendSingleton<RCityResPoints> {
  public:
    using JsonData = TezJson::JsonData;
    using CacheOutputValue = ResPointOutputValue<RCityResPoints>;
    static constexpr std::string_view kOutputStateName = "RCityResPoints.CacheOutputValue";

    static constexpr std::string_view NAME = "RCityResPoints";
    static constexpr std::string_view EVT_GetCityRpObjs = "EVT_GetCityRpObjs";
    static constexpr std::string_view EVT_GetCity_Ref_K_Obj = "EVT_GetCity_Ref_K_Obj";
    static constexpr std::string_view S2C_GET_INFO = "s2c_resPoint_get_info";
    static constexpr std::string_view S2C_RF_INFO = "s2c_resPoint_rf_info";

    // Point key to city point record; an entry being removed holds no record while its event runs.
    static inline ProgramState<std::unordered_map<std::string, JsonData>> cacheCityRpDict{
        "RCityResPoints.cacheCityRpDict"};
    // Reused by the info, attack and release commands (each is serialised when sent).
    JsonData atkJs{nullptr};

    // Sends "c2s_resPoint_get_info" {"city"}.
    void GetInfo(const std::string& city);
    // The push handlers.
    void s2c_resPoint_get_info(const std::string& evt, const std::any& data);
    void s2c_resPoint_rf_info(const std::string& evt, const std::any& data);
    // Stores every record of the object under its key, writing "K"; a cached record is replaced.
    void RfCacheCityRps(const JsonData& rps);
    // Empties every cached record and the cache.
    void ClearRpDict();

    // The cached record, or null.
    JsonData GetRpObj(std::string_view key) const;
    bool CaseRpHasOwner(std::string_view key) const;
    // The cached record's owner is the player.
    bool CaseRpMy(std::string_view key) const;
    // The record's "t" (when the occupation completes, server seconds); 0 without a record.
    int64_t CaseRpOccupyEndT(std::string_view key) const;
    bool CaseRpOccupyComplete(std::string_view key) const;
    // Owned cached records of the city, type and level ("" and -1: any); myNum those of the
    // player. Free records never count.
    void CalcRpNumCityIDLv(int& Num, int& myNum, std::string_view city, std::string_view id, int lv) const;
    // Points per type at that level of the city (current map); 0 for a level it does not offer.
    int GetRpMaxNumCityIDLv(std::string_view city, std::string_view id, int lv) const;
    // The city offers resource points ("resPointLv" present and not empty).
    static bool CaseCityResListExist(const std::string& city);

    // An empty map id is the current map's.
    static std::string GetRpK(std::string_view City, std::string_view ID, int LV, int I,
                              std::string_view MapID = {});
    // "role_id", 0 for no record.
    static int64_t GetOwnerID(const JsonData& record);
    // "res2" for an owned point, else "res1".
    static std::string GetFightType(const JsonData& record);

    // ---- defined by the world map
    // The per-city limit, the total cap and the team's fight check.
    bool CanAtk(const std::string& city, int64_t ownerID, bool msgIfNot);
    // Without force the check first; with showPreview the fight preview, whose confirmation
    // attacks (forced). Otherwise "c2s_resPoint_atk" with the selected team.
    void Atk(const std::string& city, const std::string& id, int lv, int index, int64_t ownerID, bool force,
             bool showPreview);
    // Without askMsg "c2s_resPoint_del" at once; with it a garrisoned point gets the team's busy
    // report, any other a confirmation whose answer releases.
    void Del(const std::string& city, const std::string& id, int lv, int i, bool askMsg);
    // Styles 0, 1 and 11; any other the plain count.
    std::string GetResPointNumStr(int style) const;

    // ---- over the role data, as RResPoints answers them (the system uses those)
    int GetResPointNum() const;
    const CacheOutputValue& GetOutputPerHour() const;

  protected:
    void InitEvt() override;
    void DisEvt() override;

  private:
    friend class DataExtendSingleton<RCityResPoints>;
    // The service made again at its next use, the old one stopped and disposed.
    static void ResetForTests();
    static inline StateReset resetForTests{"RCityResPoints.ResetForTests", [] { ResetForTests(); }};
    RCityResPoints() = default;

    NoticeSubscription rfInfoSub_;
    NoticeSubscription getInfoSub_;
};

}  // namespace tez
