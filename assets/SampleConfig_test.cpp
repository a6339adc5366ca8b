// The shipped sample pack, unpacked through the store into a temporary data folder: every table
// parses, the lists of tables agree, and every id a table names exists where it is defined.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ConfigPack.h"
#include "app/GameInfoBase.h"
#include "app/LaunchManager.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/WarData.h"
#include "config/ConfigTestFixture.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/PrefabSizeCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/OfficialCFG.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/scene/Light.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FileText.h"

namespace tez::test {
namespace {

class SampleConfig : public ConfigTest {
  protected:
    SampleConfig() {
        platform::AppPaths::SetStreamingAssetsPath(TEZ_SAMPLE_ASSET_DIR);
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        BasicDataLogic::ResetForTests();
        GenCFG::ResetForTests();
        // An installed client's launch configuration: without one, each read of the client
        // version logs an error.
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->appVersion = "1.0.0";
    }
    ~SampleConfig() override {
        LaunchManager::ResetForTests();
        GameInfoBase::gameInfo.reset();
        BasicDataLogic::ResetForTests();
        GenCFG::ResetForTests();
    }

    // Start-up's store set-up without a configuration server; true once the sync completed.
    bool StartStore() {
        Configures::InitConfigSetting(CfgSourceStyle::WebPhpConfigure, "simplified", "1.0.0", "1.0.0");
        Configures::SetWebPhpUpdate(false, "");
        bool unpacked = false;
        Configures::InitBuffConfigures([&unpacked](bool ok) { unpacked = ok; });
        if (!unpacked) return false;
        Configures::ReqCfgsFromPhpSrv(1);
        return events.completions == 1;
    }

    static std::vector<std::string> Keys(const JsonData& obj) {
        std::vector<std::string> keys;
        for (const auto& m : obj.Members())
            if (m.key.View() != "ver") keys.emplace_back(m.key.View());
        return keys;
    }
    static std::set<std::string> KeySet(const JsonData& obj) {
        std::vector<std::string> keys = Keys(obj);
        return {keys.begin(), keys.end()};
    }
    static std::vector<std::string> Texts(const JsonData& arr) {
        std::vector<std::string> out;
        if (arr.IsNull() || !arr.IsArray()) return out;
        for (const JsonData& e : arr.Elements()) out.push_back(e.ToText());
        return out;
    }
    static JsonData Table(const std::string& name) { return GameCFG::GetConfig(name); }
};

TEST_F(SampleConfig, EveryTableOfThePackParsesThroughTheStore) {
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"-"}));

    const JsonData list = Configures::GetCfgFromTotal(Configures::ALL_CFG_LIST);
    ASSERT_TRUE(list.IsObject());
    const std::set<std::string> listed = KeySet(list);
    // The versions record names the same tables, and the pack brought exactly those (and the
    // record, the marker, the pack's digest and the check record).
    EXPECT_EQ(KeySet(Configures::GetCfgFromTotal(Configures::CFG_VERS)), listed);
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(LangDir()))
        files.insert(e.path().stem().string());
    std::set<std::string> expectedFiles = listed;
    expectedFiles.insert({Configures::CFG_VERS, Configures::basicCfgName, ConfigPack::PACK_DIGEST,
                          ConfigCacheFile::checksName});
    EXPECT_EQ(files, expectedFiles);

    for (const std::string& name : listed) {
        SCOPED_TRACE(name);
        const JsonData table = Configures::GetCfgFromTotal(name);
        ASSERT_TRUE(table.IsObject());
        EXPECT_FALSE(Keys(table).empty());
    }
    // "genCon" keeps its version only in the versions record.
    EXPECT_EQ(ReadCache("genCon").find("\"ver\""), std::string::npos);

    // Every part of a merge rule is a listed table, and the merged tables are there.
    for (const std::string& rule : Keys(Table("mergeConfig"))) {
        SCOPED_TRACE(rule);
        for (const std::string& part : Texts(Table("mergeConfig")[rule]["cfgs"]))
            EXPECT_TRUE(listed.contains(part));
    }
    EXPECT_EQ(Keys(Table("barriers")).size(), 5u);
    EXPECT_TRUE(LanguageCFG::CaseKeyExist("root0_s2_name"));
}

TEST_F(SampleConfig, EveryIdNamedByATableExists) {
    ASSERT_TRUE(StartStore());
    log.Clear();
    const std::set<std::string> generals = KeySet(Table("genCon"));
    const JsonData skillTable = Table("warChessSkill");
    const std::set<std::string> skills = KeySet(skillTable["skillObj"]);
    const std::set<std::string> areas = KeySet(skillTable["areaObj"]);
    const std::set<std::string> effects = KeySet(skillTable["effectObj"]);
    const std::set<std::string> texts = KeySet(Table("language"));
    ASSERT_EQ(generals.size(), 14u);
    EXPECT_EQ(GenCFG::totalGenCFG().Count(), 14);

    // Generals: own skill, the basic attack of their soldier type, a quality with a name.
    const char* basicAttacks[] = {"PuGongGJ", "PuGongDun", "PuGong", "PuGongQiang"};
    const size_t qualityNames = Table("basic")["gen"]["qltNames"].Count();
    for (const std::string& id : generals) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(skills.contains(GenCFG::GetGenSkillId(id)));
        const int adapt = GenCFG::GetAdaptIndex(id);
        ASSERT_TRUE(adapt >= 0 && adapt <= 3);
        EXPECT_TRUE(skills.contains(basicAttacks[adapt]));
        EXPECT_LT(static_cast<size_t>(GenCFG::GetQlt(id)), qualityNames);
        EXPECT_FALSE(GenCFG::GetGenName(id, 0, 0).empty());
        // The board shows it with the model of its model id.
        EXPECT_TRUE(KeySet(Table("genModel")).contains(GenCFG::GetGenmodelId(id)));
    }

    // Skills: their areas, effects and description texts.
    for (const std::string& id : skills) {
        SCOPED_TRACE(id);
        const JsonData skill = skillTable["skillObj"][id];
        if (id == "BeforeRoundDefOperation") {
            // The rules' step-change entry: passive, run at the "beforeRound" point, no areas.
            EXPECT_EQ(skill["type"].ToInt(), 1);
            EXPECT_EQ(skill["effectiveID"].ToText(), "beforeRound");
            continue;
        }
        EXPECT_FALSE(skill["name"].ToText().empty());
        EXPECT_TRUE(texts.contains(id + "_intro"));
        for (const std::string& area : Texts(skill["selAreaID"])) EXPECT_TRUE(areas.contains(area)) << area;
        for (const JsonData& eff : skill["effArr"].Elements()) {
            const std::string run = eff["runAreaID"].ToText();
            EXPECT_TRUE(run.empty() || areas.contains(run)) << run;
            EXPECT_TRUE(effects.contains(eff["runListEffect"].ToText()));
        }
    }

    // Maps: campaign maps exist, cities are ruled by known generals (or start as the player's),
    // links name cities of the map and run both ways.
    const JsonData maps = Table("allMapInfo");
    for (const JsonData& entry : Table("mapListConfig")["pveMapList"].Elements()) {
        const std::string mapId = entry["mapId"].ToText();
        SCOPED_TRACE(mapId);
        ASSERT_TRUE(maps.ContainsKey(mapId));
        const JsonData cityDict = maps[mapId]["cityDict"];
        for (const std::string& city : Keys(cityDict)) {
            const std::string king = cityDict[city]["kingID"].ToText();
            EXPECT_TRUE(king == "self" || generals.contains(king)) << city;
            for (const std::string& link : Texts(cityDict[city]["cityLinkIDArr"])) {
                ASSERT_TRUE(cityDict.ContainsKey(link)) << city << " " << link;
                const std::vector<std::string> back = Texts(cityDict[link]["cityLinkIDArr"]);
                EXPECT_NE(std::find(back.begin(), back.end(), city), back.end()) << city << " " << link;
            }
        }
        EXPECT_TRUE(KeySet(cityDict).contains(maps[mapId]["capitalID"].ToText()));
    }
    EXPECT_TRUE(generals.contains(Table("mapListConfig")["fanwai"]["rebelKingID0"].ToText()));

    // Stages: the battle reader takes each; every general and every id of the end rule is known.
    for (const std::string& id : Keys(Table("barriers"))) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(texts.contains(id + "_name"));
        const JsonData stage = TezJson::JsonObjectUtils::Clone(Table("barriers")[id]);
        std::set<std::string> stageGens;
        for (const JsonData& side : stage["teamList"].Elements())
            for (const JsonData& g : side["genList"].Elements()) stageGens.insert(g["id"].ToText());
        for (const std::string& g : stageGens) EXPECT_TRUE(generals.contains(g)) << g;
        const JsonData end = stage["endJudgmentInfo"];
        for (const char* key : {"genList_Fail", "genList_Win", "genMoveList_Fail", "genMoveList_Win"})
            for (const std::string& g : Texts(end.ContainsKey(key) ? end[key] : JsonData(nullptr)))
                EXPECT_TRUE(stageGens.contains(g)) << key << " " << g;

        WarDataPtr war = WarData::GetWarData(stage, false);
        ASSERT_NE(war, nullptr);
        ASSERT_EQ(war->teamList.size(), 2u);
        for (const auto& side : war->teamList) {
            for (const auto& g : side->genList) {
                EXPECT_TRUE(skills.contains(g->skillIDArr[0])) << g->id << " " << g->skillIDArr[0];
                EXPECT_EQ(g->skillIDArr[1], GenCFG::GetGenSkillId(g->id));
            }
        }
    }

    // The scripted stage: fire, bushes and a signpost on the board, a reinforcement, a goal cell.
    WarDataPtr bowang =
        WarData::GetWarData(TezJson::JsonObjectUtils::Clone(Table("barriers")["root0_s2"]), false);
    EXPECT_EQ(bowang->specialObjectsGrid.Count(), 3);
    EXPECT_EQ(bowang->additional["friendlyJson"]["genList"].Count(), 1);
    EXPECT_EQ(bowang->endJudgmentInfo->genMoveList_Win, (std::vector<std::string>{"g_zhugeliang"}));
    EXPECT_EQ(bowang->endJudgmentInfo->genMoveXY_Win[0]["x"].ToInt(), 5);
    EXPECT_LE(bowang->endJudgmentInfo->genMoveXY_Win[0]["x"].ToInt(), bowang->maxX);
    // Nothing the tables name was looked for in vain.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

// The stand-in's sample role: its generals are the table's, a recruited one's level lies in its
// experience band, skills, offices and vice slots exist, and the busy records agree both ways with
// the teams, the vice texts and the buildings.
TEST_F(SampleConfig, TheSampleRolesGeneralsAgreeWithTheTablesAndTheirWork) {
    using TezJson::JsonReads;
    ASSERT_TRUE(StartStore());
    log.Clear();
    const JsonData role =
        TezJson::JsonMapper::ToObject(ReadFileText(std::string(TEZ_SAMPLE_STANDIN) + "/role.json"))["data"];
    const JsonData gens = role["gens"], works = role["work_gens"], teams = role["armys"];
    const std::set<std::string> generals = KeySet(Table("genCon"));
    const std::set<std::string> skills = KeySet(Table("warChessSkill")["skillObj"]);
    // The experience at which each level starts: level L after the first L steps.
    std::vector<int64_t> levelStart{0};
    for (const JsonData& step : Table("basic")["gen"]["gen_up_exp"].Elements())
        levelStart.push_back(levelStart.back() + step.ToLong());
    const int topLv = static_cast<int>(levelStart.size()) - 1;
    const auto workOf = [&works](const std::string& id) {
        return works.ContainsKey(id) ? works[id] : JsonData(nullptr);
    };
    const auto vicesOf = [&gens](const std::string& id) {
        const std::string text = gens.ContainsKey(id) ? JsonReads::TextIfText(gens[id], "vices") : "";
        return Texts(text.empty() ? JsonData(nullptr) : TezJson::JsonMapper::ToObject(text));
    };
    // Keyed slots: "s0".."s3" or "t0".."t5", each record at its key's position.
    const auto expectSlots = [](const JsonData& dict, const std::string& prefix, int count) {
        if (dict.IsNull()) return;
        for (const std::string& key : Keys(dict)) {
            const int pos = JsonReads::IntIfNumber(dict[key], "pos", -1);
            EXPECT_TRUE(pos >= 0 && pos < count && key == prefix + std::to_string(pos)) << key;
        }
    };

    for (const std::string& id : Keys(gens)) {
        SCOPED_TRACE(id);
        const JsonData gen = gens[id];
        EXPECT_EQ(JsonReads::TextIfText(gen, "id"), id);
        EXPECT_TRUE(generals.contains(id));
        const int64_t exp = JsonReads::LongIfNumber(gen, "exp", 0);
        const int lv = JsonReads::IntIfNumber(gen, "lv", 0);
        if (exp > 0) {
            ASSERT_TRUE(lv >= 1 && lv <= topLv) << lv;
            EXPECT_GE(exp, levelStart[lv]);
            if (lv < topLv) {
                EXPECT_LT(exp, levelStart[lv + 1]);
            }
        } else {
            // Cards only: no level and no work.
            EXPECT_EQ(lv, 0);
            EXPECT_GT(JsonReads::IntIfNumber(gen, "num", 0), 0);
            EXPECT_TRUE(workOf(id).IsNull());
        }
        for (const char* dict : {"skills", "skills_ext"}) {
            const JsonData slots = gen.ContainsKey(dict) ? gen[dict] : JsonData(nullptr);
            expectSlots(slots, "s", 4);
            for (const std::string& key : slots.IsNull() ? std::vector<std::string>() : Keys(slots)) {
                const std::string skill = JsonReads::TextIfText(slots[key], "id");
                EXPECT_TRUE(skill.empty() || skills.contains(skill)) << dict << " " << key << " " << skill;
            }
        }
        expectSlots(gen.ContainsKey("troop_maps") ? gen["troop_maps"] : JsonData(nullptr), "t", 6);
        // An office of the table, within reach of the general's merit.
        const std::string office = JsonReads::TextIfText(gen, "officialId");
        if (!office.empty()) {
            ASSERT_GE(OfficialCFG::GetOfficialLevel(office), 0) << office;
            EXPECT_GE(JsonReads::IntIfNumber(gen, "merit", 0),
                      JsonReads::IntIfNumber(OfficialCFG::GetOfficialCfg(office), "feat", 0));
        }
        // Six positions; each one taken by a vice (0-3, in a slot the office opens) or a wife (4, 5)
        // whose own record says so.
        const std::vector<std::string> vices = vicesOf(id);
        if (vices.empty()) continue;
        ASSERT_EQ(vices.size(), 6u);
        for (int pos = 0; pos < 6; ++pos) {
            if (vices[pos].empty()) continue;
            SCOPED_TRACE(vices[pos]);
            const JsonData work = workOf(vices[pos]);
            ASSERT_FALSE(work.IsNull());
            EXPECT_EQ(JsonReads::IntIfNumber(work, "work_type", -1), 0);
            EXPECT_EQ(JsonReads::TextIfText(work, "work_id"), id);
            EXPECT_EQ(JsonReads::TextIfText(work, "work_flag"), std::to_string(pos));
            if (pos < 4) {
                EXPECT_TRUE(OfficialCFG::IsGenViceOpen(id, office, pos)) << pos;
            }
        }
    }

    for (const std::string& id : Keys(works)) {
        SCOPED_TRACE(id);
        const JsonData work = works[id];
        ASSERT_TRUE(gens.ContainsKey(id));
        EXPECT_GT(JsonReads::LongIfNumber(gens[id], "exp", 0), 0);
        const std::string workId = JsonReads::TextIfText(work, "work_id");
        const std::string flag = JsonReads::TextIfText(work, "work_flag");
        switch (JsonReads::IntIfNumber(work, "work_type", -1)) {
            case 0: {
                const std::vector<std::string> vices = vicesOf(workId);
                const size_t pos = flag.size() == 1 ? static_cast<size_t>(flag[0] - '0') : 99;
                EXPECT_TRUE(pos < vices.size() && vices[pos] == id) << workId << " " << flag;
                break;
            }
            case 1: {
                const std::string key = "team" + workId;
                ASSERT_TRUE(teams.ContainsKey(key)) << key;
                const JsonData team = teams[key];
                if (flag == "king" || flag == "doctor") {
                    EXPECT_EQ(JsonReads::TextIfText(team, flag == "king" ? "starGenID" : "doctorGenID"), id);
                    EXPECT_EQ(flag == "king" ? GenCFG::GetKingSign(id) : GenCFG::GetDoctor(id), 1);
                    break;
                }
                bool found = false;
                for (const auto& m : team["teamGens"].Members())
                    found = found || (JsonReads::TextIfText(m.value, "id") == id &&
                                      std::to_string(JsonReads::IntIfNumber(m.value, "pos", -1)) == flag);
                EXPECT_TRUE(found) << key << " " << flag;
                break;
            }
            case 2:
                ASSERT_TRUE(role["builds"].ContainsKey(workId)) << workId;
                EXPECT_EQ(JsonReads::TextIfText(role["builds"][workId], "genId"), id);
                break;
            default:
                ADD_FAILURE() << "work type " << JsonReads::IntIfNumber(work, "work_type", -1);
        }
    }
    // Every member, king and doctor of a team is busy in that team.
    for (const std::string& key : Keys(teams)) {
        SCOPED_TRACE(key);
        const JsonData team = teams[key];
        std::vector<std::string> busy;
        for (const auto& m : team["teamGens"].Members()) busy.push_back(JsonReads::TextIfText(m.value, "id"));
        for (const char* post : {"starGenID", "doctorGenID"})
            if (!JsonReads::TextIfText(team, post).empty()) busy.push_back(JsonReads::TextIfText(team, post));
        for (const std::string& id : busy) {
            const JsonData work = workOf(id);
            ASSERT_FALSE(work.IsNull()) << id;
            EXPECT_EQ(JsonReads::IntIfNumber(work, "work_type", -1), 1) << id;
            EXPECT_EQ("team" + JsonReads::TextIfText(work, "work_id"), key) << id;
        }
    }

    // The recruitment pools of chapter cards, with the table's generals.
    std::set<std::string> cards;
    for (const JsonData& entry : Table("mapListConfig")["pveMapList"].Elements())
        cards.insert(entry["card_id"].ToText());
    const JsonData pools = role["gen_pool"];
    ASSERT_FALSE(Keys(pools).empty());
    for (const std::string& card : Keys(pools)) {
        SCOPED_TRACE(card);
        EXPECT_TRUE(cards.contains(card));
        for (const char* pool : {"copper", "gold"})
            for (const auto& m : pools[card][pool].Members())
                EXPECT_TRUE(generals.contains(JsonReads::TextIfText(m.value, "id")))
                    << pool << " " << m.key.View();
    }
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

// The item cells' texts and the frames of their grid looks are in the pack.
TEST_F(SampleConfig, TheItemCellsFindTheirTextsAndFrames) {
    ASSERT_TRUE(StartStore());
    const std::set<std::string> texts = KeySet(Table("language"));
    for (const char* key :
         {"text_rp_color", "resorted_num_wan", "resorted_num_yi", "prop_left_time", "jijiangdaoqi", "yiguoqi",
          "jijiangshengxiao", "affair_select_state_illegal_FtTeamGen"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(texts.contains(key));
    }
    const JsonData grids = Table("basic")["grids"];
    ASSERT_GT(grids.Count(), 0);
    for (const JsonData& rule : grids.Elements()) {
        const int frame = rule["outBackIndex0"].ToInt();
        EXPECT_TRUE(frame >= 0 && frame <= 5) << frame;
        EXPECT_EQ(rule["outTextColor0"].ToString().size(), 6u);
    }
    EXPECT_EQ(grids[grids.Count() - 1].Count(), 2) << "the last look matches every item";
}

// The message boxes' button size follows their button row, and their labels are in the pack.
TEST_F(SampleConfig, TheMessageBoxesFindTheirButtonSizeAndLabels) {
    ASSERT_TRUE(StartStore());
    SizeValue* size = PrefabSizeCFG::GetPrefabSizeValue("CommonBtn", 600, 80);
    ASSERT_NE(size, nullptr);
    EXPECT_FLOAT_EQ(size->widthValue.val, 150);
    EXPECT_FLOAT_EQ(size->heightValue.val, 60);
    const std::set<std::string> texts = KeySet(Table("language"));
    for (const char* key : {"window_default_title", "button_enter", "button_cancel", "button_text_cancel",
                            "msg_chkbox_toggle_info_def", "msg_chkbox_toggle_day_info_def"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(texts.contains(key));
    }
}

// Every stage's scene template brings its directional light "Directional Light" under "stage", which the
// board's scene build lights; the post-processing presets hold their five values.
TEST_F(SampleConfig, EveryStageHasItsLightAndEveryPresetItsValues) {
    ASSERT_TRUE(StartStore());
    platform::RegisterPlatformAssets();
    for (const std::string& id : Keys(Table("barriers"))) {
        const std::string key = "StageScenes/" + Table("barriers")[id]["spaceID"].ToText() + ".prefab";
        SCOPED_TRACE(key);
        const auto stage =
            platform::TemplateAsset::Parse(key, ReadFileText(std::string(TEZ_SAMPLE_ASSET_DIR) + "/" + key));
        ASSERT_NE(stage, nullptr);
        platform::SceneObject* root = stage->Instantiate(nullptr);
        platform::SceneObject* lightObject = root->FindChild("stage/Directional Light");
        ASSERT_NE(lightObject, nullptr);
        const auto* light = lightObject->GetComponent<platform::Light>();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->type(), platform::LightType::Directional);
        EXPECT_EQ(light->shadows(), platform::LightShadows::Soft);
        EXPECT_GT(light->intensity(), 0);
        EXPECT_TRUE(light->shadowStrength() > 0 && light->shadowStrength() <= 1);
    }
    const JsonData presets = Table("postProcess");
    ASSERT_TRUE(presets.ContainsKey("default"));
    EXPECT_GE(Keys(presets).size(), 2u);
    for (const std::string& id : Keys(presets)) {
        SCOPED_TRACE(id);
        for (const char* value :
             {"AO_Intensity", "AO_ThicknessModifier", "Bl_Intensity", "Bl_Threshold", "CG_Contrast"})
            EXPECT_TRUE(TezJson::JsonReads::IsNumber(presets[id].ContainsKey(value) ? presets[id][value]
                                                                                    : JsonData()))
                << value;
    }
    platform::SceneObject::ResetForTests();
}

// The skills' animation sequences play clips the sample controllers hold and effects that exist
// as "FX/" templates; nested sequences exist; a quality-4 active skill has one (the camera turn).
TEST_F(SampleConfig, EverySkillSequenceUsesSampleClipsAndEffects) {
    ASSERT_TRUE(StartStore());
    const JsonData skillTable = Table("warChessSkill");
    const JsonData anis = skillTable["aniObj"];
    const std::string controller =
        ReadFileText(std::string(TEZ_SAMPLE_ASSET_DIR) + "/GenModel/Controller/b1000_00.controller");
    bool quality4 = false;
    for (const std::string& name : Keys(anis)) {
        SCOPED_TRACE(name);
        if (skillTable["skillObj"].ContainsKey(name)) {
            const JsonData skill = skillTable["skillObj"][name];
            quality4 = quality4 || (skill["type"].ToInt() == 0 && skill["quality"].ToInt() == 4);
        }
        for (const JsonData& step : anis[name].Elements()) {
            const int type = step["animType"].ToInt();
            const std::string par = step.ContainsKey("animPar") ? step["animPar"].ToText() : "";
            if (type == 1) EXPECT_NE(controller.find("\"" + par + "\""), std::string::npos) << par;
            if (type == 2 || type == 5)
                EXPECT_FALSE(
                    ReadFileText(std::string(TEZ_SAMPLE_ASSET_DIR) + "/FX/" + par + ".prefab").empty())
                    << par;
            if (type == 3) EXPECT_TRUE(anis.ContainsKey(par)) << par;
        }
    }
    EXPECT_TRUE(quality4);
}

}  // namespace
}  // namespace tez::test
