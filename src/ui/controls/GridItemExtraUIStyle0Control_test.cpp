/*
 * Checks the mark flags and the marks they produce on a real card cell. The first two tests cover
 * the plain rules and the key-to-template mapping; the others hand records to the component and
 * look at the resulting objects, their contents, order and parent. Loading is either done
 * beforehand or delayed on purpose, and engine steps supply the time that the retry routine needs.
 */
#include "ui/controls/GridItemExtraUIStyle0Control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "ui/controls/GridItemKey.h"
#include "ui/controls/GridTestFixture.h"

namespace tez::grid_display {
namespace {

using platform::Engine;
using platform::SceneObject;

// Tests get the component from a card cell, so its parent for the marks comes from the template
// and not from the test.
class GridItemExtraTest : public test::GridCellsTest {
  protected:
    // A card cell with the marks' component, every mark template loaded unless told otherwise.
    GridItemExtraUIStyle0Control* Marks(bool preload = true) {
        // Loading must come before the cell receives flags; otherwise marks would wait for CheckIE
        // and Item would still return null right after SetItemExtra.
        if (preload) Preload(GridItemKey::GetItemPathArray());
        auto* card = Cell<GridGenStyle1Control>("GridGenStyle1");
        return card != nullptr ? card->Object()->GetComponent<GridItemExtraUIStyle0Control>() : nullptr;
    }
    static std::shared_ptr<GridItemExtraParam> Flags() { return std::make_shared<GridItemExtraParam>(); }
    // Returns a marker text for a missing mark or text component, so a failed lookup cannot pass
    // for a mark with empty text.
    static std::string MarkText(SceneObject* mark) {
        auto* text = mark != nullptr ? mark->GetComponentInChildren<platform::RichText>(true) : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
};

TEST_F(GridItemExtraTest, FlagsMergeAndLegalValues) {
    struct Case {
        const char* key;
        int value;
        bool legal;
    };
    // The values sit around the limits of both rules: tl_lack accepts 1 but neither 0 nor 2, while
    // lv_style0 accepts 0 and 12 but not -2.
    const Case cases[] = {
        {"tl_lack", 1, true},       {"tl_lack", 0, false},    {"tl_lack", 2, false},
        {"tl_lack", -1, false},     {"lv_style0", 0, true},   {"lv_style0", 12, true},
        {"lv_style0", -2, false},   {"camp_sign", 0, true},   {"adapIndexSign", 3, true},
        {"good_sell_out", 1, true}, {"camp_sign", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        EXPECT_EQ(GridItemExtraParam::KeValLegal(c.key, c.value), c.legal);
    }
    EXPECT_TRUE(GridItemExtraParam::KeValLegal("adapIndexSign", std::string("g_guan")));
    EXPECT_FALSE(GridItemExtraParam::KeValLegal("adapIndexSign", std::string()));

    GridItemExtraParam held;
    held.tl_lack = 1;
    held.state_text0 = 1;
    held.state_text0_str = "old";
    held.kingDocAffairAdpGenID = "g_king";
    GridItemExtraParam later;
    // Zero is a set value and must replace the 1, unlike the untouched state_text0, whose -1
    // leaves the held flag and text alone.
    later.tl_lack = 0;
    later.bond_sign = 1;
    held.merge(later);
    EXPECT_EQ(held.tl_lack, 0);
    EXPECT_EQ(held.bond_sign, 1);
    EXPECT_EQ(held.state_text0_str, "old") << "a state text comes only with its flag";
    EXPECT_EQ(held.kingDocAffairAdpGenID, "g_king") << "an empty general never clears it";
    // The flag is set to 0, not 1, to show that the text travels with any set flag, even one that
    // hides the mark.
    later.state_text0 = 0;
    later.state_text0_str = "new";
    later.kingDocAffairAdpGenID = "g_doc";
    held.merge(later);
    EXPECT_EQ(held.state_text0_str, "new");
    EXPECT_EQ(held.kingDocAffairAdpGenID, "g_doc");
}

TEST_F(GridItemExtraTest, KeysAndTemplates) {
    const std::vector<std::string> paths = GridItemKey::GetItemPathArray();
    ASSERT_EQ(paths.size(), 12u);
    EXPECT_EQ(paths.front(), "Prefab/Control/CommonComp/Grid/GridItem_LvStyle0.prefab");
    // state_text0 and illegal_ft_team_gen share this template, so the list holds one path per key
    // and is not free of duplicates.
    EXPECT_EQ(std::count(paths.begin(), paths.end(),
                         "Prefab/Control/CommonComp/Grid/GridItem_StateTextStyle0.prefab"),
              2);
    EXPECT_EQ(GridItemKey::GetItemPath("bond_sign"),
              "Prefab/Control/CommonComp/Grid/GridItem_BondSign.prefab");
    EXPECT_EQ(GridItemKey::GetItemPath("nope"), "");
}

TEST_F(GridItemExtraTest, LaterRecordsMergeIntoTheFirst) {
    auto* marks = Marks();
    ASSERT_NE(marks, nullptr);
    auto first = Flags();
    first->tl_lack = 1;
    first->bond_sign = 1;
    marks->SetItemExtra(first);
    EXPECT_NE(marks->Item("tl_lack"), nullptr);
    EXPECT_NE(marks->Item("bond_sign"), nullptr);
    EXPECT_EQ(marks->Item("tl_lack")->Parent(), marks->itemParentTf);

    // Only tl_lack is set here; bond_sign stays at -1, so its mark must survive the merge.
    auto second = Flags();
    second->tl_lack = 0;
    marks->SetItemExtra(second);
    EXPECT_EQ(marks->Item("tl_lack"), nullptr);
    EXPECT_NE(marks->Item("bond_sign"), nullptr);
    EXPECT_EQ(marks->itemExtra(), first) << "the caller's first record is held";
    // The second record's 0 shows up in the caller's first record because the component merges
    // into that very object.
    EXPECT_EQ(first->tl_lack, 0);
}

TEST_F(GridItemExtraTest, MarkContents) {
    auto* marks = Marks();
    ASSERT_NE(marks, nullptr);
    auto flags = Flags();
    // Camp 0 and level 0 are legal values, so both marks must appear; a test for non-zero would
    // lose them.
    flags->camp_sign = 0;
    flags->lv_style0 = 0;
    flags->state_text0 = 1;
    flags->illegal_ft_team_gen = 1;
    flags->kingDocAffairAdpGenID = "g_king";
    marks->SetItemExtra(flags);
    Engine::Step();
    EXPECT_EQ(marks->Item("camp_sign")->GetComponentInChildren<ImageGroupControl>(true)->imageIndex, 0);
    EXPECT_EQ(MarkText(marks->Item("lv_style0")), "0级");
    // state_text0 is on but its text was never set, so the mark exists with an empty text.
    EXPECT_EQ(MarkText(marks->Item("state_text0")), "");
    EXPECT_EQ(MarkText(marks->Item("illegal_ft_team_gen")), "出战中");
    EXPECT_NE(marks->Item("state_text0"), marks->Item("illegal_ft_team_gen")) << "one template, two objects";
    SceneObject* badge = marks->Item("adapIndexSign");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->FindChild("ImG_kingdoctor")->ActiveSelf());
    EXPECT_FALSE(badge->FindChild("ImG_adaptIndex")->ActiveSelf());

    // A merged level reaches the mark already shown.
    auto higher = Flags();
    // Only the level is set in this record: the mark is already alive, so AddItem takes its
    // refresh path and rewrites the text from 0 to 7.
    higher->lv_style0 = 7;
    marks->SetItemExtra(higher);
    EXPECT_EQ(MarkText(marks->Item("lv_style0")), "7级");
}

TEST_F(GridItemExtraTest, MarksStackByLayerGroup) {
    auto* marks = Marks();
    ASSERT_NE(marks, nullptr);
    auto flags = Flags();
    // The mark of the higher group is created first, so creation order alone would put it at the
    // bottom; Restack has to lift it over the three that come later.
    flags->select_light_card_tick = 1;
    marks->SetItemExtra(flags);
    auto more = Flags();
    more->tl_lack = 1;
    more->disable_dark = 1;
    more->bond_sign = 1;
    marks->SetItemExtra(more);
    const int dark = marks->Item("disable_dark")->GetSiblingIndex();
    const int stamina = marks->Item("tl_lack")->GetSiblingIndex();
    const int bond = marks->Item("bond_sign")->GetSiblingIndex();
    const int light = marks->Item("select_light_card_tick")->GetSiblingIndex();
    // Expected order from the bottom is disable_dark (group 2), bond_sign, tl_lack (both group 3),
    // then select_light_card_tick (group 4).
    EXPECT_LT(dark, stamina);
    EXPECT_LT(bond, stamina) << "inside a group the first-listed key lies on top";
    EXPECT_LT(stamina, light);
}

TEST_F(GridItemExtraTest, ALateTemplateAppearsWithinATenthOfASecondAndIsAskedForOnce) {
    const std::string path = GridItemKey::GetItemPath("good_sell_out");
    // The delay has to be in place before the first request for the template, which SetItemExtra
    // makes below.
    platform::AssetCatalogue::SetLoadDelay(path, 5);
    auto* marks = Marks(false);
    ASSERT_NE(marks, nullptr);
    auto flags = Flags();
    flags->good_sell_out = 1;
    marks->SetItemExtra(flags);
    EXPECT_EQ(marks->Item("good_sell_out"), nullptr);
    // The entry counts although it has no object yet; it is waiting for its template.
    EXPECT_EQ(marks->EntryCount(), 1);
    // An unset record changes no flag but forces another refresh, which tries the missing template
    // again without a second request.
    marks->SetItemExtra(Flags());
    EXPECT_EQ(std::count(bridge->asked.begin(), bridge->asked.end(), path), 1);
    int frames = 0;
    // The limit of 60 steps of 0.02 s, 1.2 s in all, keeps a template that never loads from
    // hanging the test.
    while (!UIClass::CaseResDone(path) && frames < 60) {
        Engine::StepSeconds(0.02);
        ++frames;
    }
    ASSERT_TRUE(UIClass::CaseResDone(path));
    // Six steps of 0.02 s make 0.12 s, just over the 0.1 s wait between two checks.
    for (int i = 0; i < 6 && marks->Item("good_sell_out") == nullptr; ++i) Engine::StepSeconds(0.02);
    EXPECT_NE(marks->Item("good_sell_out"), nullptr);
    EXPECT_EQ(std::count(bridge->asked.begin(), bridge->asked.end(), path), 1);
}

TEST_F(GridItemExtraTest, NoParentNoRecordOrDisabledMeansNoMarks) {
    auto* marks = Marks();
    ASSERT_NE(marks, nullptr);
    auto flags = Flags();
    flags->tl_lack = 1;
    flags->good_sell_out = 1;
    marks->SetItemExtra(flags);
    ASSERT_EQ(marks->EntryCount(), 2);
    marks->SetItemExtra(nullptr);
    EXPECT_EQ(marks->EntryCount(), 0);
    EXPECT_EQ(marks->itemExtra(), nullptr);

    // The null record made the component let go of flags without altering it, so the same object
    // can be handed over again with both marks still on.
    marks->SetItemExtra(flags);
    SceneObject* mark = marks->Item("tl_lack");
    ASSERT_NE(mark, nullptr);
    // Disabling runs RemoveAll through OnDisable, so the entries and the held record both go.
    marks->SetEnabled(false);
    EXPECT_EQ(marks->EntryCount(), 0);
    EXPECT_EQ(marks->itemExtra(), nullptr);
    EXPECT_NE(mark->Parent(), marks->itemParentTf) << "back in the pool";
    marks->SetEnabled(true);

    // Clearing the parent while no record is held leaves the missing parent as the sole reason for
    // the empty result below.
    marks->itemParentTf = nullptr;
    marks->SetItemExtra(flags);
    EXPECT_EQ(marks->EntryCount(), 0);
}

TEST_F(GridItemExtraTest, ADestroyedCellGivesItsMarksBack) {
    auto* marks = Marks();
    ASSERT_NE(marks, nullptr);
    auto flags = Flags();
    flags->bond_sign = 1;
    marks->SetItemExtra(flags);
    // A weak handle does not keep the mark alive, so a successful lock later proves that something
    // else still owns it.
    const std::weak_ptr<SceneObject> mark = marks->Item("bond_sign")->Handle();
    SceneObject::Destroy(marks->Object());
    // Three steps of 0.1 s give the destruction time to finish and also pass the wait in CheckIE.
    for (int i = 0; i < 3; ++i) Engine::StepSeconds(0.1);
    const auto kept = mark.lock();
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->IsDestroyed()) << "the mark went back to the pool before its cell went";
}

}  // namespace
}  // namespace tez::grid_display
