// What a general panel and the general tooltip share, on the sample template's panel: attribute
// rows, state icons, skill entries, vice-general cells, the head and the life message.
#include "battle/ui/VSGenInfoParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "battle/engine/BasicDataLogic.h"
#include "battle/ui/HudTestFixture.h"
#include "battle/ui/VSGenInfoUIControl.h"
#include "battle/ui/VSSkillInfoUIControl.h"
#include "battle/ui/VSViceIconListUIControl.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/GridGenStyle0Control.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezUIBase.h"

namespace tez::test {
namespace {

using platform::SceneObject;

// Works on the first panel of the sample template, switched on after the frame in which the
// panels' owner starts, since that start hides them.
class VSGenInfoPartsTest : public HudTest {
  protected:
    VSGenInfoPartsTest() {
        SceneObject* hud = BuildWindowPart("VSGenMain");
        platform::Engine::Step();
        panel = hud->FindChild("GenInfo0")->GetComponent<VSGenInfoUIControl>();
        panel->Object()->SetActive(true);
    }
    // The skill table is static and one test replaces it, so it is set back to null for the tests
    // that follow.
    ~VSGenInfoPartsTest() override { BasicDataLogic::skillCfg = TezJson::JsonData(nullptr); }

    // The text of one attribute row; column is "StatusUI0" or "StatusUI1" and i the row from 0 to
    // 3.
    std::string Row(const char* column, int i) const {
        return TextOf(panel->Object()->FindChild(std::string("NormalInfoUI/") + column + "/Status" +
                                                 std::to_string(i)));
    }
    SceneObject* State(int i) const {
        return panel->Object()->FindChild("StateUI/State" + std::to_string(i));
    }

    VSGenInfoUIControl* panel = nullptr;
};

TEST_F(VSGenInfoPartsTest, AttributeRowsTruncateTowardZero) {
    // Rounding down would turn -3.5 into -4, and rounding to nearest would turn 12.9 into 13. NaN
    // is listed because converting it straight to an integer is undefined in C++; here it has to
    // come out as 0.
    struct Case {
        float v;
        const char* text;
    } cases[] = {{12.9f, "12"}, {-3.5f, "-3"}, {40, "40"},
                 {-0.4f, "0"},  {0, "0"},      {std::numeric_limits<float>::quiet_NaN(), "0"}};
    for (const Case& c : cases) EXPECT_EQ(VSGenInfoParts::GetValSortedStr(c.v), c.text) << c.v;

    GenDataPtr g = Gen("g_liu", 0, 100, 100);
    g->frc = 73.9f;
    g->iq = 52;
    g->cmd = 80.2f;
    g->cha = 61;
    g->def1 = -3.5f;
    EXPECT_EQ(VSGenInfoParts::GetStatSortedStr(*g, "frc"), "武力：73");
    EXPECT_EQ(VSGenInfoParts::GetStatSortedStr(*g, "def1"), "谋防：-3");
    EXPECT_EQ(VSGenInfoParts::GetStatSortedStr(*g, "pol"), "") << "a key outside the table";

    // The second argument picks the layout: 1 opens the attribute rows, 0 is the simple one used
    // further down.
    panel->SetGenInfo(g, 1, false, 0);
    EXPECT_EQ(Row("StatusUI0", 0), "武力：73");
    EXPECT_EQ(Row("StatusUI0", 1), "智力：52");
    EXPECT_EQ(Row("StatusUI0", 2), "统率：80");
    EXPECT_EQ(Row("StatusUI0", 3), "魅力：61");
    // Row 3 of the second column is the last table entry, def1.
    EXPECT_EQ(Row("StatusUI1", 3), "谋防：-3");
    EXPECT_EQ(TextOf(panel->SwitchBtn), "收起");
    EXPECT_FLOAT_EQ(panel->SwitchBtn->FindChild("Arrow")->GetTransform().LocalEulerAngles().z, 180);

    // The simple layout leaves the rows as they were.
    g->frc = 10;
    panel->SetGenInfo(g, 0, false, 0);
    // Still 73 although frc is now 10, so the rows were not written in this layout.
    EXPECT_EQ(Row("StatusUI0", 0), "武力：73");
    EXPECT_EQ(TextOf(panel->SwitchBtn), "展开");
    EXPECT_FALSE(panel->NormalInfoUI->ActiveSelf());
}

TEST_F(VSGenInfoPartsTest, OnlyTheFirstFourShownStatesGetIconsNamedByTheirSlot) {
    // Only "hid" is hidden. "atkUp" has another mode, and the remaining ids are not in the table
    // at all, which counts as shown.
    BasicDataLogic::skillCfg =
        TezJson::JsonMapper::ToObject(R"({"hid": {"asMode": -2}, "atkUp": {"asMode": 1}})");
    GenDataPtr g = Gen("g_liu", 0, 100, 100);
    // Slot 0 is hidden and slot 2 empty, so the icons go to slots 1, 3, 4 and 5. "x6" is the fifth
    // state to show, one more than there are icons.
    g->buffIDArr = {"hid", "atkUp", "", "poison", "stun", "defDown", "x6"};
    panel->SetGenInfo(g, 0, false, 0);
    const char* shown[] = {"atkUp", "poison", "stun", "defDown"};
    const int slots[] = {1, 3, 4, 5};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(State(i)->GetComponent<platform::CanvasGroup>()->Alpha(), 1);
        EXPECT_EQ(State(i)->GetComponent<ImageControlBase>()->tmpImageName,
                  std::string("Image/UI/Other/WarChessBattle[bi_") + shown[i] + "]");
        // The registered name holds the slot in buffIDArr: State1 shows poison and is named for
        // slot 3.
        EXPECT_EQ(State(i)->GetComponent<TezUIBase>()->RegisteredObjName(),
                  "StateIcon|" + std::to_string(slots[i]));
    }
    // Fewer states: the icons after them go clear.
    g->buffIDArr = {"", "stun"};
    panel->SetGenInfo(g, 0, false, 0);
    EXPECT_EQ(State(0)->GetComponent<platform::CanvasGroup>()->Alpha(), 1);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(State(i)->GetComponent<platform::CanvasGroup>()->Alpha(), 0) << i;
}

TEST_F(VSGenInfoPartsTest, SkillEntriesListTheSkillsAfterTheBasicAttackAndTheViceListItsFirstSix) {
    GenDataPtr g = Gen("g_liu", 0, 100, 100);
    g->skillIDArr = {"attack", "s1", "", "s3"};
    // Levels go with the skill's slot and not with the entry: s3 is in slot 3 and shows level 4 in
    // entry 1, where slot 1 would have given 2.
    g->skillLvArr = {1, 2, 0, 4};
    // Seven ids for six cells: the sixth, g_liu, is the last one kept.
    g->vice = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"g_guan", "g_zhang", "g_liu", "g_guan", "g_zhang", "g_liu", "g_guan"});
    panel->SetGenInfo(g, 1, false, 0);
    SceneObject* list = panel->DownArrangeUI->Object();
    auto entry = [&](int i) { return list->FindChild("VSSkillInfoUI" + std::to_string(i)); };
    // Stops the test here if the template lacks the entry, before the checks below call through
    // it.
    ASSERT_NE(entry(3), nullptr);
    EXPECT_TRUE(entry(0)->ActiveSelf());
    EXPECT_EQ(entry(0)->GetComponent<VSSkillInfoUIControl>()->skillID, "s1");
    EXPECT_EQ(entry(0)->GetComponent<VSSkillInfoUIControl>()->lv, 2);
    EXPECT_EQ(entry(1)->GetComponent<VSSkillInfoUIControl>()->skillID, "s3");
    EXPECT_EQ(entry(1)->GetComponent<VSSkillInfoUIControl>()->lv, 4);
    EXPECT_FALSE(entry(2)->ActiveSelf());
    EXPECT_FALSE(entry(3)->ActiveSelf());

    VSViceIconListUIControl* vices = panel->viceIconList;
    ASSERT_NE(vices, nullptr);
    EXPECT_EQ(vices->vice_ids[5], "g_liu");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(vices->gridCtrlList[i]->Object()->ActiveSelf());
        EXPECT_FALSE(vices->emptyList[i]->ActiveSelf());
    }
    // A vice general the table does not know is a placeholder.
    g->vice = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"g_guan", "g_unknown"});
    // Goes straight to the list control, without redrawing the panel. Each cell shows either its
    // general or its placeholder, so both are checked.
    vices->SetViceIconList(g->vice.get());
    EXPECT_TRUE(vices->gridCtrlList[0]->Object()->ActiveSelf());
    EXPECT_FALSE(vices->gridCtrlList[1]->Object()->ActiveSelf());
    EXPECT_TRUE(vices->emptyList[1]->ActiveSelf());
    // No vice generals: six placeholders.
    vices->SetViceIconList(nullptr);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(vices->gridCtrlList[i]->Object()->ActiveSelf()) << i;
        EXPECT_TRUE(vices->emptyList[i]->ActiveSelf()) << i;
    }
}

TEST_F(VSGenInfoPartsTest, TheHeadEscapesAShowNameAndTheLifeBarOpensTheLifeMessage) {
    GenDataPtr g = Gen("g_liu", 0, 280, 500);
    g->lifeBK = 70;
    g->lv = 32;
    // A size tag in the name would enlarge the text if it reached the label unescaped.
    g->showName = "<size=90>大</size>";
    panel->SetGenInfo(g, 0, false, 0);
    EXPECT_EQ(TextOf(panel->PreText_Name), LanguageCFG::EscapeMarkup(g->showName));
    EXPECT_EQ(TextOf(panel->PreText_LV), "32");
    EXPECT_EQ(TextOf(panel->PreText_Priod), "初醒·突破0");
    // With no show name the head falls back to the general's own name.
    g->showName.clear();
    panel->SetGenInfo(g, 0, false, 0);
    EXPECT_EQ(TextOf(panel->PreText_Name), "刘备");

    // The recorded messages are static, so the list is emptied first, and recording is on only
    // around the click; the one message counted is the one the click caused.
    MessageManager::shown.clear();
    MessageManager::recordShown = true;
    ClickByName(*panel, "BloodBar_ClickFun");
    MessageManager::recordShown = false;
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    // Life, wounded and maximum appear as separate numbers: 280, 70 and 500, with the wounded not
    // added to the life.
    EXPECT_EQ(MessageManager::shown[0].msg, "兵力280 伤兵70 上限500");
    // The title has the general's own name because the show name was cleared above.
    EXPECT_EQ(MessageManager::shown[0].title, "刘备的兵力");
}

}  // namespace
}  // namespace tez::test
