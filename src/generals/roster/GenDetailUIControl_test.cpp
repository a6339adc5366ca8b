// The tip of a general from its sample template, opened as the item cells' detail opens it
// (through the hook the roster's registration installs), over fixture tables: the card, the
// combat values, the skill, the role type and the radar that fades in frame by frame.
#include "generals/roster/GenDetailUIControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "battle/engine/BasicDataLogic.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/TextGraphic.h"
#include "ui/controls/GridGenStyle1Control.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/MyUIPolygon.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonMapper;

constexpr const char* kGenTable = R"({
  "t_gen": {"xing": "测", "ming": "将", "quality": 3, "camp": 1, "adaptIndex": 2, "roleType": 1,
            "polLmt": 250, "chaLmt": 699, "iqLmt": 700, "cmdLmt": 500, "frcLmt": 1000,
            "skillId": "sk_t", "iconId": "guanyu"},
  "t_other": {"xing": "另", "ming": "一", "quality": 1, "polLmt": 100, "chaLmt": 100, "iqLmt": 100,
              "cmdLmt": 100, "frcLmt": 100}
})";

class GenDetailUITest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        TezTipUIControl::ResetForTests();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        TezSceneBase::gameCanvasWidth = 1080;
        TezSceneBase::screenWidth = 1080;
        top = Box("TopCanvas", nullptr, 1080, 1920);
        UIClass::SetTopCanvas(top);
        GameCFG::SetConfigForTests("genCon", JsonMapper::ToObject(kGenTable));
        GameCFG::SetConfigForTests("basic", JsonMapper::ToObject(R"({"gen": {"topAttr": 1000}})"));
        GameCFG::SetConfigForTests(
            "warChessSkill",
            JsonMapper::ToObject(
                R"({"skillObj": {"sk_t": {"name": "测技", "quality": 2, "brief": "横扫。"}}})"));
    }
    void TearDown() override {
        TezTipUIControl::ResetForTests();
        TezSceneBase::ResetForTests();
        RosterWindowTest::TearDown();
    }
    // Asks for the tip as a tap on a general's item cell does, and delivers its template on the
    // first request; steps until the completion callback has filled it.
    GenDetailUIControl* Open(const std::string& id) {
        RunObjDetail::TryRunObjDetail(6, id, nullptr, "test");
        if (bridge->waiting.contains(GenDetailUIControl::ItemPath))
            bridge->Arrive(GenDetailUIControl::ItemPath, ReadSample(GenDetailUIControl::ItemPath));
        for (int i = 0; i < 100; ++i) {
            SceneObject* tip = TezTipUIControl::ShownTip(GenDetailUIControl::ItemPath);
            auto* ctrl = tip != nullptr ? tip->GetComponent<GenDetailUIControl>() : nullptr;
            if (ctrl != nullptr && ctrl->genID == id) return ctrl;
            platform::Engine::StepSeconds(0.02);
        }
        return nullptr;
    }
    static std::string Text(const GenDetailUIControl& tip, const std::string& name) {
        const SceneObject* o = tip.GetObjByName(name);
        auto texts = o != nullptr ? o->GetComponentsInChildren<platform::TextGraphic>(true)
                                  : std::vector<platform::TextGraphic*>{};
        return texts.empty() ? "<none>" : texts.front()->text();
    }
    static float Alpha(const GenDetailUIControl& tip) {
        return tip.Object()->GetComponent<platform::CanvasGroup>()->Alpha();
    }
    static std::vector<float> Radar(const GenDetailUIControl& tip) {
        return tip.GetObjByName("polygon")->GetComponent<MyUIPolygon>()->VerticesDistances;
    }

    SceneObject* top = nullptr;
};

TEST_F(GenDetailUITest, NumbersAndTopAttributesAreWrittenInTheirColours) {
    const std::pair<float, const char*> values[] = {
        {3.14f, "3.1"}, {8, "8.0"}, {12.34f, "12.3"}, {15, "15.0"}};
    for (const auto& [v, shown] : values)
        EXPECT_EQ(GenDetailUIAtt1UIControl::GetValStr(v), LanguageCFG::AddColorStr(shown, "ff8a00")) << v;
    EXPECT_EQ(GenDetailUIControl::GetAttVStr(699), "699");
    EXPECT_EQ(GenDetailUIControl::GetAttVStr(700), LanguageCFG::AddColorStr("700", "f855fa"));
}

TEST_F(GenDetailUITest, ATapOnAGeneralsCellOpensTheTipWithItsCardValuesAndSkill) {
    GenDetailUIControl* tip = Open("t_gen");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Anchor(), top) << "centred on the top canvas";
    const platform::Vector2 size = platform::RectTransform::Of(*tip->Object()).SizeDelta();
    EXPECT_FLOAT_EQ(size.x, 810);
    EXPECT_FLOAT_EQ(size.y, 810);

    ASSERT_NE(tip->GenCtrl, nullptr);
    EXPECT_EQ(tip->GenCtrl->gridPm->cardStyle, 1);
    EXPECT_FALSE(tip->GenCtrl->GetObjByName("Img_NumBack")->ActiveSelf()) << "the count is hidden";
    EXPECT_NE(Text(*tip, "PreText_Name").find("测将"), std::string::npos);

    float att0 = 0, att1 = 0, def0 = 0, def1 = 0;
    BasicDataLogic::CaseAttDefVal(1000, 700, 500, 0, 1, 1, 0, att0, att1, def0, def1);
    const std::pair<const char*, std::pair<const char*, float>> rows[] = {
        {"PreText_wugong", {"wugong", att0}},
        {"PreText_wufang", {"wufang", def0}},
        {"PreText_fagong", {"fagong", att1}},
        {"PreText_fafang", {"fafang", def1}},
    };
    for (const auto& [name, row] : rows)
        EXPECT_EQ(Text(*tip, name),
                  LanguageCFG::GetText(row.first) + "：" + GenDetailUIAtt1UIControl::GetValStr(row.second))
            << name;

    EXPECT_EQ(Text(*tip, "PreText_SkillName"), "测技");
    EXPECT_EQ(Text(*tip, "Text_Intro"), "横扫。");
    EXPECT_EQ(tip->skillLvSign->GetComponent<ImageGroupBase>()->imageIndex, 2);
    EXPECT_EQ(tip->ImG_roleType->GetComponent<ImageGroupBase>()->imageIndex, 1);
}

// One step per frame from the routine's start: the polygon's size, the values on the second
// frame, the opacity 0.2 to 1.0 on the next five.
TEST_F(GenDetailUITest, TheRadarDrawsTheAttributesOverTopAttrAndFadesIn) {
    GenDetailUIControl* tip = Open("t_gen");
    ASSERT_NE(tip, nullptr);
    // The tip opened on the frame that filled it: the routine has begun.
    EXPECT_EQ(Alpha(*tip), 0);
    platform::Engine::Step();
    EXPECT_EQ(Alpha(*tip), 0);
    EXPECT_NE(Radar(*tip)[0], 0.25f) << "no values before the second frame";
    platform::Engine::Step();
    const std::vector<float> expected{0.25f, 0.699f, 0.7f, 0.5f, 1.0f, 0.25f};
    const std::vector<float> drawn = Radar(*tip);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(drawn[i], expected[i]) << i;
    EXPECT_EQ(Text(*tip, "PreText_polLmt"), "250");
    EXPECT_EQ(Text(*tip, "PreText_frcLmt"), GenDetailUIControl::GetAttVStr(1000));
    EXPECT_EQ(Alpha(*tip), 0) << "the fade starts a frame later";
    for (int i = 1; i <= 5; ++i) {
        platform::Engine::Step();
        EXPECT_NEAR(Alpha(*tip), 0.2f * static_cast<float>(i), 1e-5) << "frame " << i;
    }
    for (int i = 0; i < 5; ++i) platform::Engine::Step();
    EXPECT_FLOAT_EQ(Alpha(*tip), 1.0f);

    // A template without the text of an axis still draws the axis; another general refills the
    // same tip where it stands.
    SceneObject::Destroy(tip->GetObjByName("PreText_chaLmt"));
    platform::Engine::Step();
    ASSERT_EQ(Open("t_other"), tip);
    for (int i = 0; i < 3; ++i) platform::Engine::Step();
    EXPECT_FLOAT_EQ(Radar(*tip)[1], 0.1f);
}

// The shared values belong to the tip that shows: a hidden tip's routine stops writing them.
TEST_F(GenDetailUITest, AHiddenTipsRoutineStops) {
    GenDetailUIControl* tip = Open("t_gen");
    ASSERT_NE(tip, nullptr);
    tip->HideUI();
    for (int i = 0; i < 10; ++i) platform::Engine::Step();
    EXPECT_EQ(TezTipUIControl::ShownTip(GenDetailUIControl::ItemPath), nullptr);
    EXPECT_NE(GenDetailUIControl::percentArr.Get()[0], 0.25f);
}

TEST_F(GenDetailUITest, ATopAttrOfZeroCountsAsTheDefault) {
    GameCFG::SetConfigForTests("basic", JsonMapper::ToObject(R"({"gen": {"topAttr": 0}})"));
    GenDetailUIControl* tip = Open("t_gen");
    ASSERT_NE(tip, nullptr);
    for (int i = 0; i < 3; ++i) platform::Engine::Step();
    EXPECT_FLOAT_EQ(GenDetailUIControl::percentArr.Get()[4], 1000.0f / 850);
}

}  // namespace
}  // namespace tez::test
