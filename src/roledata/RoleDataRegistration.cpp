/*
 * Fills DataPropertyRegistry with the node classes of the role data tree, pairing each class with
 * the text name it is found by. The whole job is one run of Register calls that take no input and
 * return nothing, so the registry is the only state touched. It has to run before anything looks
 * up a node class by name. The class headers are included because each class is given as a
 * template argument.
 */
#include "roledata/RoleDataRegistration.h"

#include "roledata/AnyDicCls.h"
#include "roledata/AuthorityDtCls.h"
#include "roledata/BasicDtCls.h"
#include "roledata/BuildDicCls.h"
#include "roledata/CityRecordDicCls.h"
#include "roledata/CommonAtvDtCls.h"
#include "roledata/CommonDtCls.h"
#include "roledata/DataDictionary.h"
#include "roledata/DataManage.h"
#include "roledata/DataProperty.h"
#include "roledata/EquipDicCls.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/FightTeamGenDicCls.h"
#include "roledata/FloatDicCls.h"
#include "roledata/GenAffairDicCls.h"
#include "roledata/GenDicCls.h"
#include "roledata/GenPoolDicCls.h"
#include "roledata/GenPoolMapDicCls.h"
#include "roledata/GenSkillDicCls.h"
#include "roledata/GenTroopMapDicCls.h"
#include "roledata/ImsDicCls.h"
#include "roledata/ImsStatDicCls.h"
#include "roledata/ImsStatTermDicCls.h"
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
#include "roledata/RAny.h"
#include "roledata/RAnyFloat.h"
#include "roledata/RDicValues.h"
#include "roledata/RGlobalCommon.h"
#include "roledata/RLogin.h"
#include "roledata/RedifDicCls.h"
#include "roledata/RedifDtCls.h"
#include "roledata/RedifFactoryDicCls.h"
#include "roledata/ResPointDicCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RwdIDResorted.h"
#include "roledata/RwdList.h"
#include "roledata/SkillDicCls.h"
#include "roledata/SkillShopDicCls.h"
#include "roledata/SrvGameDtSystem.h"
#include "roledata/SrvWorld.h"
#include "roledata/StarDicCls.h"
#include "roledata/StringDicCls.h"
#include "roledata/TimestampDicCls.h"
#include "roledata/WorkBuildDicCls.h"
#include "roledata/WorkEquipDicCls.h"
#include "roledata/WorkGenDicCls.h"
#include "roledata/WorldBossDicCls.h"
#include "roledata/WorldBossRoleDicCls.h"

namespace tez {

// Each call gives the class twice, as a type and as text. The compiler checks the type but not the
// text, so a misspelt name still builds and shows up only when the class is looked up. When a
// class is added or renamed, both halves have to change together, and its header has to be
// included above.
void RegisterRoleData() {
    // The node classes, by name: the root, then the class index.
    DataPropertyRegistry::Register<RoleDataClass>("RoleDataClass");
    // From here on the order is by subject, not by root key. No call uses the result of another.
    DataPropertyRegistry::Register<BasicDtCls>("BasicDtCls");
    DataPropertyRegistry::Register<LoginDtCls>("LoginDtCls");
    DataPropertyRegistry::Register<AuthorityDtCls>("AuthorityDtCls");
    DataPropertyRegistry::Register<CommonDtCls>("CommonDtCls");
    // Classes for maps of named values. The tree has several counter maps (any, day_any, week_any,
    // month_any), yet one AnyDicCls is registered: the list goes by class, not by key.
    DataPropertyRegistry::Register<AnyDicCls>("AnyDicCls");
    DataPropertyRegistry::Register<IntDicCls>("IntDicCls");
    DataPropertyRegistry::Register<FloatDicCls>("FloatDicCls");
    DataPropertyRegistry::Register<StringDicCls>("StringDicCls");
    DataPropertyRegistry::Register<JsonStringDicCls>("JsonStringDicCls");
    DataPropertyRegistry::Register<TimestampDicCls>("TimestampDicCls");
    DataPropertyRegistry::Register<GenDicCls>("GenDicCls");
    // Some names here, such as GenSkillDicCls and GenTroopMapDicCls, match no root key. The key
    // list in RoleDataKey.h therefore cannot be used to check that this list is complete.
    DataPropertyRegistry::Register<GenSkillDicCls>("GenSkillDicCls");
    DataPropertyRegistry::Register<GenTroopMapDicCls>("GenTroopMapDicCls");
    DataPropertyRegistry::Register<WorkGenDicCls>("WorkGenDicCls");
    DataPropertyRegistry::Register<GenAffairDicCls>("GenAffairDicCls");
    DataPropertyRegistry::Register<GenPoolDicCls>("GenPoolDicCls");
    DataPropertyRegistry::Register<GenPoolMapDicCls>("GenPoolMapDicCls");
    DataPropertyRegistry::Register<SkillDicCls>("SkillDicCls");
    DataPropertyRegistry::Register<SkillShopDicCls>("SkillShopDicCls");
    DataPropertyRegistry::Register<StarDicCls>("StarDicCls");
    DataPropertyRegistry::Register<FightTeamDicCls>("FightTeamDicCls");
    DataPropertyRegistry::Register<FightTeamGenDicCls>("FightTeamGenDicCls");
    DataPropertyRegistry::Register<PvPTeamDataDicCls>("PvPTeamDataDicCls");
    DataPropertyRegistry::Register<MaterialsDtCls>("MaterialsDtCls");
    DataPropertyRegistry::Register<MapInfoDtCls>("MapInfoDtCls");
    DataPropertyRegistry::Register<CityRecordDicCls>("CityRecordDicCls");
    DataPropertyRegistry::Register<BuildDicCls>("BuildDicCls");
    DataPropertyRegistry::Register<WorkBuildDicCls>("WorkBuildDicCls");
    DataPropertyRegistry::Register<ResPointDicCls>("ResPointDicCls");
    // RedifDtCls and RedifDicCls differ by two letters and are separate classes, so the type and
    // the text need a careful look when either line is copied.
    DataPropertyRegistry::Register<RedifDtCls>("RedifDtCls");
    DataPropertyRegistry::Register<RedifFactoryDicCls>("RedifFactoryDicCls");
    DataPropertyRegistry::Register<RedifDicCls>("RedifDicCls");
    DataPropertyRegistry::Register<EquipDicCls>("EquipDicCls");
    DataPropertyRegistry::Register<WorkEquipDicCls>("WorkEquipDicCls");
    DataPropertyRegistry::Register<PropDicCls>("PropDicCls");
    // One class name stands here although the root keys include pve_miss, nor_miss, atv_miss and
    // common_miss.
    DataPropertyRegistry::Register<MissDicCls>("MissDicCls");
    DataPropertyRegistry::Register<MailDicCls>("MailDicCls");
    DataPropertyRegistry::Register<MailFlagDicCls>("MailFlagDicCls");
    DataPropertyRegistry::Register<ImsDicCls>("ImsDicCls");
    DataPropertyRegistry::Register<ImsStatDicCls>("ImsStatDicCls");
    DataPropertyRegistry::Register<ImsStatTermDicCls>("ImsStatTermDicCls");
    DataPropertyRegistry::Register<CommonAtvDtCls>("CommonAtvDtCls");
    DataPropertyRegistry::Register<WorldBossDicCls>("WorldBossDicCls");
    DataPropertyRegistry::Register<WorldBossRoleDicCls>("WorldBossRoleDicCls");
    // The last entry; a new class can be added after it, since nothing below depends on the
    // position.
    DataPropertyRegistry::Register<PayDicCls>("PayDicCls");
}

}  // namespace tez
