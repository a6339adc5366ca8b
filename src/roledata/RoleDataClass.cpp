/*
 * Builds, fills, replaces and tears down the role-data tree through one property table that ties
 * each root key to its member. The list operations look up each key in that table and then branch
 * on whether the root is a map or a single node. Init has to run before data arrives, since an
 * update to a root without a child throws. Incoming JSON passes from SetData to DoRootChildUpdate
 * key by key, while an override resets the child first and then updates it.
 */
#include "roledata/RoleDataClass.h"

#include "core/CoreExceptions.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;

RoleDataClass& RoleDataClass::Instance() {
    static const std::shared_ptr<RoleDataClass> instance = std::make_shared<RoleDataClass>();
    // Made on first use, after the pools of start-up: each reset gives the tree's maps back to
    // the pool before the pool empties.
    static StateReset reset{"RoleDataClass.ResetForTests", &ResetForTests};
    return *instance;
}

// Add binds a single node, Map a dictionary together with the class of its children. The entries
// must stand in the order of RID_ROOT_KEY_LIST, which the tests compare name by name. Several
// roots may share a child class, as the any maps share AnyDicCls, so the key and not the class
// identifies a root.
void RoleDataClass::BindProperties(DataPropertyBuilder<RoleDataClass>& t) {
    t.Add<&RoleDataClass::basic>(RoleDataKey::RID_DATA_BASIC)
        .Add<&RoleDataClass::login>(RoleDataKey::RID_DATA_LOGIN)
        .Add<&RoleDataClass::materials>(RoleDataKey::RID_DATA_MATERIALS)
        .Add<&RoleDataClass::authority>(RoleDataKey::RID_DATA_AUTHORITY)
        .Add<&RoleDataClass::map_info>(RoleDataKey::RID_DATA_MAP_INFO)
        .Map<&RoleDataClass::gens, GenDicCls>(RoleDataKey::RID_DATA_GENS)
        .Map<&RoleDataClass::pve_gens, GenDicCls>(RoleDataKey::RID_DATA_PVE_GENS)
        .Map<&RoleDataClass::work_gens, WorkGenDicCls>(RoleDataKey::RID_DATA_WORK_GENS)
        .Map<&RoleDataClass::gen_affairs, GenAffairDicCls>(RoleDataKey::RID_DATA_GEN_AFFAIRS)
        .Map<&RoleDataClass::builds, BuildDicCls>(RoleDataKey::RID_DATA_BUILDS)
        .Map<&RoleDataClass::work_builds, WorkBuildDicCls>(RoleDataKey::RID_DATA_WORK_BUILDS)
        .Map<&RoleDataClass::equips, EquipDicCls>(RoleDataKey::RID_DATA_EQUIPS)
        .Map<&RoleDataClass::work_equips, WorkEquipDicCls>(RoleDataKey::RID_DATA_WORK_EQUIPS)
        .Map<&RoleDataClass::props, PropDicCls>(RoleDataKey::RID_DATA_PROPS)
        .Map<&RoleDataClass::skills, SkillDicCls>(RoleDataKey::RID_DATA_SKILLS)
        .Map<&RoleDataClass::stars, StarDicCls>(RoleDataKey::RID_DATA_STARS)
        .Map<&RoleDataClass::pays, PayDicCls>(RoleDataKey::RID_DATA_PAYS)
        .Map<&RoleDataClass::any, AnyDicCls>(RoleDataKey::RID_DATA_ANY)
        .Map<&RoleDataClass::day_any, AnyDicCls>(RoleDataKey::RID_DATA_DAY_ANY)
        .Map<&RoleDataClass::day_any1, AnyDicCls>(RoleDataKey::RID_DATA_DAY_ANY1)
        .Map<&RoleDataClass::week_any, AnyDicCls>(RoleDataKey::RID_DATA_WEEK_ANY)
        .Map<&RoleDataClass::month_any, AnyDicCls>(RoleDataKey::RID_DATA_MONTH_ANY)
        .Map<&RoleDataClass::ims, ImsDicCls>(RoleDataKey::RID_DATA_IMS)
        .Map<&RoleDataClass::ints, IntDicCls>(RoleDataKey::RID_DATA_INTS)
        .Map<&RoleDataClass::floats, FloatDicCls>(RoleDataKey::RID_DATA_FLOATS)
        .Map<&RoleDataClass::strings, StringDicCls>(RoleDataKey::RID_DATA_STRINGS)
        .Map<&RoleDataClass::json_strings, JsonStringDicCls>(RoleDataKey::RID_DATA_JSON_STRINGS)
        .Map<&RoleDataClass::copy_strings, StringDicCls>(RoleDataKey::RID_DATA_COPY_STRINGS)
        .Map<&RoleDataClass::mails, MailDicCls>(RoleDataKey::RID_DATA_MAILS)
        .Map<&RoleDataClass::mail_flags, MailFlagDicCls>(RoleDataKey::RID_DATA_MAIL_FLAGS)
        .Map<&RoleDataClass::timestamps, TimestampDicCls>(RoleDataKey::RID_DATA_TIMESTAMPS)
        .Map<&RoleDataClass::player_gain, FloatDicCls>(RoleDataKey::RID_DATA_PLAYER_GAIN)
        .Map<&RoleDataClass::gen_gain, FloatDicCls>(RoleDataKey::RID_DATA_GEN_GAIN)
        .Map<&RoleDataClass::gen_pool, GenPoolDicCls>(RoleDataKey::RID_DATA_GEN_POOL)
        .Map<&RoleDataClass::pve_miss, MissDicCls>(RoleDataKey::RID_DATA_PVE_MISS)
        .Map<&RoleDataClass::nor_miss, MissDicCls>(RoleDataKey::RID_DATA_NOR_MISS)
        .Map<&RoleDataClass::atv_miss, MissDicCls>(RoleDataKey::RID_DATA_ATV_MISS)
        .Map<&RoleDataClass::skill_shops, SkillShopDicCls>(RoleDataKey::RID_DATA_SKILL_SHOPS)
        .Map<&RoleDataClass::armys, FightTeamDicCls>(RoleDataKey::RID_DATA_ARMYS)
        .Add<&RoleDataClass::redifs>(RoleDataKey::RID_DATA_REDIFS)
        .Map<&RoleDataClass::redifsFactory, RedifFactoryDicCls>(RoleDataKey::RID_DATA_REDIFSFACTORY)
        .Map<&RoleDataClass::resPoints, ResPointDicCls>(RoleDataKey::RID_DATA_RESPOINTS)
        .Map<&RoleDataClass::pvp_teams, PvPTeamDataDicCls>(RoleDataKey::RID_DATA_PVP_TEAMS)
        .Add<&RoleDataClass::common_data>(RoleDataKey::RID_DATA_COMMON_DATA)
        .Add<&RoleDataClass::common_atv_data>(RoleDataKey::RID_DATA_COMMON_ATV_DATA)
        .Map<&RoleDataClass::common_miss, MissDicCls>(RoleDataKey::RID_DATA_COMMON_MISS);
}

const DataProperty& RoleDataClass::RootProperty(std::string_view key) const {
    // The strict lookup, for operations where a wrong key is the caller's error. DoRootChildUpdate
    // calls GetProperty itself, because data may carry keys that are not roots.
    const DataProperty* p = GetProperty(key);
    if (!p) throw ArgumentException("'" + std::string(key) + "' is not a role-data root key");
    return *p;
}

void RoleDataClass::InitFun() {
    DataBase::InitFun();
    InitTotalChildDtListCls(0);
}

void RoleDataClass::DisposeFun() {
    // The children go before the base part, the reverse of the order in InitFun.
    DisposeChildDtCls(RoleDataKey::RID_ROOT_KEY_LIST);
    DataBase::DisposeFun();
}

void RoleDataClass::InitTotalChildDtListCls(int32_t initCheckIndex) {
    InitChildDtListCls(RoleDataKey::RID_ROOT_KEY_LIST, initCheckIndex);
}

void RoleDataClass::InitChildDtListCls(const std::vector<std::string>& keys, int32_t initCheckIndex) {
    // A key that is not a root throws here and ends the loop, with the keys before it already set
    // up.
    for (const std::string& key : keys) DoRootChildInit(key, initCheckIndex);
}

void RoleDataClass::InitChildDtCls(std::string_view key, int32_t initCheckIndex) {
    // The list is reused to carry a single key. Slot 0 is written without a check, so the list
    // must keep its one entry.
    cache_rootKeyList[0] = key;
    InitChildDtListCls(cache_rootKeyList, initCheckIndex);
}

void RoleDataClass::DoRootChildInit(std::string_view key, int32_t initCheckIndex) {
    const DataProperty& p = RootProperty(key);
    if (p.kind == DataPropertyKind::Map) {
        std::shared_ptr<DataDictionary> map = DataDictionary::GetObject();
        map->clientCheckIndex = initCheckIndex;
        // The assignment lets go of an earlier map without disposing it, so a root that is in use
        // has to be replaced through DoRootChildReset.
        p.Ref<std::shared_ptr<DataDictionary>>(*this) = std::move(map);
        return;
    }
    std::shared_ptr<DataBase> node = p.makeChild();
    // The node is attached and its counter set before it starts, so whatever Init reads through
    // the root already finds it.
    p.setNode(*this, node);
    node->clientCheckIndex = initCheckIndex;
    node->Init();
}

void RoleDataClass::DisposeChildDtCls(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // Disposal comes before the root is cleared, because it reaches the child through the
        // root's own pointer.
        DoRootChildDispose(key);
        const DataProperty& p = RootProperty(key);
        if (p.kind == DataPropertyKind::Map) {
            p.Ref<std::shared_ptr<DataDictionary>>(*this).reset();
        } else {
            p.setNode(*this, nullptr);
        }
    }
}

void RoleDataClass::DisposeChildDtCls(std::string_view key) {
    cache_rootKeyList[0] = key;
    DisposeChildDtCls(cache_rootKeyList);
}

void RoleDataClass::DoRootChildDispose(std::string_view key) {
    const DataProperty& p = RootProperty(key);
    if (p.kind == DataPropertyKind::Map) {
        DataDictionary::DisObject(p.Ref<std::shared_ptr<DataDictionary>>(*this),
                                  &CacheCustomCls::DisCustDicCls);
    } else if (const std::shared_ptr<DataBase> node = p.getNode(*this)) {
        // A node root that is none never gets here and is passed over.
        node->Dispose();
    }
}

void RoleDataClass::SetData(const JsonData& _jsonData, std::string_view _dataKey) {
    // A null object leaves the counter and dataKey as they were, so it does not count as an
    // update.
    if (_jsonData.IsNull()) return;
    // The root's own counter goes up before any child is touched, so it stays raised even when a
    // child throws below.
    DataBase::SetData(_jsonData, _dataKey);
    const std::vector<std::string>& keys = RoleDataKey::RID_ROOT_KEY_LIST;
    // Walking the key list and not the JSON fixes the order, whatever order the object has, and
    // passes over keys that are not roots. An exception stops the walk without undoing anything:
    // if basic fails, gens, which is later in the list, has already been applied.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        if (_jsonData.ContainsKey(*key)) DoRootChildUpdate(*key, _jsonData[*key]);
}

void RoleDataClass::DoRootChildUpdate(std::string_view key, const JsonData& json) {
    const DataProperty* p = GetProperty(key);
    if (!p) return;
    if (p->kind == DataPropertyKind::Map) {
        const std::shared_ptr<DataDictionary>& map = p->Ref<std::shared_ptr<DataDictionary>>(*this);
        if (!map)
            throw InvalidOperationException("The role-data root '" + std::string(key) + "' is not set up");
        // Entries are merged by id: a known child is updated in place, a new id gets a child from
        // makeChild, and ids the JSON lacks stay. A JSON null empties the map.
        SetKeyValObject(json, key, *map, p->makeChild);
        return;
    }
    const std::shared_ptr<DataBase> node = p->getNode(*this);
    if (!node) throw InvalidOperationException("The role-data root '" + std::string(key) + "' is not set up");
    // Fields the JSON does not carry keep their values; only an override clears them.
    node->SetData(json, key);
}

void RoleDataClass::DoRootChildReset(std::string_view key) {
    const DataProperty& p = RootProperty(key);
    // Stays 0 when the root has no child, so resetting such a root creates one with counter 1.
    int32_t old = 0;
    if (p.kind == DataPropertyKind::Map) {
        // Read before the disposal below, which sets the old map's counter back to 0.
        if (const auto& map = p.Ref<std::shared_ptr<DataDictionary>>(*this)) old = map->clientCheckIndex;
    } else if (const std::shared_ptr<DataBase> node = p.getNode(*this)) {
        old = node->clientCheckIndex;
    }
    // The key text is copied: it may be the cache list's own entry.
    const std::string rootKey(key);
    if (p.kind == DataPropertyKind::Map) {
        // The old map is disposed but kept out of the pool: a reader still holding it sees it
        // stay empty, instead of the pool handing it straight back as the new root map.
        std::shared_ptr<DataDictionary>& map = p.Ref<std::shared_ptr<DataDictionary>>(*this);
        if (map) map->Dispose(&CacheCustomCls::DisCustDicCls);
        map.reset();
    } else {
        DisposeChildDtCls(rootKey);
    }
    // The counter goes on from the old child's value, 5 becoming 6, so a reader comparing counters
    // sees that the child changed.
    InitChildDtCls(rootKey, old + 1);
}

void RoleDataClass::DoRootChildOverride(std::string_view key, const JsonData& json) {
    const std::string rootKey(key);
    // The reset and the update each raise the counter, so an override takes 5 to 7. A name that is
    // not a root throws in the reset, before any data is applied. Values the JSON lacks end up at
    // a fresh child's defaults.
    DoRootChildReset(rootKey);
    DoRootChildUpdate(rootKey, json);
}

void RoleDataClass::ResetForTests() {
    RoleDataClass& data = Instance();
    data.Dispose();
    // Roots a test set by hand on a tree that never started.
    for (const DataProperty& p : data.Properties().Properties()) {
        if (p.kind == DataPropertyKind::Map) {
            p.Ref<std::shared_ptr<DataDictionary>>(data).reset();
        } else {
            p.setNode(data, nullptr);
        }
    }
    data.dataKey.clear();
    // Back to exactly one empty entry, since the single-key operations write to slot 0 without
    // looking at the size.
    data.cache_rootKeyList = {std::string()};
}

}  // namespace tez
