#include "story/StoryPlayerStyle0Mod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/TimeTaskManager.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "missions/MissionsRegistration.h"
#include "story/RunMissionManager.h"
#include "tests/support/TempDir.h"

#include "core/json/JsonMapper.h"
#include "platform/ui/text/Text.h"
#include "story/StoryMaskBackUIControl.h"
#include "story/StoryVideoUIControl.h"
#include "story/StoryWindowTestFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/InfoScrollViewImageControl.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

class Style0Window : public StoryWindowTest {
  protected:
    // A record of the paragraph whose decision callback notes every name and answers `closes`.
    std::shared_ptr<ModPar_StoryPlayerStyle0Mod> Record(const std::string& paragraph) {
        auto par = std::make_shared<ModPar_StoryPlayerStyle0Mod>();
        par->extParJs = JsonMapper::ToObject(paragraph);
        par->superClickModJsonUniqueLicense = [this](TezModBase*, const JsonData&, const std::string& name,
                                                     const std::string&, const JsonData&) {
            names.push_back(name);
            return closes;
        };
        return par;
    }
    static std::string Shown(const StoryPlayerStyle0Mod& mod, const char* name) {
        const platform::SceneObject* o = mod.GetObjByName(name);
        const auto* text = o != nullptr ? o->GetComponentInChildren<platform::Text>(true) : nullptr;
        return text != nullptr ? text->text() : "<no text>";
    }
    static bool Active(const platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
    void TapMask(const StoryPlayerStyle0Mod& mod) { Tap(mod, mod.GetObjByName("MaskBack")); }

    std::vector<std::string> names;
    bool closes = false;
};

// normalPar.modLockingDelay 1.5: taps in the first 1.5 s after the start are refused, and a new
// paragraph after 1 s does not start the lock again.
TEST_F(Style0Window, TapsAreRefusedForTheLockDelayFromTheFirstStartOnly) {
    const char* paragraph = R"({"normalPar": {"msg": "一", "modLockingDelay": 1.5}})";
    StoryPlayerStyle0Mod* mod = OpenStyle0(Record(paragraph));
    ASSERT_NE(mod, nullptr);
    TapMask(*mod);
    Run(1);
    TapMask(*mod);
    EXPECT_TRUE(names.empty());
    mod->ResetModPar(Record(R"({"normalPar": {"msg": "二", "modLockingDelay": 1.5}})"));
    EXPECT_EQ(Shown(*mod, "Text_Msg_Simple"), "二");
    Run(0.4);
    TapMask(*mod);
    EXPECT_TRUE(names.empty());
    Run(0.2);
    TapMask(*mod);
    EXPECT_EQ(names, std::vector<std::string>{"MaskBack"});
    // The record's own delay comes first.
    auto own = Record(paragraph);
    own->modLockingDelay = 3;
    EXPECT_FLOAT_EQ(own->GetModLockingDelay(), 3);
}

// {"delay": 2.9, "delayJump": 4} reports "delayJump" after 2 s of game time; a new paragraph
// starts the wait again; without a number there is no jump.
TEST_F(Style0Window, TheAutomaticJumpWaitsWholeSeconds) {
    StoryPlayerStyle0Mod* mod =
        OpenStyle0(Record(R"({"normalPar": {"msg": "一", "autoJumpObj": {"delay": 2.9, "delayJump": 4}}})"));
    ASSERT_NE(mod, nullptr);
    Run(1.9);
    EXPECT_TRUE(names.empty());
    Run(0.2);
    EXPECT_EQ(names, std::vector<std::string>{"delayJump"});
    Run(3);
    EXPECT_EQ(names.size(), 1u);

    names.clear();
    mod->ResetModPar(Record(R"({"normalPar": {"msg": "二", "autoJumpObj": {"delay": 2}}})"));
    Run(1.5);
    mod->ResetModPar(Record(R"({"normalPar": {"msg": "三", "autoJumpObj": {"delay": 2}}})"));
    Run(1.5);
    EXPECT_TRUE(names.empty());
    Run(0.6);
    EXPECT_EQ(names, std::vector<std::string>{"delayJump"});

    names.clear();
    for (const char* jump : {R"({"delayJump": 4})", R"({"delay": "2", "delayJump": 4})"}) {
        SCOPED_TRACE(jump);
        mod->ResetModPar(Record(std::string(R"({"normalPar": {"msg": "四", "autoJumpObj": )") + jump + "}}"));
        Run(3);
        EXPECT_TRUE(names.empty());
    }
}

// The style-0 window is gone, or on its way out: the tap that closes it may already have destroyed
// it, so this asks the window manager, never a pointer the test held.
bool ClosedOrReleasing() {
    TezModBase* open = ModManage::GetModBaseByName(StoryPlayerStyle0Mod::kModName);
    return open == nullptr || open->IsRelease();
}

// The decision callback's answer closes the window or keeps it; without a callback the mask alone
// closes it, unless clickBackFunc refuses; the back key is a tap on the mask and always handled.
TEST_F(Style0Window, TheClickRuleAndTheBackKey) {
    StoryPlayerStyle0Mod* mod = OpenStyle0(Record(R"({"normalPar": {"msg": "一"}})"));
    ASSERT_NE(mod, nullptr);
    TapMask(*mod);
    EXPECT_EQ(mod->TryEscapeAndStop(false), 1);
    EXPECT_EQ(mod->TryEscapeAndStop(true), 1);
    EXPECT_EQ(names, (std::vector<std::string>{"MaskBack", "MaskBack"}));
    EXPECT_FALSE(mod->IsRelease());
    closes = true;
    TapMask(*mod);
    EXPECT_TRUE(ClosedOrReleasing());
    Run(1);

    int asked = 0;
    auto plain = std::make_shared<ModPar_StoryPlayerStyle0Mod>();
    plain->msg = "没有段落";
    plain->clickBackFunc = [&](TezModBase*) { return ++asked > 1; };
    mod = OpenStyle0(plain);
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Shown(*mod, "Text_Msg_Simple"), "没有段落");
    mod->DoClickObject("playEndJump", "");
    TapMask(*mod);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(mod->IsRelease());
    TapMask(*mod);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(ClosedOrReleasing());
}

// Which layout each paragraph gets, and what it shows.
TEST_F(Style0Window, SimpleAndNormalLayouts) {
    Video("a.mp4", 5);
    StoryPlayerStyle0Mod* mod = OpenStyle0(Record(R"({"normalPar": {"msg": "只有话"}})"));
    ASSERT_NE(mod, nullptr);
    EXPECT_TRUE(Active(mod->SimpleContainer));
    EXPECT_FALSE(Active(mod->NormalContainer));
    EXPECT_EQ(Shown(*mod, "Text_Msg_Simple"), "只有话");

    // A title alone: the normal layout, the title row, an empty message.
    mod->ResetModPar(Record(R"({"normalPar": {"title": "桃园"}})"));
    EXPECT_TRUE(Active(mod->NormalContainer));
    EXPECT_FALSE(Active(mod->SimpleContainer));
    EXPECT_TRUE(Active(mod->TitalContainer));
    EXPECT_EQ(Shown(*mod, "PreText_Title"), "桃园");
    EXPECT_EQ(Shown(*mod, "Text_Msg"), "");

    // A picture without title or message hides their block; the next message shows it again.
    mod->ResetModPar(Record(R"({"normalPar": {"imageUrl": "Image/UI/Public/Common[panel]"}})"));
    EXPECT_FALSE(Active(mod->Title_text));
    EXPECT_TRUE(Active(mod->RawImageContainer));
    mod->ResetModPar(
        Record(R"({"normalPar": {"imageUrl": "Image/UI/Public/Common[panel]", "msg": "再说"}})"));
    EXPECT_TRUE(Active(mod->Title_text));
    EXPECT_FALSE(Active(mod->TitalContainer));
    EXPECT_EQ(Shown(*mod, "Text_Msg"), "再说");
    // A web picture must be https.
    {
        LogCapture log;
        mod->ResetModPar(Record(R"({"normalPar": {"imageUrl": "http://example.com/a.png"}})"));
        EXPECT_EQ(mod->InfoScrollImage_Back->nearUrl, "Image/UI/Public/Common[panel]");
        EXPECT_TRUE(log.Contains(
            "StoryPlayerStyle0Mod shows only https pictures, refused: http://example.com/a.png"));
    }

    // "Msg" present and empty wins over the record's msg; the speaker's name is the title.
    auto record = Record(R"({"Msg": "", "sName": "刘备"})");
    record->msg = "记录的话";
    EXPECT_EQ(record->GetMsg(), "");
    EXPECT_EQ(record->GetTitle(), "刘备");

    // A dialogue video whose end is configured reports "playEndJump".
    mod->ResetModPar(Record(
        R"({"normalPar": {"title": "视频", "videoObj": {"url": "a.mp4", "loop": 0, "playEndJump": 2}}})"));
    ASSERT_NE(mod->VideoCanvas, nullptr);
    EXPECT_TRUE(Active(mod->VideoCanvas->Object()));
    EXPECT_EQ(mod->VideoCanvas->playUrl, "a.mp4");
    Run(6);
    EXPECT_EQ(names, std::vector<std::string>{"playEndJump"});

    // Kept as written: only a videoObj, no title or picture: the simple layout and no video.
    mod->ResetModPar(Record(R"({"normalPar": {"msg": "无视频", "videoObj": {"url": "a.mp4"}}})"));
    EXPECT_TRUE(Active(mod->SimpleContainer));
    EXPECT_FALSE(Active(mod->VideoCanvas->Object()));
}

// A record of another type: one error line, and the window closes on the next frame.
TEST_F(Style0Window, ARecordOfAnotherTypeClosesTheWindow) {
    LogCapture log;
    auto other = std::make_shared<ModPar_StoryPlayerModExtend>();
    StoryPlayerStyle0Mod* mod = OpenStyle0(other);
    EXPECT_TRUE(log.Contains("StoryPlayerStyle0Mod needs a ModPar_StoryPlayerStyle0Mod record: closing"));
    EXPECT_TRUE(mod == nullptr || mod->IsRelease());
    Run(0.5);
    EXPECT_EQ(ModManage::GetModBaseByName(StoryPlayerStyle0Mod::kModName), nullptr);
}

// On a screen wider than tall a mask video "a.mp4" becomes "a_h.mp4" only when that video ships;
// the mask falls back to the record's style and picture.
TEST_F(Style0Window, TheMaskObjectAndItsLandscapeVideo) {
    const struct Case {
        const char* name;
        int width, height;
        const char* url;
        const char* expected;
    } cases[] = {
        {"wide, shipped", 1920, 1080, "a.mp4", "a_h.mp4"},
        {"wide, not shipped", 1920, 1080, "b.mp4", "b.mp4"},
        {"tall", 1080, 1920, "a.mp4", "a.mp4"},
        {"square", 1080, 1080, "a.mp4", "a.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TezSceneBase::screenWidth = c.width;
        TezSceneBase::screenHeight = c.height;
        auto record = Record(std::string(R"({"normalPar": {"backObj": {"style": 4, "videoObj": {"url": ")") +
                             c.url + R"("}}}})");
        const JsonData mask = record->GetMaskBackJsonClone();
        EXPECT_EQ(mask["videoObj"]["url"].ToText(), c.expected);
    }
    auto plain = std::make_shared<ModPar_StoryPlayerStyle0Mod>();
    plain->maskBackStyle = 3;
    plain->maskBackImageUrl = "Image/UI/Public/Common[panel]";
    EXPECT_EQ(plain->GetMaskBackJsonClone().ToJson(),
              R"({"style":3,"imageUrl":"Image/UI/Public/Common[panel]"})");
    EXPECT_EQ(Record(R"({"normalPar": {"backObj": {"imageUrl": "x"}}})")->GetMaskBackJsonClone().ToJson(),
              R"({"imageUrl":"x","style":0})");
}

// Reward objects that need no table: the literal array of style 2 and of any unlisted style, and
// no array without an object, an id or a package.
TEST_F(Style0Window, RewardObjectsWithoutTables) {
    const JsonData paragraph = JsonMapper::ToObject(R"({"area": "P_Nor_Miss", "missId": "m1"})");
    const struct Case {
        const char* obj;
        const char* expected;  // "" for none
    } cases[] = {
        {R"({"style": 2, "rwdDataArr": [{"type": 9, "id": "copper", "num": 5}]})",
         R"([{"type":9,"id":"copper","num":5}])"},
        {R"({"style": 7, "rwdDataArr": []})", "[]"},
        {R"({"style": 2})", ""},
        {R"({"style": 0, "id": ""})", ""},
        {R"({"id": ""})", ""},
        {R"({"style": 3, "payId": ""})", ""},
        {"[]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obj);
        const JsonData got =
            ModPar_StoryPlayerModExtend::GetRwdDataArrCloneFromObj(JsonMapper::ToObject(c.obj), paragraph);
        EXPECT_EQ(got.IsNull() ? std::string() : got.ToJson(), c.expected);
    }
    EXPECT_TRUE(
        ModPar_StoryPlayerModExtend::GetRwdDataArrCloneFromObj(JsonData(nullptr), paragraph).IsNull());
    const JsonData withCost =
        JsonMapper::ToObject(R"({"normalPar": {"costObj": {"style": 2, "rwdDataArr": [1]}}})");
    EXPECT_EQ(ModPar_StoryPlayerModExtend::GetRwdObjShowCloneFromExtraJs(withCost).ToJson(), "[1]");
}

}  // namespace
}  // namespace tez::test

namespace tez::test {
namespace {

// A story whose paragraphs open the narration window: the first tap on the mask plays the next
// paragraph in the same window, the second closes it for a fly-up, and the story ends.
class Style0WindowInAStory : public StoryWindowTest {
  protected:
    void SetUp() override {
        StoryWindowTest::SetUp();
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        TableResets::All();
        RegisterConfig();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        RegisterMissions();
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        GameCFG::SetConfigForTests("missInfo", Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        GameCFG::SetConfigForTests("P_Nor_Miss", Js(R"({"ver": 1,
            "m1": {"type": 0, "name": "a", "actionType": 0, "actionData": "narrate"}})"));
        GameCFG::SetConfigForTests("storyList_normal", Js(R"({"ver": 1,
            "narrate": {"s0": {"type": 5, "termList": ["StoryPlayerStyle0Mod"],
                               "normalPar": {"msg": "第一段", "btnJumpObj": {"MaskBack": 1}}},
                        "s1": {"type": 5, "termList": ["StoryPlayerStyle0Mod"],
                               "normalPar": {"title": "桃园", "msg": "第二段", "btnJumpObj": {"MaskBack": 2}}},
                        "s2": {"type": 22, "Msg": "完", "winGotoIndex": [-1]}}})"));
        RoleDataClass::Instance().Init();
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss",
                                                    Js(R"({"m1": {"cfgMissId": "m1", "state": 1}})"));
    }
    void TearDown() override {
        TimeTaskManager::ResetForTests();
        ApplicationState::ResetForTests();
        TableResets::All();
        GameInfoBase::gameInfo.reset();
        StoryWindowTest::TearDown();
    }
    // One frame of the story players, the window manager's queue and the engine; the window's
    // template arrives when asked for.
    void Frame() {
        TimeTaskManager::Tick();
        const std::string path = bridge->GetModPrefabPath(StoryPlayerStyle0Mod::kModName);
        if (bridge->waiting.contains(path))
            bridge->Arrive(path, ReadSample("Prefab/Main/Story/StoryPlayerStyle0Mod.prefab"));
        UIClass::RunMod();
        platform::Engine::Step();
    }
    static StoryPlayerStyle0Mod* Window() {
        return dynamic_cast<StoryPlayerStyle0Mod*>(
            ModManage::GetModBaseByName(StoryPlayerStyle0Mod::kModName));
    }
    static std::string Message(const StoryPlayerStyle0Mod& mod, const char* name) {
        const auto* text = mod.GetObjByName(name)->GetComponentInChildren<platform::Text>(true);
        return text != nullptr ? text->text() : "<no text>";
    }

    TempDir dir;
};

TEST_F(Style0WindowInAStory, TapsOnTheMaskPlayTheStoryOn) {
    int ends = 0;
    auto pm = std::make_shared<RunMissExtPm>();
    pm->endCallAction = [&ends] { ++ends; };
    ASSERT_TRUE(RunMissionManager::TryRunMissionNormal("test", "P_Nor_Miss", "m1", pm));
    for (int i = 0; i < 5; ++i) Frame();
    StoryPlayerStyle0Mod* mod = Window();
    ASSERT_NE(mod, nullptr);
    ASSERT_NE(mod->storyPar, nullptr);
    EXPECT_EQ(mod->storyPar->extParJs["storyId"].ToText(), "narrate");
    EXPECT_EQ(Message(*mod, "Text_Msg_Simple"), "第一段");

    Tap(*mod, mod->GetObjByName("MaskBack"));
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(Window(), mod);
    EXPECT_FALSE(mod->IsRelease());
    EXPECT_EQ(Message(*mod, "PreText_Title"), "桃园");
    EXPECT_EQ(Message(*mod, "Text_Msg"), "第二段");

    Tap(*mod, mod->GetObjByName("MaskBack"));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Window(), nullptr);
    const std::vector<std::string> flyUps = FlyUps();
    EXPECT_NE(std::find(flyUps.begin(), flyUps.end(), "完"), flyUps.end());
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace tez::test
