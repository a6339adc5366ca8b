// The root node of the role data: one object for the whole run, one property per root key (8
// single nodes, 38 maps of nodes keyed by id), named and ordered like RoleDataKey::RID_ROOT_KEY_LIST.
// Init creates every root child (counter 0), Dispose disposes them and leaves every root none;
// between the two a root child is replaced only by a reset or an override, so a reader that keeps
// a root map across one holds the old, disposed (and empty) map and must read the property again.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "roledata/AnyDicCls.h"
#include "roledata/AuthorityDtCls.h"
#include "roledata/BasicDtCls.h"
#include "roledata/BuildDicCls.h"
#include "roledata/CommonAtvDtCls.h"
#include "roledata/CommonDtCls.h"
#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/EquipDicCls.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/FloatDicCls.h"
#include "roledata/GenAffairDicCls.h"
#include "roledata/GenDicCls.h"
#include "roledata/GenPoolDicCls.h"
#include "roledata/ImsDicCls.h"
#include "roledata/IntDicCls.h"
#include "roledata/JsonStringDicCls.h"
#include "roledata/LoginDtCls.h"
#include "roledata/MailDicCls.h"
#include "roledata/MailFlagDicCls.h"
#include "roledata/MapInfoDtCls.h"
#include "roledata/MaterialsDtCls.h"
#include "roledata/MissDicCls.h"
#include "roledata/PayDicCls.h"
#include "roledata/PropDicCls.h"
#include "roledata/PvPTeamDataDicCls.h"
#include "roledata/RedifDtCls.h"
#include "roledata/RedifFactoryDicCls.h"
#include "roledata/ResPointDicCls.h"
#include "roledata/RoleDataKey.h"
#include "roledata/SkillDicCls.h"
#include "roledata/SkillShopDicCls.h"
#include "roledata/StarDicCls.h"
#include "roledata/StringDicCls.h"
#include "roledata/TimestampDicCls.h"
#include "roledata/WorkBuildDicCls.h"
#include "roledata/WorkEquipDicCls.h"
#include "roledata/WorkGenDicCls.h"

namespace tez {

class RoleDataClass : public DataNode<RoleDataClass> {
  public:
    std::shared_ptr<BasicDtCls> basic;
    std::shared_ptr<LoginDtCls> login;
    std::shared_ptr<MaterialsDtCls> materials;
    std::shared_ptr<AuthorityDtCls> authority;
    std::shared_ptr<MapInfoDtCls> map_info;
    std::shared_ptr<DataDictionary> gens;
    std::shared_ptr<DataDictionary> pve_gens;
    std::shared_ptr<DataDictionary> work_gens;
    std::shared_ptr<DataDictionary> gen_affairs;
    std::shared_ptr<DataDictionary> builds;
    std::shared_ptr<DataDictionary> work_builds;
    std::shared_ptr<DataDictionary> equips;
    std::shared_ptr<DataDictionary> work_equips;
    std::shared_ptr<DataDictionary> props;
    std::shared_ptr<DataDictionary> skills;
    std::shared_ptr<DataDictionary> stars;
    std::shared_ptr<DataDictionary> pays;
    std::shared_ptr<DataDictionary> any;
    std::shared_ptr<DataDictionary> day_any;
    std::shared_ptr<DataDictionary> day_any1;
    std::shared_ptr<DataDictionary> week_any;
    std::shared_ptr<DataDictionary> month_any;
    std::shared_ptr<DataDictionary> ims;
    std::shared_ptr<DataDictionary> ints;
    std::shared_ptr<DataDictionary> floats;
    std::shared_ptr<DataDictionary> strings;
    std::shared_ptr<DataDictionary> json_strings;
    std::shared_ptr<DataDictionary> copy_strings;
    std::shared_ptr<DataDictionary> mails;
    std::shared_ptr<DataDictionary> mail_flags;
    std::shared_ptr<DataDictionary> timestamps;
    std::shared_ptr<DataDictionary> player_gain;
    std::shared_ptr<DataDictionary> gen_gain;
    std::shared_ptr<DataDictionary> gen_pool;
    std::shared_ptr<DataDictionary> pve_miss;
    std::shared_ptr<DataDictionary> nor_miss;
    std::shared_ptr<DataDictionary> atv_miss;
    std::shared_ptr<DataDictionary> skill_shops;
    std::shared_ptr<DataDictionary> armys;
    std::shared_ptr<RedifDtCls> redifs;
    std::shared_ptr<DataDictionary> redifsFactory;
    std::shared_ptr<DataDictionary> resPoints;
    std::shared_ptr<DataDictionary> pvp_teams;
    std::shared_ptr<CommonDtCls> common_data;
    std::shared_ptr<CommonAtvDtCls> common_atv_data;
    std::shared_ptr<DataDictionary> common_miss;
    // One key, to run the list operations on a single key.
    std::vector<std::string> cache_rootKeyList{std::string()};

    // The single instance, created on first use (not started); held by a shared pointer, so
    // shared_from_this gives the root of path reads.
    static RoleDataClass& Instance();

    void InitTotalChildDtListCls(int32_t initCheckIndex);
    void InitChildDtListCls(const std::vector<std::string>& keys, int32_t initCheckIndex);
    void InitChildDtCls(std::string_view key, int32_t initCheckIndex);
    // A map root: a map from the pool with that counter; a node root: a new node with that
    // counter, started.
    void DoRootChildInit(std::string_view key, int32_t initCheckIndex);
    // Each key, first to last: the child disposed, the root none.
    void DisposeChildDtCls(const std::vector<std::string>& keys);
    void DisposeChildDtCls(std::string_view key);
    // A map root: its children disposed and the map back to the pool; a node root: disposed.
    void DoRootChildDispose(std::string_view key);

    // A whole role-data object: none changes nothing; else the node's own count, then the root
    // keys that the object holds, from the last key to the first.
    void SetData(const JsonData& _jsonData, std::string_view _dataKey) override;
    // One root key's data: a node's SetData, or a merge into the map; an unknown key does nothing.
    void DoRootChildUpdate(std::string_view key, const JsonData& json);
    // The root child replaced by an empty one whose counter is one above the old; an old root map
    // is disposed and not pooled again, so whoever still holds it keeps an empty, stopped map.
    void DoRootChildReset(std::string_view key);
    void DoRootChildOverride(std::string_view key, const JsonData& json);

    static void BindProperties(DataPropertyBuilder<RoleDataClass>& t);

    // Disposes the instance's tree (the reset after each test does this too).
    static void ResetForTests();

  protected:
    void InitFun() override;
    void DisposeFun() override;

  private:
    // The root property of the key; ArgumentException for a name that is not a root key.
    const DataProperty& RootProperty(std::string_view key) const;
};

}  // namespace tez
