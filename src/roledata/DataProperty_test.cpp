/*
 * Compares the registered property tables with a hand-written list, then pushes generated data
 * through them. Schema writes a table in the notation of kSchema, while Sample builds its JSON
 * from the table under test. A property missing from a table therefore shows only in the schema
 * comparison, and one bound to the wrong member shows only in the round trip. Both helpers resolve
 * child classes through the registry, so each test registers the classes before anything else uses
 * them.
 */
#include "roledata/DataProperty.h"

#include <gtest/gtest.h>

#include <map>

#include "core/CoreExceptions.h"
#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/RoleDataRegistration.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// The properties of every node class, in declaration order: name:kind with i int, l long,
// f float, s string, m:Child a map of Child nodes, n:Child a node of class Child.
const std::map<std::string, std::string> kSchema = {
    {"RoleDataClass",
     "basic:n:BasicDtCls login:n:LoginDtCls materials:n:MaterialsDtCls "
     "authority:n:AuthorityDtCls map_info:n:MapInfoDtCls gens:m:GenDicCls "
     "pve_gens:m:GenDicCls work_gens:m:WorkGenDicCls gen_affairs:m:GenAffairDicCls "
     "builds:m:BuildDicCls work_builds:m:WorkBuildDicCls equips:m:EquipDicCls "
     "work_equips:m:WorkEquipDicCls props:m:PropDicCls skills:m:SkillDicCls "
     "stars:m:StarDicCls pays:m:PayDicCls any:m:AnyDicCls day_any:m:AnyDicCls "
     "day_any1:m:AnyDicCls week_any:m:AnyDicCls month_any:m:AnyDicCls ims:m:ImsDicCls "
     "ints:m:IntDicCls floats:m:FloatDicCls strings:m:StringDicCls "
     "json_strings:m:JsonStringDicCls copy_strings:m:StringDicCls mails:m:MailDicCls "
     "mail_flags:m:MailFlagDicCls timestamps:m:TimestampDicCls player_gain:m:FloatDicCls "
     "gen_gain:m:FloatDicCls gen_pool:m:GenPoolDicCls pve_miss:m:MissDicCls "
     "nor_miss:m:MissDicCls atv_miss:m:MissDicCls skill_shops:m:SkillShopDicCls "
     "armys:m:FightTeamDicCls redifs:n:RedifDtCls redifsFactory:m:RedifFactoryDicCls "
     "resPoints:m:ResPointDicCls pvp_teams:m:PvPTeamDataDicCls common_data:n:CommonDtCls "
     "common_atv_data:n:CommonAtvDtCls common_miss:m:MissDicCls"},
    {"BasicDtCls", "nick:s sex:i iconId:s"},
    {"LoginDtCls",
     "login_time:i logout_time:i last_login_time:i last_logout_time:i reg_time:i "
     "ints:m:IntDicCls strings:m:StringDicCls"},
    {"AuthorityDtCls", "gm:i ints:m:IntDicCls"},
    {"CommonDtCls", "day_ints:m:IntDicCls day_ints_t:l ints:m:IntDicCls strings:m:StringDicCls"},
    {"AnyDicCls", "value:i value_float:f"},
    {"IntDicCls", "value:l"},
    {"FloatDicCls", "value:f"},
    {"StringDicCls", "value:s"},
    {"JsonStringDicCls", "value:s"},
    {"TimestampDicCls", "value:l"},
    {"GenDicCls",
     "id:s create_time:i num:i exp:i lv:i action_power:i action_time:i awake_times:i "
     "break_times:i vices:s skills:m:GenSkillDicCls skills_ext:m:GenSkillDicCls "
     "ints:m:IntDicCls strings:m:StringDicCls loyal:i merit:i officialId:s wife:i "
     "vice_up:i lock_state:i troop_maps:m:GenTroopMapDicCls"},
    {"GenSkillDicCls", "id:s lv:i pos:i ext:i"},
    {"GenTroopMapDicCls", "lv:i pos:i add:f"},
    {"WorkGenDicCls", "id:s work_id:s work_type:i work_flag:s"},
    {"GenAffairDicCls", "af_type:i gen_id:s ct:i et:i par_s0:s par_i0:i"},
    {"GenPoolDicCls", "copper:m:GenPoolMapDicCls gold:m:GenPoolMapDicCls"},
    {"GenPoolMapDicCls", "id:s time:i"},
    {"SkillDicCls", "id:s genId:s"},
    {"SkillShopDicCls", "id:s genJson:s"},
    {"StarDicCls", "id:s lv:i create_time:i exp:i"},
    {"FightTeamDicCls",
     "create_time:i teamGens:m:FightTeamGenDicCls city:s starGenID:s doctorGenID:s state:i "
     "index:i teamName:s horseType:i working_time:i"},
    {"FightTeamGenDicCls", "id:s life:i lifeBK:i pos:i time:i"},
    {"PvPTeamDataDicCls", "teamData:s captainID:s totalLife:i teamName:s barrierID:s"},
    {"MaterialsDtCls",
     "jade:i gold:i copper:i book:i food:i wood:i iron:i stone:i redif:i skills:i vips:i "
     "redif0:i redif1:i redif2:i redif3:i"},
    {"MapInfoDtCls", "map_id:s map_index:i map_time:i cityValues:m:CityRecordDicCls"},
    {"CityRecordDicCls", "value:i state:i state_time:i diff:i get_time:i rounds:i war_life:i recruit_time:i"},
    {"BuildDicCls", "id:s lv:i genId:s gen_time:i"},
    {"WorkBuildDicCls", "key:s workType:i works:s start_time:i end_time:i end_timeInit:i ext_info:s"},
    {"ResPointDicCls", "map_id:s city:s id:s lv:i i:i gt:i t:i barrier_id:s"},
    {"RedifDtCls", "last_time:i redif_list:m:RedifDicCls all_amount:f"},
    {"RedifFactoryDicCls", "last_time:i redif_list:m:RedifDicCls all_amount:f"},
    {"RedifDicCls", "init_redif:f now_redif:f delCostP:f index:i start_time:i"},
    {"EquipDicCls", "id:s val0:f val1:f val2:f val3:f genId:s fumo:s fumoRef:s"},
    {"WorkEquipDicCls", "genId:s pos:i in_time:i"},
    {"PropDicCls", "id:s num:i timestamp:i ints:m:IntDicCls strings:m:StringDicCls"},
    {"MissDicCls",
     "cfgMissId:s state:i start_timestamp:i close_timestamp:i finish_timestamp:i "
     "finish_times:i city:s city_timestamp:i ints:m:IntDicCls strings:m:StringDicCls "
     "floats:m:FloatDicCls"},
    {"MailDicCls",
     "title:s viceTitle:s content:s creatTime:i clearTime:i packageJSON:s received:i "
     "mailType:i clientType:i clientTag:i from:s buttonType:s buttonJSON:s infoType:s "
     "infoJSON:s tag:s redFlag:i mailId:s weight:i warZone:i warData:s"},
    {"MailFlagDicCls", "id:s clearTime:i flag:i"},
    {"ImsDicCls", "imsStats:m:ImsStatDicCls"},
    {"ImsStatDicCls", "value:i value_float:f create_timestamp:i terms:m:ImsStatTermDicCls"},
    {"ImsStatTermDicCls", "item:s caseVal:i caseVal_float:f create_timestamp:i"},
    {"CommonAtvDtCls", "world_bosses:m:WorldBossDicCls"},
    {"WorldBossDicCls", "role_obj:m:WorldBossRoleDicCls ints:m:IntDicCls strings:m:StringDicCls"},
    {"WorldBossRoleDicCls", "role_id:l win_times:i fail_times:i t:l index:i"},
    {"PayDicCls", "create_time:i"},
};

// The letters have to stay those of the kSchema notation, since the two texts are compared
// literally.
const char* KindText(DataPropertyKind kind) {
    switch (kind) {
        case DataPropertyKind::Int:
            return "i";
        case DataPropertyKind::Long:
            return "l";
        case DataPropertyKind::Float:
            return "f";
        case DataPropertyKind::Bool:
            return "b";
        case DataPropertyKind::String:
            return "s";
        case DataPropertyKind::Map:
            return "m";
        case DataPropertyKind::Node:
            return "n";
    }
    // Reached only for a value outside the listed kinds; no kSchema entry contains "?", so the
    // schema comparison then fails.
    return "?";
}

// Looks the child up by its type, not by a name. A property without a child type and a child type
// that was never registered both end in the exception, so callers can use the reference without a
// check.
const DataNodeClass& ChildClass(const DataProperty& p) {
    const DataNodeClass* child = p.childType ? DataPropertyRegistry::Find(*p.childType) : nullptr;
    if (!child) throw ArgumentException("the child class of " + p.name + " is not registered");
    return *child;
}

// Keeps declaration order, so moving a property within its class also breaks the match. A table
// with an id and a time gives "id:s time:i".
std::string Schema(const DataPropertyTable& table) {
    std::string text;
    for (const DataProperty& p : table.Properties()) {
        if (!text.empty()) text += " ";
        text += p.name + ":" + KindText(p.kind);
        // The child is written under its registered name, so a map bound to the wrong child class
        // differs from kSchema even when both children have the same properties.
        if (p.kind == DataPropertyKind::Map || p.kind == DataPropertyKind::Node)
            text += ":" + ChildClass(p).name;
    }
    return text;
}

// A JSON object with a value of its own for every property (a map gets one child), so a
// property copied into the wrong member, or not at all, shows in the JSON form.
JsonData Sample(const DataPropertyTable& table, int seed) {
    JsonData js = JsonData::NewObject();
    int i = 0;
    for (const DataProperty& p : table.Properties()) {
        // Counts properties of every kind, starting at 1, so the number is the position in the
        // declaration order.
        ++i;
        switch (p.kind) {
            case DataPropertyKind::Int:
                // With seed 1, the second property gets -102 and the third -103; children use seed
                // 2 and start at -201. Values stay distinct between levels while a class has fewer
                // than 100 properties.
                js.SetInt(p.name, -(seed * 100 + i));
                break;
            case DataPropertyKind::Long:
                // Five billion does not fit in 32 bits, so a long narrowed on its way through the
                // node comes back changed.
                js.SetInt64(p.name, 5000000000LL * seed + i);
                break;
            case DataPropertyKind::Float:
                // A quarter is exact in binary, so the small values used here survive the step
                // from double to float and back. Seed 1 at position 2 gives 3.25.
                js.SetDouble(p.name, seed + i + 0.25);
                break;
            case DataPropertyKind::Bool:
                js.SetBool(p.name, true);
                break;
            case DataPropertyKind::String:
                js.SetString(p.name, p.name + "_" + std::to_string(seed));
                break;
            case DataPropertyKind::Map: {
                JsonData map = JsonData::NewObject();
                // The recursion ends only because no class contains itself, directly or through
                // its children. With seed 1 the entry is keyed "k1" and its content is built with
                // seed 2.
                map.SetJsonData("k" + std::to_string(seed), Sample(*ChildClass(p).properties, seed + 1));
                js.SetJsonData(p.name, map);
                break;
            }
            case DataPropertyKind::Node:
                js.SetJsonData(p.name, Sample(*ChildClass(p).properties, seed + 1));
                break;
        }
    }
    return js;
}

TEST(DataPropertyRegistry, EveryNodeClassRoundTripsEveryProperty) {
    LogCapture log;  // the root's JSON form logs its single nodes
    RegisterRoleData();
    // The loop below visits only registered classes, so a class that is listed but not registered
    // would show up only in this count.
    EXPECT_EQ(DataPropertyRegistry::Classes().size(), kSchema.size());
    for (const DataNodeClass& cls : DataPropertyRegistry::Classes()) {
        SCOPED_TRACE(cls.name);
        auto it = kSchema.find(cls.name);
        // Has to stop here, because the iterator is dereferenced next; this ends the whole test,
        // not just the current class.
        ASSERT_NE(it, kSchema.end()) << "no case for the class";
        EXPECT_EQ(Schema(*cls.properties), it->second);

        const std::shared_ptr<DataBase> node = cls.create();
        const DataBase& made = *node;
        // Taking typeid through the base reference yields the dynamic type, so a factory that
        // creates another class is caught.
        EXPECT_EQ(std::type_index(typeid(made)), cls.type);
        // Compares addresses: the node must use the very table that was registered, not an equal
        // copy.
        EXPECT_EQ(&node->Properties(), cls.properties);
        EXPECT_EQ(DataPropertyRegistry::Find(cls.name), &cls);

        const JsonData in = Sample(*cls.properties, 1);
        node->SetData(in, "key");
        // One SetData call on a fresh node is expected to leave the counter at 1.
        EXPECT_EQ(node->clientCheckIndex, 1);
        const JsonData out = DataBase::GetDataBaseJson(*node);
        for (const DataProperty& p : cls.properties->Properties()) {
            SCOPED_TRACE(p.name);
            // The JSON form leaves single nodes out: they are compared through their own form.
            const JsonData got =
                p.kind == DataPropertyKind::Node ? DataBase::GetDataBaseJson(*p.getNode(*node)) : out[p.name];
            // Comparing text covers a map and its children in one check. For a single node this
            // works only while that node holds no further single nodes: they would be in the
            // sample but not in the output.
            EXPECT_EQ(got.ToJson(), in[p.name].ToJson());
        }
        // Comes last, since the comparisons above still read the node and its children.
        node->Dispose();
    }
}

TEST(DataPropertyRegistry, IsStrictAndTypedAccessChecksTheKind) {
    RegisterRoleData();
    // A second registration must be refused, not silently accepted.
    EXPECT_THROW(RegisterRoleData(), ArgumentException);
    EXPECT_EQ(DataPropertyRegistry::Find("NoSuchCls"), nullptr);

    const DataNodeClass* gen = DataPropertyRegistry::Find("GenDicCls");
    ASSERT_NE(gen, nullptr);
    const std::shared_ptr<DataBase> node = gen->create();
    // The property belongs to the class, not to one object, so each access below names the node it
    // works on.
    const DataProperty* lv = gen->properties->Find("lv");
    ASSERT_NE(lv, nullptr);
    // Ref gives a reference to the member itself, so the assignment changes the node; the next two
    // checks read the 12 back through the property and by name.
    lv->Ref<int32_t>(*node) = 12;
    EXPECT_EQ(std::get<int32_t>(lv->Read(*node)), 12);
    EXPECT_EQ(std::get<int32_t>(node->Get_Item("lv")), 12);
    // The member is an integer, so asking for a string must throw and not reinterpret its memory.
    EXPECT_THROW(lv->Ref<std::string>(*node), InvalidCastException);
    // Property names are case-sensitive, and a miss gives null.
    EXPECT_EQ(gen->properties->Find("LV"), nullptr);
}

}  // namespace
}  // namespace tez::test
