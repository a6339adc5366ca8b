// The general cards and their selection slot on the sample templates, through the roster's and the
// controls' registrations and the component pool, with fixture generals in the general table and
// fixture records in the role data.
#include "generals/roster/GenCardControls.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "battle/engine/GenData.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/GenCardSelectContainerControl.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/GenDicCls.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ImageBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonMapper;

constexpr const char* kGenTable = R"({
  "t_plain": {"xing": "平", "ming": "四", "quality": 1, "camp": 2, "adaptIndex": 3, "kingSign": 0, "doctor": 0, "affair": 0, "iconId": "guanyu"},
  "t_king":  {"xing": "王", "ming": "一", "quality": 4, "camp": 1, "adaptIndex": 1, "kingSign": 1, "doctor": 0, "affair": 0, "iconId": "liubei"}
})";

// A window that takes the slots' taps as a selection list's window does.
class CardHostMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    std::vector<std::string> taps;
    void GenCard_ClickFun(const std::any&, const std::string& par) { taps.push_back(par); }
    static void BindClickFuns(ClickFunBinder<CardHostMod>& t) {
        t.Class("CardHostMod").Inherit<TezModBase>().Fun("GenCard_ClickFun", &CardHostMod::GenCard_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<CardHostMod>(); }
};

class GenCardTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        GameCFG::SetConfigForTests("genCon", JsonMapper::ToObject(kGenTable));
        Steps("[100, 200, 300]");
        RoleDataClass::Instance().gens = DataDictionary::GetObject();
        for (const char* path : {GenCardBaseControl::itemPath0, GenCardBaseControl::itemPath1,
                                 GenCardBaseControl::itemPath2, GenCardSelectContainerControl::itemPath})
            UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, ReadSample(path));
    }
    void TearDown() override {
        GenCardStyle1Control::loyal_up_limit = 0;
        RoleDataClass::ResetForTests();
        RosterWindowTest::TearDown();
    }
    // The experience of each level step and the soldier cap per level.
    static void Steps(const std::string& steps) {
        GameCFG::SetConfigForTests("basic", JsonMapper::ToObject(R"({"gen": {"gen_up_exp": )" + steps +
                                                                 R"(, "genRedifNumLmtCoef": 100}})"));
    }
    static std::shared_ptr<GenDicCls> AddGen(const std::string& id, int lv, int exp, int loyal = 0) {
        auto gen = std::make_shared<GenDicCls>();
        gen->Init();
        gen->id = id;
        gen->lv = lv;
        gen->exp = exp;
        gen->loyal = loyal;
        RoleDataClass::Instance().gens->Set(id, gen);
        return gen;
    }
    template <class Card = GenCardBaseControl>
    Card* MakeCard(int style, const std::any& record, const std::string& id = "t_plain") {
        GenCardBaseControl* card = GenCardBaseControl::CreateGenCard(id, record, gameCanvas, style);
        EXPECT_NE(card, nullptr);
        return dynamic_cast<Card*>(card);
    }
    GenCardSelectContainerControl* Slot(SceneObject* parent = nullptr) {
        SceneObject* o = UIClass::GetUIComp_Buff(GenCardSelectContainerControl::itemPath,
                                                 parent != nullptr ? parent : gameCanvas);
        auto* slot = o != nullptr ? o->GetComponent<GenCardSelectContainerControl>() : nullptr;
        EXPECT_NE(slot, nullptr);
        return slot;
    }
    static bool Active(const TezCtrlExtend& c, const std::string& name) {
        const SceneObject* o = c.GetObjByName(name);
        EXPECT_NE(o, nullptr) << name;
        return o != nullptr && o->ActiveSelf();
    }
    static std::string Text(const TezCtrlExtend& c, const std::string& name) {
        const SceneObject* o = c.GetObjByName(name);
        EXPECT_NE(o, nullptr) << name;
        auto texts = o != nullptr ? o->GetComponentsInChildren<platform::TextGraphic>(true)
                                  : std::vector<platform::TextGraphic*>{};
        return texts.empty() ? "<none>" : texts.front()->text();
    }
    // The down row's name and value.
    static std::string Row(const TezCtrlExtend& c) {
        const SceneObject* row = c.GetObjByName("Control_bingli");
        EXPECT_NE(row, nullptr);
        if (row == nullptr) return "<none>";
        auto texts = row->GetComponentsInChildren<platform::TextGraphic>(true);
        return texts.size() == 2 ? texts[0]->text() + "|" + texts[1]->text() : "<none>";
    }
};

// Style 1 and 2 by number, any other value style 0, each from its own template.
TEST_F(GenCardTest, CreateGenCardPicksTheStyleByNumber) {
    struct Case {
        int style;
        const char* path;
    };
    const Case cases[] = {{0, GenCardBaseControl::itemPath0},
                          {1, GenCardBaseControl::itemPath1},
                          {2, GenCardBaseControl::itemPath2},
                          {7, GenCardBaseControl::itemPath0},
                          {-1, GenCardBaseControl::itemPath0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        GenCardBaseControl* card = MakeCard(c.style, {});
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Object()->Name(), c.path);
        const bool style1 = dynamic_cast<GenCardStyle1Control*>(card) != nullptr;
        const bool style2 = dynamic_cast<GenCardStyle2Control*>(card) != nullptr;
        EXPECT_EQ(dynamic_cast<GenCardStyle0Control*>(card) != nullptr, !style1 && !style2);
        EXPECT_EQ(style1, c.style == 1);
        EXPECT_EQ(style2, c.style == 2);
        EXPECT_EQ(card->genID, "t_plain");
        GenCardBaseControl::DisposeGenCard(card->Object());
        EXPECT_EQ(card->Object()->Parent(), cacheRoot);
    }
}

// The face of a style-0 card: configuration, the level of either kind of record (0 without one),
// the soldier cap, the badge rule; then the caller's down text.
TEST_F(GenCardTest, StyleZeroDrawsTheFaceLevelAndSoldierCap) {
    auto battle = std::make_shared<GenData>();
    battle->lv = 12;
    struct Case {
        const char* what;
        std::any record;
        int lv;
    };
    const Case cases[] = {{"a battle record", GenDataPtr(battle), 12},
                          {"a player's record", AddGen("t_plain", 5, 1), 5},
                          {"no record", std::any{}, 0},
                          {"a null battle record", GenDataPtr(), 0}};
    auto* card = MakeCard<GenCardStyle0Control>(0, {});
    ASSERT_NE(card, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        card->SetGenCard("t_plain", c.record);
        EXPECT_EQ(Text(*card, "PreText_Lv"), LanguageCFG::Lv(c.lv));
        EXPECT_EQ(Text(*card, "PreText_GenName"), GenCFG::GetGenName("t_plain", 0, 0));
        // the cap follows the player's record of the general, not the card's
        EXPECT_EQ(Row(*card), "兵力|500");
    }
    EXPECT_FALSE(Active(*card, "ImG_kingdoctor"));
    EXPECT_TRUE(Active(*card, "ImG_adaptIndex"));
    AddGen("t_king", 1, 1);
    card->SetGenCard("t_king", {});
    EXPECT_TRUE(Active(*card, "ImG_kingdoctor"));
    EXPECT_FALSE(Active(*card, "ImG_adaptIndex"));
    card->SetDownText("魅力 80");
    EXPECT_EQ(Row(*card), "魅力 80|");
}

// The loyalty is plain below the limit and in the quality-4 colour from it; a battle record leaves
// the row as it was.
TEST_F(GenCardTest, StyleOneColoursTheLoyaltyFromTheLimit) {
    auto* card = MakeCard<GenCardStyle1Control>(1, {});
    ASSERT_NE(card, nullptr);
    const auto gen = AddGen("t_plain", 3, 1, 95);
    struct Case {
        int limit;
        bool coloured;
    };
    for (const Case& c : {Case{96, false}, Case{95, true}, Case{0, true}}) {
        SCOPED_TRACE(c.limit);
        GenCardStyle1Control::loyal_up_limit = c.limit;
        card->SetGenCard("t_plain", gen);
        EXPECT_EQ(Row(*card), "忠诚|" + (c.coloured ? LanguageCFG::AddQualityColor("95/100", 4, 0)
                                                    : std::string("95/100")));
    }
    card->SetGenCard("t_plain", GenDataPtr(std::make_shared<GenData>()));
    EXPECT_EQ(Row(*card), "忠诚|" + LanguageCFG::AddQualityColor("95/100", 4, 0));
}

// The experience bar from the player's record, the caller's preview, and a step of no experience.
TEST_F(GenCardTest, StyleTwoDrawsTheExperienceBar) {
    auto* card = MakeCard<GenCardStyle2Control>(2, {});
    ASSERT_NE(card, nullptr);
    auto* bar = card->GetComponentByObjName<TezUIBase>("Img_expbar");
    ASSERT_NE(bar, nullptr);
    const float barBack = platform::RectTransform::Of(*card->GetObjByName("Img_expbarBack")).SizeDelta().x;
    const auto barPixels = [&] { return platform::RectTransform::Of(*bar->Object()).SizeDelta().x; };

    card->SetGenCard("t_plain", AddGen("t_plain", 1, 250));
    EXPECT_FLOAT_EQ(bar->Width.val, 75);
    EXPECT_EQ(bar->Width.unit, SetType::Percent);
    EXPECT_FLOAT_EQ(barPixels(), barBack * 0.75f);
    EXPECT_EQ(Text(*card, "PreText_Exp"), "150/200");
    EXPECT_EQ(Text(*card, "PreText_Lv"), LanguageCFG::Lv(1));

    card->SetLvExp(2, 10000, "ff0000");
    EXPECT_EQ(Text(*card, "PreText_Lv"), "<color=ff0000>2级</color>");
    EXPECT_FLOAT_EQ(bar->Width.val, 100);
    EXPECT_FLOAT_EQ(barPixels(), barBack);
    EXPECT_EQ(Text(*card, "PreText_Exp"), "9700/300");
    card->SetLvExp(2, 450, "");
    EXPECT_EQ(Text(*card, "PreText_Lv"), "2级");
    EXPECT_FLOAT_EQ(bar->Width.val, 50);

    // Without a record the bar and its text stay as they were.
    card->SetGenCard("t_king", {});
    EXPECT_FLOAT_EQ(bar->Width.val, 50);

    Steps("[0, 100]");
    card->SetGenCard("t_plain", AddGen("t_plain", 0, 0));
    EXPECT_FLOAT_EQ(bar->Width.val, 100);
    EXPECT_EQ(Text(*card, "PreText_Exp"), "-/-");
}

// The blink rises for 24 frames, turns, and is back at 0.5 after 48; off, nothing moves.
TEST_F(GenCardTest, TheBlinkRisesThenFallsBack) {
    auto* card = MakeCard(0, {});
    ASSERT_NE(card, nullptr);
    const auto* image = card->GetComponentByObjName<ImageBase>("Img_genBack");
    ASSERT_NE(image, nullptr);
    card->SetBlink(true);
    platform::Engine::Step(23);
    EXPECT_EQ(card->changeType, 0);
    platform::Engine::Step();
    EXPECT_EQ(card->brightIndex, 24);
    EXPECT_EQ(card->changeType, 1);
    EXPECT_FLOAT_EQ(image->grayBrightness, 24.0f / 25 * 0.8f + 0.5f);
    platform::Engine::Step(24);
    EXPECT_EQ(card->brightIndex, 0);
    EXPECT_EQ(card->changeType, 0);
    EXPECT_FLOAT_EQ(image->grayBrightness, 0.5f);
    card->SetBlink(false);
    platform::Engine::Step(3);
    EXPECT_EQ(card->brightIndex, 0);
}

// The slot keeps the card of its first style, hides it for an empty id with the selection mark
// kept, and gives it back to the pool with itself; the pool's next slot makes a card anew.
TEST_F(GenCardTest, TheSlotKeepsItsFirstCardUntilItGoesBackToThePool) {
    GenCardSelectContainerControl* slot = Slot();
    ASSERT_NE(slot, nullptr);
    const auto gen = AddGen("t_plain", 3, 250, 95);
    slot->SetGenCard("t_plain", gen, true, -1, 1, 0);
    GenCardBaseControl* card = slot->genCardCtrl();
    ASSERT_NE(dynamic_cast<GenCardStyle1Control*>(card), nullptr);
    EXPECT_EQ(card->Object()->Parent(), slot->Container);
    EXPECT_FALSE(Active(*slot, "Img_Add"));
    EXPECT_TRUE(Active(*slot, "Img_Selected"));

    slot->SetGenCard("t_plain", gen, true, -1, 2, 0);
    EXPECT_EQ(slot->genCardCtrl(), card);
    // Forwarded only to a card of the matching style.
    slot->SetLvExp(5, 5, "ff0000");
    slot->SetDownText("x");
    EXPECT_EQ(Text(*card, "PreText_Lv"), LanguageCFG::Lv(3));
    EXPECT_EQ(Row(*card), "忠诚|" + LanguageCFG::AddQualityColor("95/100", 4, 0));

    slot->SetGenCard("", {}, false, -1, 0, 0);
    EXPECT_FALSE(card->Object()->ActiveSelf());
    EXPECT_TRUE(Active(*slot, "Img_Add"));
    EXPECT_TRUE(Active(*slot, "Img_Selected"));
    slot->SetGenCard("t_plain", gen, false, -1, 0, 0);
    EXPECT_TRUE(card->Object()->ActiveSelf());
    EXPECT_EQ(slot->genCardCtrl(), card);

    UIClass::DisUIComp_Buff(slot->Object());
    EXPECT_EQ(slot->genCardCtrl(), nullptr);
    EXPECT_EQ(card->Object()->Parent(), cacheRoot);
    EXPECT_FALSE(card->genDic.has_value());

    GenCardSelectContainerControl* again = Slot();
    ASSERT_EQ(again, slot) << "the pool hands the same slot back";
    again->SetGenCard("t_plain", gen, false, -1, 2, 0);
    auto* style2 = dynamic_cast<GenCardStyle2Control*>(again->genCardCtrl());
    ASSERT_NE(style2, nullptr);
    again->SetLvExp(2, 450, "");
    EXPECT_EQ(Text(*style2, "PreText_Exp"), "150/300");
}

// The order number with sign style 0, only the sign of the style otherwise, none when unchosen.
TEST_F(GenCardTest, TheSlotShowsTheOrderNumberOrOneSign) {
    GenCardSelectContainerControl* slot = Slot();
    ASSERT_NE(slot, nullptr);
    const auto gen = AddGen("t_plain", 3, 250);
    struct Case {
        int index;
        int signStyle;
        bool flag0;
        bool flag1;
        const char* number;
    };
    const Case cases[] = {{1, 0, true, false, "2"},
                          {0, 1, false, true, "2"},
                          {-1, 0, false, false, "2"},
                          {0, 0, true, false, "1"},
                          {2, 5, false, false, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.signStyle);
        slot->SetGenCard("t_plain", gen, false, c.index, 0, c.signStyle);
        EXPECT_EQ(Active(*slot, "ImgSelectedFlag0"), c.flag0);
        EXPECT_EQ(Active(*slot, "ImgSelectedFlag1"), c.flag1);
        EXPECT_EQ(Text(*slot, "PreText_Index"), c.number);
    }
}

// A player's tap on a slot of a list reaches the window's handler under the slot's element name.
TEST_F(GenCardTest, ATapOnTheSlotReachesTheWindow) {
    SceneObject* root = Box("CardHost", gameCanvas, 1080, 1920);
    auto* host = root->AddComponent<CardHostMod>("CardHost");
    host->Activation();
    GenCardSelectContainerControl* slot = Slot(root);
    ASSERT_NE(slot, nullptr);
    slot->Object()->GetComponent<TezUIBase>()->SetObjName("GenCard|3", false);
    slot->SetGenCard("t_plain", AddGen("t_plain", 3, 250), false, -1, 0, 0);
    platform::Engine::Step(2);
    ClickAt(ScreenCentre(*slot->Object()));
    EXPECT_EQ(host->taps, std::vector<std::string>{"3"});
}

}  // namespace
}  // namespace tez::test
