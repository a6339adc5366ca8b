// The fully automatic battle on a stepped clock over the real registrations, the sample
// templates and the stand-in's game server: a short fight stored in the role data is settled
// behind the loading screen, whose dots and logos change on fixed steps, and its result reaches
// the server through the result window; a stored fight that gives no battle sends nothing.
#include "battle/ui/WarChessEndTestFixture.h"

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "battle/ui/GameOverMod.h"
#include "battle/ui/WarChessFullyAutomaticMod.h"
#include "core/GZlib.h"
#include "core/MathUtils.h"
#include "login/base/AccountCls.h"
#include "net/ByteArray.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/text/Text.h"
#include "roledata/RoleDataClass.h"
#include "teams/base/RFightTeams.h"
#include "ui/framework/CommonWindowMod.h"

namespace tez::test {
namespace {

using platform::LogType;

// Runs the window on the stepped clock with a fixed random seed, a fight placed in the role data
// and the return to the map replaced by a counter. Window sees the automatic window only while it
// is on top; Gone searches the whole stack.
class FullyAutomatic : public WarChessSnapshots {
  protected:
    void SetUp() override {
        WarChessSnapshots::SetUp();
        UseResultWindowSamples();
        GameCFG::SetConfigForTests("warChessSkill", Parse(TestData("orders_skills.json")));
        BasicDataLogic::InitCFG(true);
        // A fixed seed makes the draws from this generator repeat, so the fight takes the same
        // course in each run.
        MathUtils::random.Seed(7);
        AccountCls::current_role_id = "1001";
        // no battle window under the automatic one
        SceneObject::Destroy(windowObj);
        Engine::Step(1);
        // The hook captures this fixture, so TearDown has to remove it before the fixture dies.
        RFightTeams::backToMainMapMod.Install([this](bool) { ++backs; });
    }
    void TearDown() override {
        RFightTeams::backToMainMapMod.ResetForTests();
        AccountCls::current_role_id.clear();
        RoleDataClass::ResetForTests();
        WarChessSnapshots::TearDown();
    }
    // The role's stored fight of team 1, as the server writes it.
    static void StoreFight(const std::string& text) {
        JsonData entry = JsonData::NewObject();
        entry.SetString("value", text);
        JsonData strings = JsonData::NewObject();
        strings.SetJsonData("fight1", entry);
        JsonData root = JsonData::NewObject();
        root.SetJsonData("strings", strings);
        RoleDataClass::Instance().SetData(root, "");
    }
    // Both sides with the basic attack, the other side weaker: the AI plays it to an end.
    static std::string Battle() {
        // One basic attack and three empty skill slots for all four generals, so the sides differ
        // in position and in the life given to the second side, 200 and 150.
        const std::string skills = R"("skillIDArr":["PuGong","","",""])";
        return StageText(
            SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[0,0],)" + skills) + "," +
                                GenText("g2", R"("flag":0,"hash":1,"XY":[0,2],)" + skills)) +
                "," +
                SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[3,0],"life":200,)" + skills) +
                                    "," +
                                    GenText("c2", R"("flag":1,"hash":1001,"XY":[3,2],"life":150,)" + skills)),
            R"("additional":{"fightType":"storyFt1","title":"桃园初战"})");
    }
    template <class T>
    static T* Top(const char* name) {
        TezModBase* top = UIClass::GetTopUIModBase();
        return top != nullptr && top->MODNAME == name ? dynamic_cast<T*>(top) : nullptr;
    }
    static WarChessFullyAutomaticMod* Window() {
        return Top<WarChessFullyAutomaticMod>(WarChessFullyAutomaticMod::kModName);
    }
    // No window of that name on the window stack any more.
    static bool Gone() {
        for (const auto& handle : UIClass::uiModList) {
            const auto obj = handle.lock();
            const auto* mod = obj != nullptr ? obj->GetComponent<TezModBase>() : nullptr;
            if (mod != nullptr && mod->MODNAME == WarChessFullyAutomaticMod::kModName) return false;
        }
        return true;
    }
    static std::string Text(SceneObject* obj) {
        const auto* text = obj != nullptr ? obj->GetComponentInChildren<platform::Text>(true) : nullptr;
        // The marker tells a missing text component from a text that is empty, and shows up in the
        // failure message.
        return text != nullptr ? text->text() : std::string("<no text>");
    }
    // Each received message adds 0 or 1, however often the name occurs in it.
    int ResultsSent() const {
        int n = 0;
        for (const std::string& text : servers.GameReceived())
            n += text.find("c2s_battle_result") != std::string::npos;
        return n;
    }

    // How often the game asked to go back to the main map.
    int backs = 0;
};

TEST_F(FullyAutomatic, AShortFightIsSettledBehindTheLoadingScreenAndItsResultReachesTheServer) {
    StoreFight(ByteArray::GetCompressString(Battle()));
    // Read before the window opens, so it is no later than the window's own startTs. The time
    // measured from here can therefore only be longer than the one EndIE waits for.
    const double opened = Engine::RealtimeSinceStartup();
    RFightTeams::OpenFightWarChessModShort();
    // PreText_Loading is set by StartIE after its first frame. The other elements are looked up in
    // the same stretch without a wait, so once it is there they can be checked too.
    ASSERT_TRUE(RunUntil([] { return Window() != nullptr && Window()->PreText_Loading != nullptr; }));
    WarChessFullyAutomaticMod* mod = Window();
    ASSERT_NE(mod->modPar_WarChessFullyAutomaticMod, nullptr);
    EXPECT_EQ(mod->modPar_WarChessFullyAutomaticMod->stageID, "");
    EXPECT_TRUE(mod->modPar_WarChessFullyAutomaticMod->stageData.IsObject());
    EXPECT_EQ(mod->pendingMod->opener, "RFightTeams");
    // the invisible lock, the four elements, the screen on top at full opacity
    EXPECT_TRUE(mod->IsLockLoading());
    ASSERT_NE(mod->lockLoadingGameObject, nullptr);
    ASSERT_NE(mod->RawImage0, nullptr);
    ASSERT_NE(mod->RawImage1, nullptr);
    RunSeconds(0.5);  // its entrance fades in
    EXPECT_FLOAT_EQ(mod->lockLoadingGameObject->GetComponent<platform::CanvasGroup>()->Alpha(), 1.0F);
    // Only the start of the text is compared, as the number of dots depends on the fixed steps run
    // so far.
    EXPECT_EQ(Text(mod->PreText_Loading).rfind("自动战斗中", 0), 0u) << Text(mod->PreText_Loading);

    // The evaluation ends within about 2 s; the screen stays 3 s from the window's start.
    // (started: its elements looked up)
    ASSERT_TRUE(RunUntil(
        [] {
            GameOverMod* over = Top<GameOverMod>(GameOverMod::kModName);
            return over != nullptr && over->CanvasC2 != nullptr;
        },
        20));
    EXPECT_GE(Engine::RealtimeSinceStartup() - opened, WarChessFullyAutomaticMod::DELAY_SEC);
    // EndIE turns the recording off before it opens the result window, so the flag must already be
    // false here.
    EXPECT_FALSE(WarChessCombatEvaluation::creatReviewData);
    GameOverMod* over = Top<GameOverMod>(GameOverMod::kModName);
    ASSERT_NE(over->modPar, nullptr);
    EXPECT_EQ(over->modPar->result, WarChessCombatEvaluation::endIndex);
    // The result window must get the very record the engine holds, not an equal one.
    EXPECT_EQ(over->modPar->warData, ServerLogic::warData);
    EXPECT_EQ(over->pendingMod->opener, WarChessFullyAutomaticMod::kModName);
    ASSERT_TRUE(over->modPar->localReplayJs.IsObject()) << "the recorded replay travels as the local replay";
    EXPECT_GT(over->modPar->localReplayJs["actionList"].Count(), 2);
    ASSERT_NE(over->GetObjByName("Btn_Replay"), nullptr);
    EXPECT_TRUE(over->GetObjByName("Btn_Replay")->ActiveSelf());
    // Exactly one result: the server must have received it, and not twice.
    EXPECT_TRUE(RunUntil([this] { return servers.BattleResults() == 1; }));
    EXPECT_TRUE(RunUntil([] { return Gone(); })) << "the automatic window closes";
    // Errors are logged rather than thrown on several paths, so a run that looks right could still
    // hide one.
    for (const auto& m : logs.Messages()) EXPECT_NE(m.type, LogType::Error) << m.message;
}

// Steps the clock by one fixed step at a time and compares the visible text and logos with the
// window's own step counter.
TEST_F(FullyAutomatic, TheDotsMoveEveryTwentyFixedStepsAndTheLogosEveryThirty) {
    StoreFight(ByteArray::GetCompressString(Battle()));
    WarChessFullyAutomaticMod::StartWarChess("test");
    ASSERT_TRUE(RunUntil([] { return Window() != nullptr && Window()->PreText_Loading != nullptr; }));
    WarChessFullyAutomaticMod* mod = Window();
    const std::string base = "自动战斗中";
    const char* dots[] = {".", "..", "..."};
    std::string text = Text(mod->PreText_Loading);
    bool logo0 = mod->RawImage0->ActiveSelf();
    EXPECT_NE(logo0, mod->RawImage1->ActiveSelf()) << "one logo at a time";
    int textChanges = 0, logoChanges = 0;
    // Read while the window lives: it closes once the battle is settled.
    int potNum = mod->potNum, imageIndex = mod->imageIndex;
    for (int step = 0; step < 150 && Window() == mod; ++step) {
        // The counter is read before and after the step, and the multiples in between are counted.
        // A step from 59 to 60 adds one to both totals, and a clock step that runs no FixedUpdate
        // or several is still counted correctly.
        const int zone = mod->gameZone;
        Engine::StepSeconds(Engine::FixedDeltaTime());
        // The window may have closed within this step, so mod must not be read past this point.
        if (Window() != mod) break;
        potNum = mod->potNum;
        imageIndex = mod->imageIndex;
        for (int z = zone + 1; z <= mod->gameZone; ++z) {
            if (z % 20 == 0) ++textChanges;
            if (z % 30 == 0) ++logoChanges;
        }
        const std::string now = Text(mod->PreText_Loading);
        if (now != text) {
            // potNum was already raised after the text was set, so the dots on show belong to
            // potNum - 1: a potNum of 2 means index 1, "..".
            ASSERT_EQ(now, base + dots[(mod->potNum - 1) % 3]) << "at fixed step " << mod->gameZone;
            EXPECT_EQ(mod->gameZone % 20, 0) << "the text changes on every 20th fixed step only";
            text = now;
        }
        // Watching one logo is enough to see a switch, since the check after this block requires
        // the other to be its opposite.
        if (mod->RawImage0->ActiveSelf() != logo0) {
            EXPECT_EQ(mod->gameZone % 30, 0) << "the logos switch on every 30th fixed step only";
            logo0 = mod->RawImage0->ActiveSelf();
        }
        EXPECT_NE(mod->RawImage0->ActiveSelf(), mod->RawImage1->ActiveSelf());
    }
    // Three changes go from "." through ".." and "..." back to ".".
    EXPECT_GE(textChanges, 3) << "a whole cycle of dots";
    EXPECT_GE(logoChanges, 2);
    // StartIE's own RefreshLoadingText(0) leaves potNum at 1, so one is taken off to get the
    // updates made by FixedUpdate. The same holds for imageIndex, which the first logo raises to
    // 1.
    EXPECT_EQ(potNum - 1, textChanges) << "one text update per 20 steps after the first";
    EXPECT_EQ(imageIndex - 1, logoChanges);
}

// Runs four stored texts through the same exit: an error in the log, the message box, the window
// closed, and the map only after the confirm.
TEST_F(FullyAutomatic, AStoredFightWithoutABattleIsLoggedToldAndSendsNothing) {
    struct Case {
        const char* name;
        std::string stored;
        // A part of the error text that must appear in the log.
        const char* logged;
    };
    // The first three fail in decoding: the array decompresses but is not an object, and the 2048
    // characters exceed the limit of 1024 set below. The demo stage decodes well but carries no
    // battle, so its error comes from NoBattle and names the stage.
    const Case cases[] = {
        {"damaged", "not a stored battle!", WarChessFullyAutomaticMod::kDecodeError},
        {"not an object", ByteArray::GetCompressString("[1,2]"), WarChessFullyAutomaticMod::kDecodeError},
        {"over the inflate limit", std::string(2048, 'A'), WarChessFullyAutomaticMod::kDecodeError},
        {"a demo stage", ByteArray::GetCompressString(R"({"demoStageID":"root0_s1"})"),
         "demo stage root0_s1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shown messages, the counter and the log are shared by the cases, so each case starts
        // by emptying them.
        MessageManager::shown.clear();
        backs = 0;
        StoreFight(c.stored);
        // Lowered before StartWarChess, which decodes the text during the call. The other three
        // texts are shorter than 1024 and are not refused for their length.
        GZlib::maxInflatedLen = 1024;
        logs.Clear();
        WarChessFullyAutomaticMod::StartWarChess("RFightTeams");
        ASSERT_TRUE(RunUntil([] { return Window() != nullptr; }));
        GZlib::maxInflatedLen = GZlib::DEFAULT_MAX_INFLATED_LEN;
        EXPECT_TRUE(Window()->modPar_WarChessFullyAutomaticMod->stageData.IsNull());
        ASSERT_TRUE(RunUntil([] { return !MessageManager::shown.empty(); }));
        EXPECT_EQ(MessageManager::shown[0].msg, WarChessFullyAutomaticMod::kNoBattleMsg);
        // At least one, because a failed decoding logs more than one error: the text, the reason
        // and later NoBattle's line.
        EXPECT_GE(logs.Count(LogType::Error, c.logged), 1);
        // the stored text follows the decode error, whole unless it was refused for its length
        if (c.logged == WarChessFullyAutomaticMod::kDecodeError)
            EXPECT_EQ(
                logs.Count(LogType::Error, std::string(WarChessFullyAutomaticMod::kDecodeError) + c.stored),
                c.stored.size() > 1024 ? 0 : 1);
        EXPECT_TRUE(RunUntil([] { return Gone(); })) << "the window closes";
        // Closing the window alone must not leave for the map; only the confirm below may do that.
        EXPECT_EQ(backs, 0);
        // the box's confirm, the one way out of a strong box, goes back to the map
        ASSERT_TRUE(RunUntil([] { return Top<CommonWindowMod>(MessageManager::kModName) != nullptr; }));
        Top<CommonWindowMod>(MessageManager::kModName)->Btn_Default_ClickFun({}, "");
        EXPECT_EQ(backs, 1);
        // An empty stack keeps this case's windows from being taken for those of the next one.
        ASSERT_TRUE(RunUntil([] { return UIClass::uiModList.empty(); }));
        // Leaves time for a result window that opens late, so the check below is not passed merely
        // by looking too early.
        RunSeconds(0.5);
        EXPECT_EQ(Top<GameOverMod>(GameOverMod::kModName), nullptr);
    }
    // Checked once after the loop, so it covers all four cases.
    EXPECT_EQ(ResultsSent(), 0);
}

}  // namespace
}  // namespace tez::test
