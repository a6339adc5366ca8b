// The battle result window on a stepped clock over the real registrations and the stand-in's
// game server: the end of a battle sends "c2s_battle_result", the window opens and the server's
// "s2c_battle_result" fills it; the reply cases of the Part (NPC sides, the level cap, fight
// types without experience, "test"); the rows and side widgets drawn from the sample templates.
#include "battle/ui/WarChessEndTestFixture.h"

#include <algorithm>

#include "battle/ui/BattleResultGenControl.h"
#include "battle/ui/GameOverMod.h"
#include "battle/ui/TeamPlayerLifeControl.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "generals/growth/base/ModPar_GenLevelUpMod.h"
#include "login/base/AccountCls.h"
#include "net/LongCmdDispatchValue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/text/Text.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ScrollViewControl.h"

namespace tez::test {
namespace {

using TezJson::JsonReads;

// Quality of the sample generals: the sort puts NPCs first, then the higher quality.
constexpr const char* kGenerals = R"({
  "g1":{"xing":"关","ming":"羽","quality":2,"iconId":"guanyu"},
  "g2":{"xing":"张","ming":"飞","quality":5,"iconId":"zhangfei"},
  "c1":{"xing":"诸葛","ming":"亮","quality":3,"iconId":"zhugeliang"},
  "c2":{"xing":"庞","ming":"统","quality":4,"iconId":"caocao"},
  "k1":{"xing":"刘","ming":"备","quality":4,"iconId":"liubei"}
})";

// Fixture for the window tests. SetUp puts sample tables, a role and a world-map hook in place;
// Open brings the window up, Reply pushes a server answer at it, and Rows, RowIds and Text read
// back what it shows. Much of this state is static, so whatever SetUp installs has to be withdrawn
// again in TearDown.
class GameOverTest : public WarChessSnapshots {
  protected:
    void SetUp() override {
        WarChessSnapshots::SetUp();
        UseResultWindowSamples();
        GameCFG::SetConfigForTests("genCon", Parse(kGenerals));
        GenCFG::ResetForTests();
        // the stand-in's sample role, as its login leaves it
        AccountCls::current_role_id = "1001";
        // The end-of-battle test expects this title again in the window's PreText_Title, so the
        // two strings must change together.
        mod->warData->additional = Parse(R"({"fightType":"storyFt1","title":"桃园初战"})");
        // stands for the world map, not registered here
        RFightTeams::backToMainMapMod.Install([this](bool force) { backs.push_back(force); });
    }
    void TearDown() override {
        // The installed hook is a static that captures this fixture. Left in place, a call from a
        // later test would write to the "backs" of a destroyed object.
        RFightTeams::backToMainMapMod.ResetForTests();
        AccountCls::current_role_id.clear();
        WarChessSnapshots::TearDown();
    }
    // The "info" of every "c2s_battle_result" the stand-in got, in order.
    std::vector<JsonData> ResultRequests() const {
        // Rebuilt from everything the server has received so far, so the list grows over a test;
        // to see one new request, compare with an earlier size. The text search is a cheap filter
        // before parsing, and a message that has no "info" object key is left out.
        std::vector<JsonData> out;
        for (const std::string& text : servers.GameReceived()) {
            if (text.find("c2s_battle_result") == std::string::npos) continue;
            const JsonData js = Parse(text);
            if (!js.IsNull() && js.IsObject() && js.ContainsKey("info")) out.push_back(js["info"]);
        }
        return out;
    }
    // Null also when another window lies on top, so null doesn't prove that this one is closed;
    // the tests ask CaseModOpen for that.
    static GameOverMod* Window() {
        TezModBase* top = UIClass::GetTopUIModBase();
        return top != nullptr && top->MODNAME == GameOverMod::kModName ? dynamic_cast<GameOverMod*>(top)
                                                                       : nullptr;
    }
    // The window opened on the fixture's battle, after its deployment, without the plays' pause.
    GameOverMod* Open(int result = 1) {
        // Marks the battle as deployed. With 0, as in the test of an end before the deployment, no
        // result window is expected.
        mod->warData->isEntrance = 1;
        GameOverMod::OpenUI(result, 0, mod->warData, false, false, WarChessMod::kModName, JsonData());
        // open and started (its elements looked up)
        EXPECT_TRUE(RunUntil([] {
            // CanvasC2 starts out null, so a non-null value shows that the lookup of the elements
            // has run and a reply has something to fill.
            return Window() != nullptr && !UIClass::ModOpening() && Window()->CanvasC2 != nullptr;
        })) <<
            [this] {
                // Evaluated just when the wait fails: it gathers the warnings and errors logged so
                // far, so that the failure tells why the window didn't come up.
                std::string errors;
                for (const auto& m : logs.Messages())
                    if (m.type != platform::LogType::Log) errors += m.message + "\n";
                return errors;
            }();
        // The check above doesn't stop the test, so this can be null after a failed wait; callers
        // have to assert on it before use.
        return Window();
    }
    // A reply pushed as the link layer delivers one that no handler takes.
    static void Reply(const std::string& value) {
        // The tests read the window's lists straight after this call without running the clock, so
        // they rely on the window handling the event before DispatchEvent returns.
        Notice::DispatchEvent(GameOverMod::kResultEvent,
                              std::any(LongCmdDispatchValue{Parse(value), "1", "", "s2c_battle_result"}));
    }
    // The window's row lists are null until they are first filled; that counts as no rows.
    static size_t Rows(const std::shared_ptr<ScrollItemList>& list) {
        return list != nullptr ? list->size() : 0;
    }
    static std::vector<std::string> RowIds(const std::shared_ptr<ScrollItemList>& list) {
        std::vector<std::string> ids;
        // The conditional yields a temporary copy of the list, which the loop keeps alive. Rows of
        // another type fail the cast and are skipped, so a mixed list gives fewer ids than rows.
        for (const auto& row : list != nullptr ? *list : ScrollItemList{})
            if (auto* gen = dynamic_cast<TezUIPar_BattleResultGen*>(row.get()))
                ids.push_back(JsonReads::TextIfText(gen->genData, "id"));
        return ids;
    }
    // A missing object or component gives a marker string instead of a crash, so the failed
    // comparison names the cause.
    static std::string Text(SceneObject* obj) {
        const auto* text = obj != nullptr ? obj->GetComponentInChildren<platform::Text>(true) : nullptr;
        return text != nullptr ? text->text() : std::string("<no text>");
    }

    // The "force" argument of each return to the world map, in order; empty means that the battle
    // hasn't gone back.
    std::vector<bool> backs;
};

// Runs the whole chain without Open: the scripted gameOver, the window, the request, the reply,
// the drawn rows and the confirm button. Each stage is waited for, since each follows the one
// before over stepped time.
TEST_F(GameOverTest, TheEndOfTheBattleSendsItsResultAndTheStandInsReplyFillsTheWindow) {
    WarData& war = *mod->warData;
    war.isEntrance = 1;
    // the player's own generals, below the level cap (1 without a chapter table)
    for (const GenDataPtr& g : war.teamStartList[0]->genList) {
        g->isNPC = false;
        g->lv = 0;
    }
    // These two kills are what the experience check further down rests on: with 2 kills and still
    // alive, g1 is shown "+70".
    war.teamList[0]->genList[0]->killNum = 2;
    war.teamList[1]->genList[0]->life = 0;
    // the engine's last batch, as the playback plays it: the end story, then the hand-over
    ServerToClient::TakeOrders(Parse(R"([{"t":"gameOver","index":1,"endType":0}])"));
    ASSERT_TRUE(RunUntil([] { return Window() != nullptr; }));
    GameOverMod* over = Window();
    ASSERT_NE(over->modPar, nullptr);
    EXPECT_EQ(over->modPar->result, 1);
    EXPECT_EQ(over->modPar->warData, mod->warData);
    ASSERT_TRUE(RunUntil([this] { return !ResultRequests().empty(); }));
    const JsonData request = ResultRequests().at(0);
    EXPECT_EQ(JsonReads::IntIfNumber(request, "result", -9), 1);
    ASSERT_TRUE(request["fightJson"].IsObject());
    EXPECT_TRUE(request["fightJson"]["teamStartList"].IsArray());
    EXPECT_EQ(JsonReads::IntIfNumber(request, "withdraw", -1), 0);
    // the stand-in's reply
    ASSERT_TRUE(RunUntil([over] { return !over->modPar->battleResultJs.IsNull(); }));
    EXPECT_EQ(servers.BattleResults(), 1);
    // The sample table gives g2 quality 5 and g1 quality 2, so g2 comes first although the kills
    // were g1's. On the other side c2 with 4 precedes c1 with 3.
    EXPECT_EQ(RowIds(over->itemParListList[0]), (std::vector<std::string>{"g2", "g1"}))
        << "quality high to low";
    EXPECT_EQ(RowIds(over->itemParListList[1]), (std::vector<std::string>{"c2", "c1"}));
    EXPECT_EQ(Rows(over->itemParList), 2u) << "the experience of both of the player's generals";
    EXPECT_TRUE(over->CanvasC2->ActiveSelf());
    // the rows drawn: the killer's experience by the stand-in's rule (2 kills, alive: 70)
    const auto shown = [over]() -> SceneObject* {
        // The number in front is the general's place after sorting: g2 takes 0, so g1's element is
        // "1NameExp|g1". A change of the sample qualities would change this name. Entries can be
        // null and are passed over.
        for (TezUIBase* e : over->expList->ShownElements())
            if (e != nullptr && e->Object()->Name() == "1NameExp|g1") return e->Object();
        return nullptr;
    };
    // Filling the list and drawing it are separate steps, hence a second wait. The cell size is
    // printed on failure because the rows are placed by it.
    ASSERT_TRUE(RunUntil([&] { return shown() != nullptr; })) << over->itemWidth << " x " << over->itemHeight;
    EXPECT_EQ(Text(shown()->FindChild("PreText_Value")), "+70");
    EXPECT_EQ(Text(over->GetObjByName("PreText_Title")), "桃园初战");
    EXPECT_TRUE(over->GetObjByName("Btn_Sure")->ActiveSelf());
    EXPECT_FALSE(over->GetObjByName("Btn_Replay")->ActiveSelf()) << "a battle played by hand";
    for (const auto& m : logs.Messages())
        if (m.type == platform::LogType::Error) ADD_FAILURE() << m.message;
    // "Btn_Sure": the window closes and the battle goes back to the map
    over->Btn_Sure_ClickFun({}, "");
    // The return to the map is checked right after the click, while the closing of the window
    // needs time to run, so that is waited for.
    EXPECT_EQ(backs, std::vector<bool>{false});
    ASSERT_TRUE(RunUntil([] { return !UIClass::CaseModOpen(GameOverMod::kModName); }));
}

TEST_F(GameOverTest, AWinAfterTheBoardsForfeitIsSentAsResultZero) {
    // Static, so it outlives the window and is set back at the end. The window is still opened
    // with result 1, which shows that the forfeit overrides the result on sending.
    MapLogic::isLose = true;
    ASSERT_NE(Open(1), nullptr);
    ASSERT_TRUE(RunUntil([this] { return !ResultRequests().empty(); }, 2)) << [this] {
        std::string all;
        for (const auto& t : servers.GameReceived()) all += t.substr(0, 200) + "\n";
        for (const auto& m : logs.Messages()) all += m.message.substr(0, 200) + "\n";
        return all;
    }();
    EXPECT_EQ(JsonReads::IntIfNumber(ResultRequests().at(0), "result", -9), 0);
    MapLogic::isLose = false;
}

// Two ways to end a battle that was not deployed. Both must send exactly one request with result
// -1, return to the map and open no window; they differ in the withdraw flag alone.
TEST_F(GameOverTest, BeforeTheDeploymentTheResultGoesOutAtOnceAndTheBattleReturnsToTheMap) {
    struct Row {
        const char* what;
        std::function<void()> end;
        bool withdraw;
    };
    const Row rows[] = {
        {"a gameOver without its index",
         [] {
             platform::RoutineHost::Persistent().Start(
                 BoardWindow::Current().gameOver(Parse(R"({"t":"gameOver","endType":2})")));
         },
         false},
        {"a retreat, confirmed",
         [this] {
             mod->ExitWarFun();
             // Asking to leave just records a confirmation here; the retreat starts when its
             // confirmFun is called. A failed assertion leaves this lambda, not the test, and the
             // row then fails at its wait for a request.
             ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
             MessageManager::shownConfirm[0].confirmFun();
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The flag and the recorded confirmations are static. Without clearing them the second row
        // would start in a battle already over, or count confirmations left from before.
        MapLogic::isGameOver = false;
        MessageManager::shownConfirm.clear();
        backs.clear();
        // The server keeps the requests of earlier rows, so the row waits for exactly one more
        // than this count.
        const size_t before = ResultRequests().size();
        mod->warData->isEntrance = 0;
        row.end();
        ASSERT_TRUE(RunUntil([&] { return ResultRequests().size() == before + 1; }));
        const JsonData request = ResultRequests().back();
        EXPECT_EQ(JsonReads::IntIfNumber(request, "result", -9), -1);
        // one value in both places: the record was built with the same withdrawal
        EXPECT_EQ(JsonReads::IntIfNumber(request, "withdraw", -1), row.withdraw ? 1 : 0);
        ASSERT_TRUE(RunUntil([this] { return !backs.empty(); }));
        EXPECT_EQ(backs, std::vector<bool>{false});
        EXPECT_FALSE(UIClass::CaseModOpen(GameOverMod::kModName)) << "no window before the deployment";
        EXPECT_TRUE(RU3Sou::playUICalls.empty());
    }
}

// ---- reply cases, on a window that sends nothing (test-demo mode)

class GameOverReplies : public GameOverTest {
  protected:
    void SetUp() override {
        GameOverTest::SetUp();
        // Has to be set before the window opens. As no result goes out, no server reply can mix
        // with those the tests push by hand.
        WorldMapPVESceneBase::isTestDemo = true;
    }
};

// One window takes a series of replies, so each row also shows that nothing from the row before it
// lingers.
TEST_F(GameOverReplies, NpcSidesTheLevelCapAndFightTypesWithoutExperience) {
    GameOverMod* over = Open();
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(ResultRequests().empty()) << "test-demo mode sends nothing";
    // "extra" is placed directly behind the closed array and must bring its own leading comma, as
    // in ,"fightType":"ywt"; empty leaves the field out. The other side is the single general c1
    // throughout.
    const auto reply = [](const std::string& sideA, const std::string& extra) {
        return R"({"teamDataList":[{"genList":[)" + sideA + R"(]},{"genList":[{"id":"c1","life":5}]}])" +
               extra + "}";
    };
    struct Row {
        const char* what;
        std::string value;
        std::vector<std::string> shownA;
        size_t expRows;
        bool expShown;
    };
    const std::string npcs = R"({"id":"g1","isNPC":true,"life":0},{"id":"g2","isNPC":true,"life":3})";
    // g1 is hidden as an NPC beside a non-NPC. c2 has level 0, below the cap of 1, and so yields
    // the one experience row.
    const std::string mixed = R"({"id":"g1","isNPC":true,"life":4},{"id":"c2","life":4,"exp":40,"lv":0})";
    // A reply without a fight type keeps the experience area, whereas a type that the table lacks
    // hides it, just like one whose showGenExp is 0. In the NPC-only case the area stays although
    // it has no rows.
    const Row rows[] = {
        {"a side of NPCs only: all shown", reply(npcs, ""), {"g2", "g1"}, 0, true},
        {"a mixed side hides its NPCs", reply(mixed, R"(,"fightType":"storyFt1")"), {"c2"}, 1, true},
        {"a fight type whose showGenExp is 0", reply(mixed, R"(,"fightType":"ywt")"), {"c2"}, 0, false},
        {"a fight type the table lacks", reply(mixed, R"(,"fightType":"nope")"), {"c2"}, 0, false},
        {"fewer than two teams: nothing", R"({"teamDataList":[{"genList":[]}]})", {}, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Emptied in place so that old rows can't satisfy a check. The last row depends on it: its
        // reply is ignored, so the lists must still be empty afterwards.
        for (auto& list : over->itemParListList)
            if (list != nullptr) list->clear();
        if (over->itemParList != nullptr) over->itemParList->clear();
        // The two rows before the last one hide this area; shown again here, it proves that the
        // ignored reply leaves it alone.
        over->CanvasC2->SetActive(true);
        Reply(row.value);
        EXPECT_EQ(RowIds(over->itemParListList[0]), row.shownA);
        EXPECT_EQ(Rows(over->itemParList), row.expRows);
        EXPECT_EQ(over->CanvasC2->ActiveSelf(), row.expShown);
        if (row.shownA.empty()) continue;
        // With the experience area hidden, the generals' list takes over its room and grows from
        // about 54.27 to 79.
        EXPECT_FLOAT_EQ(over->CanvasC1->GetComponent<TezUIBase>()->Height.val,
                        row.expShown ? 54.26574f : 79.0f);
    }
    // the level cap (1 without a chapter table): a general at it gains nothing
    Reply(reply(R"({"id":"c2","life":4,"exp":40,"lv":1},{"id":"g2","life":4,"exp":25,"lv":0})", ""));
    ASSERT_EQ(Rows(over->itemParList), 2u);
    std::vector<std::pair<std::string, int>> exps;
    for (const auto& row : *over->itemParList)
        if (auto* e = dynamic_cast<TezUIPar_NameExp*>(row.get())) exps.emplace_back(e->genId, e->exp);
    // g2 leads by quality and keeps its 25. c2 stands at level 1, which is the cap, so its row
    // stays but shows 0 instead of 40.
    EXPECT_EQ(exps, (std::vector<std::pair<std::string, int>>{{"g2", 25}, {"c2", 0}}));
    // "test" closes the window at once
    Reply(R"({"test":1})");
    ASSERT_TRUE(RunUntil([] { return !UIClass::CaseModOpen(GameOverMod::kModName); }));
    // Unlike Btn_Sure, closing by "test" doesn't send the battle back to the map.
    EXPECT_TRUE(backs.empty());
}

// A vice's type is 10 plus its index: index 2 gives 12, the king's vice with index 1 gives 11. The
// king himself is 1. Entries with an empty id, here a second vice and the doctor, get no row, so
// six entries make four rows.
TEST_F(GameOverReplies, TheExperienceRowsOfVicesKingAndDoctorKeepTheirOrderAndPrefixes) {
    GameOverMod* over = Open();
    ASSERT_NE(over, nullptr);
    Reply(
        R"({"teamDataList":[{"genList":[{"id":"g1","life":1,"exp":10,"viceList":[{"id":"c1","index":2,"exp":5},{"id":""}]}],
              "kingDoctor":{"king":{"id":"k1","exp":7,"viceList":[{"id":"c2","index":1,"exp":3}]},"doctor":{"id":""}}},
             {"genList":[]}]})");
    ASSERT_NE(over->itemParList, nullptr);
    std::vector<std::tuple<std::string, int, int>> rows;
    for (const auto& row : *over->itemParList)
        if (auto* e = dynamic_cast<TezUIPar_NameExp*>(row.get()))
            rows.emplace_back(e->objName, e->type, e->exp);
    EXPECT_EQ(rows, (std::vector<std::tuple<std::string, int, int>>{{"0NameExp|g1", 0, 10},
                                                                    {"0_0NameExp|c1", 12, 5},
                                                                    {"kingNameExp|k1", 1, 7},
                                                                    {"kingvice_c2NameExp|c2", 11, 3}}));
    // placed in two columns
    EXPECT_EQ(over->itemParList->at(1)->X.val, over->gapX + over->itemWidth);
    // With two columns, item 1 is the right cell of the first line and item 2 starts the second. Y
    // runs negative downwards, by one cell height plus the gap.
    EXPECT_EQ(over->itemParList->at(2)->Y.val, -(over->gapY + over->itemHeight));
}

// ---- rows and side widgets from the sample templates

class GameOverRows : public GameOverTest {
  protected:
    // Builds a control from a sample template under GameCanvas and steps the clock briefly before
    // handing it out, as the tests use its looked-up elements at once. Null if the template can't
    // be parsed or lacks the component.
    template <class T>
    T* Make(const char* path) {
        const auto tpl =
            platform::TemplateAsset::Parse(path, ReadText(std::string(TEZ_SAMPLE_UI) + "/" + path));
        if (tpl == nullptr) return nullptr;
        SceneObject* obj = tpl->Instantiate(SceneObject::Find("GameCanvas"));
        RunSeconds(0.05);
        return obj->GetComponent<T>();
    }
    static float WidthOf(const TezControlBase& c, const char* name) {
        SceneObject* o = c.GetObjByName(name);
        // A real bar can have width 0, so a missing element is reported as -1 to keep the two
        // apart.
        return o != nullptr ? o->GetComponent<TezUIBase>()->Width.val : -1;
    }
};

TEST_F(GameOverRows, ADeadGeneralsRowAndALevelGainOfTwo) {
    auto* row = Make<BattleResultGenControl>("Prefab/Main/Game/Comp/genExpItem0.prefab");
    ASSERT_NE(row, nullptr);
    row->RefreshUI(
        Parse(R"({"id":"g1","killNum":3,"startLife":800,"lifeBK":150,"life":0,"lv":4,"maxLife":1000})"));
    EXPECT_FLOAT_EQ(row->RawImg_Icon->GetComponent<ImageBase>()->graySaturation, 0.25f);
    // Bar widths are percentages of maxLife: 150 wounded of 1000 give 15. The label beneath
    // measures against the life at the start instead, hence "0/800".
    EXPECT_FLOAT_EQ(WidthOf(*row, "Img_LifeBK"), 15);
    EXPECT_FLOAT_EQ(WidthOf(*row, "Img_Life"), 0);
    EXPECT_EQ(Text(row->PreText_LifeAndTop), "0/800");
    // The loss leaves out the wounded: 800 at the start, less 0 alive, less 150 wounded, is 650.
    EXPECT_EQ(Text(row->PreText_KillAndLose),
              LanguageCFG::GetText("team_killAndDie", Rep::GetRep("p0", 3, "p1", 650)));
    EXPECT_EQ(Text(row->PreText_GenName), "关羽");
    EXPECT_TRUE(row->Img_lvBk0->ActiveSelf());
    EXPECT_FALSE(row->Img_lvBk1->ActiveSelf());
    // without "newLv" the mark opens nothing
    const size_t pending = UIClass::pendingModList.size();
    row->Img_lvBk1_ClickFun({}, "");
    EXPECT_EQ(UIClass::pendingModList.size(), pending);

    // The same row is filled a second time, so the grey icon and the plain level mark of the dead
    // general have to be undone, not just left unset.
    row->RefreshUI(Parse(
        R"({"id":"g1","startLife":800,"life":800,"lv":4,"newLv":6,"maxLife":800,"showName":"<b>x</b>"})"));
    EXPECT_FLOAT_EQ(row->RawImg_Icon->GetComponent<ImageBase>()->graySaturation, 1);
    const std::string ji = LanguageCFG::GetText("ji");
    EXPECT_EQ(Text(row->PreText_Lv1), "4" + ji + "->6" + ji);
    EXPECT_TRUE(row->Img_lvBk1->ActiveSelf());
    // The name must appear as typed; unescaped, its tags would be taken as text formatting.
    EXPECT_EQ(Text(row->PreText_GenName), LanguageCFG::EscapeMarkup("<b>x</b>")) << "another player's name";
    row->Img_lvBk1_ClickFun({}, "");
    EXPECT_TRUE(logs.Contains("点了：Img_lvBk1"));
    ASSERT_FALSE(UIClass::pendingModList.empty());
    // The click queues the level-up window, and the test inspects the queued request without
    // waiting for it to open. It carries the old level 4 and the new level 6.
    const auto& asked = UIClass::pendingModList.back();
    EXPECT_EQ(asked->modName, "GenLevelUpMod");
    auto* par = dynamic_cast<ModPar_GenLevelUpMod*>(asked->modPar.get());
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(std::tie(par->genId, par->lv0, par->lv1), std::make_tuple(std::string("g1"), 4, 6));
    // a general without maximum life: shares of nothing are 0
    row->ShowProcess(0, 0, 0, 0);
    // An unguarded 0/0 in floating point is NaN, which equals nothing and would fail both checks.
    EXPECT_FLOAT_EQ(WidthOf(*row, "Img_Life"), 0);
    EXPECT_FLOAT_EQ(WidthOf(*row, "Img_LifeBK"), 0);
}

TEST_F(GameOverRows, ExperienceRowsLabelTheirSlot) {
    auto* row = Make<NameValueExpControl>("Prefab/Main/Game/Comp/genNameExpItem.prefab");
    ASSERT_NE(row, nullptr);
    const std::string name = GenCFG::GetGenName("g1", 0, 0);
    // Type 0 is the bare name, 1 adds the king's label, 2 the doctor's, and 12, that is 10 plus
    // slot 2, the second vice's.
    struct Case {
        int type;
        std::string shown;
    } cases[] = {{0, name},
                 {1, name + "(" + LanguageCFG::GetText("kingSgin") + ")"},
                 {2, name + "(" + LanguageCFG::GetText("doctor") + ")"},
                 {12, name + "(" + LanguageCFG::GetText("vice_name2") + ")"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        row->ShowInfo("g1", c.type, 9);
        EXPECT_EQ(Text(row->PreText_Name), c.shown);
        EXPECT_EQ(Text(row->PreText_Value), "+9");
    }
    // Both sides of the last case read the same text, so a lookup that echoed its key would pass
    // there unnoticed; this check rules that out.
    EXPECT_NE(LanguageCFG::GetText("vice_name2"), "vice_name2") << "the sample table has the text";
}

TEST_F(GameOverRows, TheSidesLifeAndTheKingSlots) {
    GameOverMod* over = Open();
    ASSERT_NE(over, nullptr);
    ASSERT_NE(over->teamA, nullptr);
    // 1000 + 1000 at the start; one general lost 1000 for good, the other keeps 500 and 200 wounded
    WarData& war = *mod->warData;
    war.teamList[0]->genList[0]->life = 0;
    war.teamList[0]->genList[0]->lifeBK = 0;
    war.teamList[0]->genList[1]->life = 500;
    war.teamList[0]->genList[1]->lifeBK = 200;
    over->teamA->ShowInfo(*war.teamStartList[0], *war.teamList[0]);
    // The denominator is the sum of maxLife over the starting team, not of the life it started
    // with.
    const int top = war.teamStartList[0]->genList[0]->maxLife + war.teamStartList[0]->genList[1]->maxLife;
    const int start = war.teamStartList[0]->genList[0]->life + war.teamStartList[0]->genList[1]->life;
    // Only present life counts: 0 + 500. The 200 wounded don't enter this number.
    EXPECT_EQ(Text(over->teamA->PreText_BloodNum), "500/" + std::to_string(top));
    EXPECT_TRUE(logs.Contains("ShowInfo:"));
    // the share lost, rounded to 2 decimals, halves away from zero: 1 of 3 is 33.33, 1 of 8 is 12.5
    const struct {
        int startLife, nowLife;
        // 1 lost of 3 is 33.333, cut to two places; 12.5 gets no trailing zero. A side that
        // started with no life shows 0 rather than dividing by it.
        const char* share;
    } shares[] = {{3, 2, "33.33"}, {8, 7, "12.5"}, {0, 0, "0"}};
    for (const auto& s : shares) {
        over->teamA->ShowInfo("a", 10, s.startLife, s.nowLife, 0);
        EXPECT_EQ(Text(over->teamA->PreText_Life),
                  LanguageCFG::GetText("team_die", Rep::GetRep("p0", s.startLife - s.nowLife, "p1", s.share)))
            << s.startLife;
    }
    (void)start;
    // a starting general no longer in the team counts its life but nothing now
    war.teamList[1]->genList.clear();
    // Both lists are emptied, so the starting generals can be found neither among the living nor
    // among the dead.
    war.teamList[1]->dieGenList.clear();
    over->teamB->ShowInfo(*war.teamStartList[1], *war.teamList[1]);
    // "top" was summed over side 0, so this holds as long as both fixture teams have the same
    // total maxLife.
    EXPECT_EQ(Text(over->teamB->PreText_BloodNum), "0/" + std::to_string(top));
    // an empty king slot: the back image, no icon
    auto* king = over->kingDoctor[0];
    ASSERT_NE(king, nullptr);
    king->ShowInfo("", 0, nullptr);
    EXPECT_TRUE(king->GetObjByName("Img_headBack")->ActiveSelf());
    EXPECT_FALSE(king->GetObjByName("Canvas_head")->ActiveSelf());
    EXPECT_FALSE(king->RawImg_Icon->ActiveSelf());
    // Filling the slot after it was shown empty must bring the icon back.
    king->ShowInfo("k1", 3, nullptr);
    EXPECT_EQ(Text(king->PreText_Name), GenCFG::GetGenName("k1", 0, 0) + "3" + LanguageCFG::GetText("ji"));
    EXPECT_TRUE(king->RawImg_Icon->ActiveSelf());
}

TEST(GameOverLogo, IndexAndAtlasPathFromTheResultAndTheReply) {
    ModPar_GameOverMod par;
    // A win gives index 1 even with end type 3; without a win an end type gives 2, otherwise 0.
    // The one-entry logo list covers index 0, so "a" becomes the sprite "a_140", while index 1
    // lies past its end and gives an empty path. A string in place of the list also gives an empty
    // path.
    const struct {
        int result, endType;
        const char* reply;
        int index;
        const char* atlas;
    } cases[] = {
        {1, 3, "{}", 1, ""},
        {-1, 3, "{}", 2, ""},
        {0, 0, R"({"additional":{"extParObj":{"resultLogos":["a"]}}})", 0, "Image/UI/Other/Game[a_140]"},
        {1, 0, R"({"additional":{"extParObj":{"resultLogos":["a"]}}})", 1, ""},
        {1, 0, R"({"additional":{"extParObj":{"resultLogos":"ab"}}})", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        par.result = c.result;
        par.endType = c.endType;
        par.battleResultJs = TezJson::JsonMapper::ToObject(c.reply);
        // Both outputs start with values that no case expects, so an output the call fails to
        // write shows up, the empty path included.
        int index = -1;
        std::string atlas = "x";
        par.CalcResultLogoIndexOrAtlasPath(index, atlas);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(atlas, c.atlas);
    }
    par.localReplayJs = TezJson::JsonMapper::ToObject(R"({"a":1})");
    par.Dispose();
    EXPECT_TRUE(par.battleResultJs.IsNull());
    EXPECT_TRUE(par.localReplayJs.IsNull());
}

}  // namespace
}  // namespace tez::test
