// The stat lines of an item from their sample template, over fixture tables and role data given
// as the server sends them: two pairs per row when every line fits in 0.4 of its row by the text
// metrics, one per row otherwise, and a row only for a line with a name.
#include "generals/roster/EquipDetailUIAtt1UIControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "equipment/base/REquips.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/RoleDataClass.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonMapper;

// The sample row is 600 wide: a line fits in 240, that is eight characters at size 28.
constexpr const char* kLong = "武防之力加成";

class EquipDetailUIAtt1Test : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        // four lines (a robe), two (a horse), none (an item of no slot kind)
        GameCFG::SetConfigForTests("propCon", JsonMapper::ToObject(R"({
          "eq_robe": {"name": "锦袍", "mainType": 1, "extType": 0, "equType": 99, "quality": 2},
          "eq_horse": {"name": "赤兔", "mainType": 1, "extType": 2, "quality": 3},
          "eq_none": {"name": "无", "mainType": 4, "extType": 60}})"));
        GameCFG::SetConfigForTests(
            "equipBag",
            JsonMapper::ToObject(R"({"public": {"equipExclusiveVal": [0.1, 0.1, 0.1, 0.1, 0.1, 0.1]}})"));
        RoleDataClass::Instance().SetData(JsonMapper::ToObject(R"({
          "equips": {"robe": {"id": "eq_robe", "val0": 10, "val1": 20, "val2": 30, "val3": 40},
                     "horse": {"id": "eq_horse", "val0": 10, "val1": 20},
                     "none": {"id": "eq_none", "val0": 10},
                     "mine": {"id": "eq_horse", "val0": 10, "val1": 20, "genId": "g_a"}},
          "work_equips": {"mine": {"genId": "g_a", "pos": 3, "in_time": 0}}})"),
                                          "");
        const std::string key = "Prefab/Main/Team/Comp/EquipDetailUIAtt1UI.prefab";
        SceneObject* o = platform::TemplateAsset::Parse(key, ReadSample(key))->Instantiate(gameCanvas);
        Engine::Step();
        att = o->GetComponent<EquipDetailUIAtt1UIControl>();
        ASSERT_NE(att, nullptr);
    }
    void TearDown() override {
        RoleDataClass::ResetForTests();
        RosterWindowTest::TearDown();
    }
    // The language table of the samples with one text changed.
    static void SetText(const std::string& key, const std::string& text) {
        JsonData language = JsonMapper::ToObject(ReadSample("../tables/language_ui.json"));
        language.Set(key, text);
        GameCFG::SetConfigForTests("language", language);
    }
    // The names of the shown rows and lines, in template order.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (int r = 0; r < 4; ++r) {
            const std::string row = "Status" + std::to_string(r);
            if (!att->GetObjByName(row)->ActiveSelf()) continue;
            names.push_back(row);
            for (int l = 0; l < 2; ++l) {
                const std::string line = "PreText_" + std::to_string(r) + std::to_string(l);
                if (att->GetObjByName(line)->ActiveSelf()) names.push_back(line);
            }
        }
        return names;
    }
    std::string Line(const std::string& name) const {
        auto texts = att->GetObjByName(name)->GetComponentsInChildren<platform::TextGraphic>(true);
        return texts.empty() ? "<none>" : texts.front()->text();
    }

    EquipDetailUIAtt1UIControl* att = nullptr;
};

TEST_F(EquipDetailUIAtt1Test, LinesGoTwoPerRowWhenTheyFitElseOnePerRow) {
    struct Case {
        const char* name;
        const char* key;
        int setStyle;
        const char* longText;  // the text of def0, the third line of the robe
        std::vector<std::string> shown;
    };
    const std::vector<std::string> twoByTwo{"Status0", "PreText_00", "PreText_01",
                                            "Status1", "PreText_10", "PreText_11"};
    const std::vector<std::string> fourByOne{"Status0", "PreText_00", "Status1", "PreText_10",
                                             "Status2", "PreText_20", "Status3", "PreText_30"};
    const Case cases[] = {
        {"four that fit", "robe", 0, nullptr, twoByTwo},
        {"the third too wide", "robe", 0, kLong, fourByOne},
        {"one per row asked", "robe", 1, nullptr, fourByOne},
        {"two lines", "horse", 0, nullptr, {"Status0", "PreText_00", "PreText_01"}},
        {"no stat line", "none", 0, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetText("wufang", c.longText != nullptr ? c.longText : "武防");
        att->SetEquipDic(REquips::GetEquip(c.key), c.setStyle);
        EXPECT_EQ(ShownNames(), c.shown);
    }
    // The lines of the last robe in order, whichever form.
    att->SetEquipDic(REquips::GetEquip("robe"), 1);
    EXPECT_EQ(Line("PreText_00"), "武攻 <color=#ff8a00>+10</color>");
    EXPECT_EQ(Line("PreText_10"), "法攻 <color=#ff8a00>+20</color>");
    EXPECT_EQ(Line("PreText_20"), "武防 <color=#ff8a00>+30</color>");
    EXPECT_EQ(Line("PreText_30"), "法防 <color=#ff8a00>+40</color>");
    att->SetEquipDic(nullptr, 0);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{});
}

// Worn by the general it is exclusive to, an item shows its bonus beside the base value.
TEST_F(EquipDetailUIAtt1Test, TheExclusiveWearersBonusShows) {
    att->SetEquipDic(REquips::GetEquip("mine"), 0);
    EXPECT_EQ(Line("PreText_00"), "武防 <color=#ff8a00>10</color><color=#4fb135>(+1)</color>");
    att->SetEquipDic(REquips::GetEquip("horse"), 0);
    EXPECT_EQ(Line("PreText_00"), "武防 <color=#ff8a00>+10</color>");
}

TEST_F(EquipDetailUIAtt1Test, ANameAndValueMakeOneLine) {
    EXPECT_EQ(EquipDetailUIAtt1UIControl::GetNameValStr("", "+10"), "");
    EXPECT_EQ(EquipDetailUIAtt1UIControl::GetNameValStr("武攻", "+10"), "武攻 +10");
    EXPECT_EQ(EquipDetailUIAtt1UIControl::GetNameValStr("武攻", ""), "武攻 ");
}

}  // namespace
}  // namespace tez::test
