/*
 * Drives the nickname window through its visible parts: tables and role data are applied, the
 * window is opened, text is typed and buttons are clicked, then shown texts and sent requests are
 * compared. The tests share the cost tables that the fixture sets up and open the window through
 * OpenNick. Data that affects the price has to be in place before opening, because the window
 * works out its price only on start.
 */
#include "login/ModifyNickNameMod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/LanguageCFG.h"
#include "login/RoleChangeTestFixture.h"
#include "platform/frame/Engine.h"
#include "platform/ui/InputField.h"

namespace tez::test {
namespace {

// The rename prop and the two reward lists: five props, or 100 gold.
constexpr const char* kCosts = R"({"ver":1,
    "nickCost1":{"package":{"packType":1,"type":3,"id":"prop_rename","numA":5,"numB":5}},
    "nickCost2":{"package":{"packType":1,"type":9,"id":"gold","numA":100,"numB":100}}})";

class ModifyNickNameModTest : public RoleChangeTest {
  protected:
    void SetUp() override {
        RoleChangeTest::SetUp();
        // Both tables are loaded after the base's set-up, so that each test starts with a price of
        // five props or 100 gold unless it replaces the list.
        Table("rwdListCon", kCosts);
        Table("propCon", R"({"ver":1,"prop_rename":{"name":"改名令"}})");
    }
    ModifyNickNameMod* OpenNick() { return OpenWindow<ModifyNickNameMod>(ModifyNickNameMod::kModName); }
    // Sets the three amounts the price depends on in one update. The prop lies under the key "k1"
    // and carries its id inside, so a count by "prop_rename" has to go by the id, not by the key.
    static void Held(int renameTimes, int props, int gold) {
        Apply(R"({"any":{"renameTimes":{"value":)" + std::to_string(renameTimes) +
              R"(}},"props":{"k1":{"id":"prop_rename","num":)" + std::to_string(props) +
              R"(}},"materials":{"gold":)" + std::to_string(gold) + "}}");
    }
};

TEST_F(ModifyNickNameModTest, ThePriceAndThePaymentKindFollowTheHeldPropsAndMaterial) {
    // One case: what the player holds, then the price text and the payment kind expected from it.
    // The two are separate because a free rename still sends a kind.
    struct Row {
        const char* name;
        int renameTimes, props, gold;
        const char* costs;  // the reward lists, when not the sample's
        std::string price;
        int actType;
    };
    // The lacking price is built with the same call and colour as the window uses, so the rows
    // don't depend on how the colour is written out.
    const std::string red = LanguageCFG::AddColorStr("100", "FF0000");
    // The rows walk round both limits: 5 and 4 props against a price of 5, and 99 and 100 gold
    // against 100. In the last two rows nine props don't help, as no "nickCost1" list gives them a
    // price; without either list the price is blank and the kind is still 2.
    const Row rows[] = {
        {"first rename, props enough", 0, 5, 0, nullptr, "首次改名免费", 1},
        {"first rename, too few props", 0, 4, 500, nullptr, "首次改名免费", 2},
        {"props enough", 1, 5, 0, nullptr, "<sprite name=prop_rename>5", 1},
        {"four props against five, too little gold", 2, 4, 99, nullptr, "<sprite name=gold>" + red, 2},
        {"four props against five, gold enough", 1, 4, 100, nullptr, "<sprite name=gold>100", 2},
        {"no prop list, too little gold", 1, 9, 0,
         R"({"ver":1,"nickCost2":{"package":{"packType":1,"type":9,"id":"gold","numA":100,"numB":100}}})",
         "<sprite name=gold>" + red, 2},
        {"no lists at all", 1, 9, 0, R"({"ver":1})", "", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Refresh();
        if (row.costs != nullptr) Table("rwdListCon", row.costs);
        // Comes before OpenNick, as a later change of props or gold would not alter the price
        // already shown.
        Held(row.renameTimes, row.props, row.gold);
        ModifyNickNameMod* mod = OpenNick();
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(Shown(*mod, "PreText_Price"), row.price);
        EXPECT_EQ(ModifyNickNameMod::ActType(), row.actType);
        // The name goes as typed: no check, spaces aside.
        Type(mod->Input_nickNameT, "<b>曹孟德</b>");
        // Counted before the click, so that requests of earlier rows don't matter: the click must
        // add exactly one.
        const size_t before = SentInfos("c2s_rid_basic", 0).size();
        Click(*mod, "EnterBtn");
        const std::vector<std::string> sent = SentInfos("c2s_rid_basic", before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        // Compares the whole body, so the kind, the untouched markup in the name and the order of
        // the keys are all checked.
        EXPECT_EQ(sent.back(),
                  R"({"actType":)" + std::to_string(row.actType) + R"(,"newName":"<b>曹孟德</b>"})");
    }
}

TEST_F(ModifyNickNameModTest, ASpaceTypedAnywhereGoesAtOnce) {
    ModifyNickNameMod* mod = OpenNick();
    ASSERT_NE(mod, nullptr);
    // Covers a space in front, in the middle and at the end, and then several at once: the last
    // has four spaces and must still come out as the two characters.
    for (const char* typed : {" 曹操", "曹 操", "曹操 ", " 曹  操 "}) {
        SCOPED_TRACE(typed);
        Type(mod->Input_nickNameT, typed);
        EXPECT_EQ(mod->Input_nickNameT->Text(), "曹操");
    }
}

TEST_F(ModifyNickNameModTest, TheCurrentNameIsShownAsTypedNeverAsMarkup) {
    // The name holds a colour tag and also the text key "first_free", so it would look different
    // if it were read as markup or looked up as a key.
    Apply(R"({"basic":{"nick":"<color=red>first_free"}})");
    ModifyNickNameMod* mod = OpenNick();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Shown(*mod, "PreText_CurrentNick"), LanguageCFG::EscapeMarkup("<color=red>first_free"));
}

TEST_F(ModifyNickNameModTest, TheRandomNameTakesOnePartOfEachListButTheLastOfALongerOne) {
    struct Row {
        const char* name;
        const char* first;   // "defNickForm_V1"
        const char* second;  // "defNickForm_V2"
        // The scripted random values, one for each real draw. A list with a single part takes
        // none, which is why the first two rows script one value for two lists.
        std::vector<double> draws;
        std::string nick;
    };
    // With three parts the highest draw, 0.999999, reaches index 1 and gives the second part. With
    // two parts the range holds index 0 alone, so 0.7 and 0.9 both give the first.
    const Row rows[] = {
        // Three parts: the draw spans the first two. One part: no draw, that part.
        {"low draw", R"(["青州","幽州","徐州"])", R"(["子龙"])", {0.0}, "青州子龙"},
        {"highest draw", R"(["青州","幽州","徐州"])", R"(["子龙"])", {0.999999}, "幽州子龙"},
        {"two parts each", R"(["青州","幽州"])", R"(["子龙","元直"])", {0.7, 0.9}, "青州子龙"},
        // Mended: an empty list gives an empty part instead of drawing from no range.
        {"empty first list", "[]", R"(["子龙"])", {}, "子龙"},
        {"no lists", "null", "null", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Refresh();
        Table("basic", std::string(R"({"ver":1,"public":{"defNickForm_V1":)") + row.first +
                           R"(,"defNickForm_V2":)" + row.second + "}}");
        ModifyNickNameMod* mod = OpenNick();
        ASSERT_NE(mod, nullptr);
        // Scripted after the window is open and right before the click, so that opening can't use
        // up a value meant for the name.
        MathUtils::random.ScriptForTests(row.draws);
        Click(*mod, "BtnRandom");
        EXPECT_EQ(mod->Input_nickNameT->Text(), row.nick);
    }
}

TEST_F(ModifyNickNameModTest, AChangeOfTheBasicDataClosesTheWindowARefusalLeavesItOpen) {
    ModifyNickNameMod* mod = OpenNick();
    ASSERT_NE(mod, nullptr);
    // An answer that changes nothing of "basic" (a refusal) keeps it open.
    Apply(R"({"materials":{"gold":7}})");
    // Spans three polls at the window's rate of 0.1 s, enough for a wrong reaction to the gold
    // change to show.
    platform::Engine::StepSeconds(0.3);
    ASSERT_NE(ModManage::GetModBaseByName(ModifyNickNameMod::kModName), nullptr);
    Apply(R"({"basic":{"nick":"曹孟德"}})");
    EXPECT_TRUE(Closed(ModifyNickNameMod::kModName));

    // Each button gets a freshly opened window, since the one before it has been closed.
    for (const char* button : {"CancelBtn", "Btn_Close"}) {
        SCOPED_TRACE(button);
        Refresh();
        ModifyNickNameMod* again = OpenNick();
        ASSERT_NE(again, nullptr);
        Click(*again, button);
        EXPECT_TRUE(Closed(ModifyNickNameMod::kModName));
        // the closed window listens no more
        Apply(R"({"basic":{"nick":"张飞"}})");
        // Lets the polling run on after closing: a listener left behind would get its chance to
        // call the gone window here.
        platform::Engine::StepSeconds(0.3);
    }
    // Neither closing by data nor either of the two buttons may send a rename.
    EXPECT_TRUE(SentInfos("c2s_rid_basic", 0).empty());
}

}  // namespace
}  // namespace tez::test
