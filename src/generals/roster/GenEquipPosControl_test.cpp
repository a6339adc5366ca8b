// A general's equipment slot from its sample template, over fixture tables and role data given
// as the server sends them, with the server clock anchored and run on by the frames: the empty
// slot with its weapon types, the worn item's cell and the change cooldown's count-down.
#include "generals/roster/GenEquipPosControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "config/GameCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapRegistration.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonMapper;

constexpr int64_t T = 1'700'000'000;  // a whole server second

// Gives each test one slot made from its sample template on the game canvas, with the tables it
// reads and the server clock anchored at T.
class GenEquipPosTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        // the cell's round head of the wearer
        RegisterWorldMap();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        // One general has fewer weapon types than the slot has labels, the other has seven for
        // five labels, so both the hiding and the cut-off are reached.
        GameCFG::SetConfigForTests("genCon", JsonMapper::ToObject(R"({
          "g_two": {"xing": "关", "ming": "羽", "w0TypeList": [1, 3]},
          "g_seven": {"xing": "吕", "ming": "布", "w0TypeList": [0, 1, 2, 3, 4, 0, 1]}})"));
        GameCFG::SetConfigForTests("propCon", JsonMapper::ToObject(R"({
          "eq_sword": {"name": "铁剑", "mainType": 1, "extType": 1, "quality": 2}})"));
        // The removal cooldown is one hour here, so an item put on at second t is free after t +
        // 3600. The tests' times are all worked out from that.
        GameCFG::SetConfigForTests(
            "basic",
            JsonMapper::ToObject(R"({"public": {"vip_LvNum": [0], "vip_equip_removalCD_hours": [1]}})"));
        // The clock is set in milliseconds, while in_time and the count-down work in seconds.
        GameTime::ReTimeSyns(0, T * 1000);
        const std::string path = GenEquipPosControl::kCellPath;
        // Stored under the same path that ShowEquipInfo asks for when it takes a cell.
        UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, ReadSample(path));
        const std::string key = "Prefab/Main/Team/Comp/GenEquipPos.prefab";
        SceneObject* o = platform::TemplateAsset::Parse(key, ReadSample(key))->Instantiate(gameCanvas);
        Engine::Step();
        slot = o->GetComponent<GenEquipPosControl>();
        ASSERT_NE(slot, nullptr);
    }
    void TearDown() override {
        // The role data is one shared instance, so it is reset here to keep items from reaching
        // the next test.
        RoleDataClass::ResetForTests();
        RosterWindowTest::TearDown();
    }
    // The role's items and what is worn, as the server's root objects.
    static void Role(const std::string& equips, const std::string& workEquips) {
        // Both arguments are JSON objects keyed by equipment key. The same key links an item to
        // its wear record, and a test can leave out either side.
        RoleDataClass::Instance().SetData(
            JsonMapper::ToObject(R"({"equips": )" + equips + R"(, "work_equips": )" + workEquips + "}"), "");
    }
    // One frame of a quarter second each.
    static void Seconds(double s) {
        // Parts below a quarter second are cut off: 0.5 gives two frames, 0.3 just one.
        for (int i = 0; i < static_cast<int>(s * 4); ++i) Engine::StepSeconds(0.25);
    }
    bool Shown(const char* name) const {
        const SceneObject* o = slot->GetObjByName(name);
        // Looks at the object's own flag, not its parents', so a child of a hidden canvas can
        // still count as shown. A missing child counts as hidden.
        return o != nullptr && o->ActiveSelf();
    }
    std::string TextOf(const std::string& name) const {
        const SceneObject* o = slot->GetObjByName(name);
        auto texts = o != nullptr ? o->GetComponentsInChildren<platform::TextGraphic>(true)
                                  : std::vector<platform::TextGraphic*>{};
        return texts.empty() ? "<none>" : texts.front()->text();
    }
    std::string CoolTime() {
        Engine::Step();  // the text's own layout pass
        return TextOf("PreText_CoolTime");
    }
    void WearAt(int64_t inTime) {
        // Item, wearer and position stay fixed, so tests that use this differ only in when the
        // item was put on.
        Role(R"({"k1": {"id": "eq_sword"}})",
             R"({"k1": {"genId": "g_two", "pos": 1, "in_time": )" + std::to_string(inTime) + "}}");
    }

    GenEquipPosControl* slot = nullptr;
    LogCapture log;
};

// The cases redraw the same slot one after another, so each also checks that the labels of the
// case before are gone: the hidden-types case follows one that showed all five. A general the
// table lacks must give no labels rather than fail.
TEST_F(GenEquipPosTest, AnOpenEmptySlotListsTheWeaponTypesOfSlotOne) {
    struct Case {
        const char* name;
        int pos;
        const char* gen;
        bool hideType;
        std::vector<std::string> labels;  // the texts of the labels shown, in order
    };
    const Case cases[] = {
        {"two types", 1, "g_two", false, {"剑", "枪"}},
        {"seven types: the first five", 1, "g_seven", false, {"扇", "剑", "刀", "枪", "弓"}},
        {"hidden types", 1, "g_seven", true, {}},
        {"another slot", 0, "g_two", false, {}},
        {"a general the table lacks", 1, "nobody", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot->ShowEmpty(c.pos, c.gen, c.hideType);
        Engine::Step();
        EXPECT_TRUE(Shown("CanvasEmpty"));
        EXPECT_FALSE(Shown("CanvasContent"));
        EXPECT_FALSE(Shown("CanvasTime"));
        EXPECT_TRUE(Shown("Img_Add")) << "no unlock before the game-server login";
        EXPECT_FALSE(Shown("Img_Lock"));
        EXPECT_TRUE(Shown("CanvasTypeName"));
        EXPECT_EQ(slot->ImG_Type->GetComponent<ImageGroupBase>()->imageIndex, c.pos);
        // Collects the visible labels from left to right by number, so a wrong order, a gap filled
        // by a stale label or an extra label all change the list.
        std::vector<std::string> shown;
        for (int j = 0; j < GenEquipPosControl::kTypeLabelCount; ++j) {
            const std::string label = "CanvasTypeName" + std::to_string(j);
            if (Shown(label.c_str())) shown.push_back(TextOf(label));
        }
        EXPECT_EQ(shown, c.labels);
    }
    EXPECT_EQ(GenEquipPosControl::posToEquipTypeArr, (std::array<int, 6>{2, 0, 1, 3, 4, 0}));
}

// The cell is taken once, fills the slot, and shows the item for the slot's general.
TEST_F(GenEquipPosTest, AWornItemShowsItsCellSizedToTheSlot) {
    // Two hours ago is past the one-hour cooldown, so this test sees the cell without a
    // count-down.
    WearAt(T - 7200);
    slot->ShowEquipInfo("g_two", "k1");
    Engine::Step();
    EXPECT_FALSE(Shown("CanvasEmpty"));
    EXPECT_TRUE(Shown("CanvasContent"));
    ASSERT_NE(slot->equipObj, nullptr);
    EXPECT_EQ(slot->equipObj->Parent(), slot->CanvasContent);
    auto* element = slot->equipObj->GetComponent<TezUIBase>();
    EXPECT_EQ(element->Width.unit, SetType::Percent);
    EXPECT_FLOAT_EQ(element->Width.val, 100);
    EXPECT_FLOAT_EQ(element->Height.val, 100);
    // The percent sizes above are only settings; the rectangles show that the layout really gave
    // the cell the slot's area.
    const platform::Rect cell = platform::RectTransform::Of(*slot->equipObj).GetRect();
    const platform::Rect area = platform::RectTransform::Of(*slot->CanvasContent).GetRect();
    EXPECT_FLOAT_EQ(cell.width, area.width);
    EXPECT_FLOAT_EQ(cell.height, area.height);
    const auto& pm = slot->equipObj->GetComponent<GridEquipBaseControl>()->equipGridPm;
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->id, "eq_sword");
    EXPECT_EQ(pm->equipKey, "k1");
    EXPECT_EQ(pm->equipGenId, "g_two");
    EXPECT_TRUE(pm->hideGen);
    EXPECT_FALSE(pm->isSelected);

    SceneObject* first = slot->equipObj;
    // The empty drawing only hides the content canvas and leaves the cell under it, so the next
    // item must find the same object.
    slot->ShowEmpty(1, "g_two", false);
    slot->ShowEquipInfo("g_two", "k1");
    EXPECT_EQ(slot->equipObj, first) << "kept while the slot lives";

    // Back to the pool: the cell goes with its record, the count-down with it.
    slot->ClearControl(true);
    EXPECT_EQ(slot->equipObj, nullptr);
    // The old pointer can still be read because the cell is pooled, not destroyed. It must have
    // left the slot and lost its item parameter.
    EXPECT_NE(first->Parent(), slot->CanvasContent);
    EXPECT_EQ(first->GetComponent<GridEquipBaseControl>()->equipGridPm, nullptr);
}

TEST_F(GenEquipPosTest, TheCooldownCountsDownOncePerServerSecond) {
    // Put on at T with one hour to run, so the first text stands for the full 3600 seconds.
    WearAt(T);
    slot->ShowEquipInfo("g_two", "k1");
    EXPECT_EQ(slot->equipLimitTime, 1);
    EXPECT_TRUE(Shown("CanvasTime"));
    EXPECT_EQ(CoolTime(), TimeFormatUtils::GetDurFormat(3600, "time_dur_clock_full"));
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        // Frames within one second leave a text written over it as it is.
        auto* text = slot->PreText_CoolTime->GetComponentInChildren<RichTextControl>(true);
        text->SetTextKey("x");
        // The first half second stays inside the same server second, so the routine skips its
        // write and the "x" remains. The second half crosses into the next one, and the text is
        // written again: 3599 seconds left in the first round, 3598 in the second.
        Seconds(0.5);
        EXPECT_EQ(TextOf("PreText_CoolTime"), "x");
        Seconds(0.5);
        EXPECT_EQ(CoolTime(), TimeFormatUtils::GetDurFormat(3600 - s, "time_dur_clock_full"));
    }
    // Three seconds off 3600 leave 3597, which is 59 minutes and 57 seconds. The literal also pins
    // the format, which the comparisons above take from the formatter itself.
    EXPECT_EQ(CoolTime(), "00:59:57");
}

// It shows zero for a second and is hidden in the first frame in which the end is past.
TEST_F(GenEquipPosTest, TheCountDownHidesOneSecondAfterZero) {
    // Put on 3599 seconds before T, so the end is T + 1. One second is left at T, zero at T + 1,
    // and at T + 2 the end is past: the routine hides the text and finishes.
    WearAt(T - 3600 + 1);
    slot->ShowEquipInfo("g_two", "k1");
    EXPECT_EQ(CoolTime(), "00:00:01");
    Seconds(1);
    EXPECT_EQ(CoolTime(), "00:00:00");
    EXPECT_TRUE(Shown("CanvasTime"));
    Seconds(1);
    EXPECT_FALSE(Shown("CanvasTime"));
    EXPECT_FALSE(slot->CountDownRunning());
}

TEST_F(GenEquipPosTest, NoCountDownWithoutACooldownLeft) {
    struct Case {
        const char* name;
        const char* workEquips;
    };
    // The first time is T - 3601, so its end is T - 1, already past, and the routine is not
    // started. One second later, at T - 3600, it would still start and show zero. Without a wear
    // record there is no time to count from.
    const Case cases[] = {
        {"put on an hour and a second ago", R"({"k1": {"genId": "g_two", "pos": 1, "in_time": 1699996399}})"},
        {"no wear record", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Role(R"({"k1": {"id": "eq_sword"}})", c.workEquips);
        slot->ShowEquipInfo("g_two", "k1");
        Engine::Step();
        EXPECT_TRUE(Shown("CanvasContent"));
        EXPECT_FALSE(Shown("CanvasTime"));
        EXPECT_FALSE(slot->CountDownRunning());
    }
}

TEST_F(GenEquipPosTest, ASlotDrawnEmptyAfterAnItemStopsItsCountDown) {
    WearAt(T);
    slot->ShowEquipInfo("g_two", "k1");
    ASSERT_TRUE(slot->CountDownRunning());
    slot->ShowEmpty(1, "g_two", false);
    EXPECT_FALSE(slot->CountDownRunning());
    EXPECT_EQ(slot->workEquip, nullptr);
    // Two more seconds give a routine that was wrongly left running the chance to show the time
    // again.
    Seconds(2);
    EXPECT_FALSE(Shown("CanvasTime"));
    EXPECT_FALSE(Shown("CanvasContent"));

    // A slot that goes away ends its count-down with it.
    slot->ShowEquipInfo("g_two", "k1");
    ASSERT_TRUE(slot->CountDownRunning());
    // Nothing is expected after this but that the following frames run through: the routine must
    // notice the destroyed object and not touch the slot.
    SceneObject::Destroy(slot->Object());
    Seconds(1);
}

TEST_F(GenEquipPosTest, AKeyTheRoleDoesNotHoldShowsTheEmptySlotAndIsLogged) {
    // The wear record exists but the item does not. This slot was never drawn empty before, so its
    // remembered position is still 0; the image index 1 below can only come from the record.
    Role("{}", R"({"gone": {"genId": "g_two", "pos": 1, "in_time": 1700000000}})");
    slot->ShowEquipInfo("g_two", "gone");
    Engine::Step();
    EXPECT_TRUE(Shown("CanvasEmpty"));
    EXPECT_FALSE(Shown("CanvasContent"));
    EXPECT_FALSE(Shown("CanvasTime"));
    EXPECT_EQ(slot->ImG_Type->GetComponent<ImageGroupBase>()->imageIndex, 1) << "the slot it is worn in";
    EXPECT_TRUE(Shown("CanvasTypeName0"));
    // The fallback returns before a cell is taken from the pool.
    EXPECT_EQ(slot->equipObj, nullptr);
    EXPECT_FALSE(slot->CountDownRunning());
    EXPECT_EQ(log.Count(platform::LogType::Warning, "gone"), 1);
}

}  // namespace
}  // namespace tez::test
