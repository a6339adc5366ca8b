/*
 * Checks the preload list by position, so a changed array size or call order in GetResPathList
 * shows up as a shifted index. The first test also follows the effect map from empty through a
 * second call. The other compares the board's own constants and its danger lookup with the path
 * table.
 */
#include "battle/board/ZRPathData.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/board/MapLogic.h"
#include "ui/controls/HelpTip.h"

namespace tez {
namespace {

TEST(ZRPathDataTest, PreloadListHoldsTheFixedEntriesThenTheMarkersButtonsEffectsAndSpecialObjects) {
    // Emptied first, so the entry found below must come from the call itself.
    ZRPathData::fxPathDic.clear();
    const std::vector<std::string> list = ZRPathData::GetResPathList("WarChessMod");
    // 2 help tips + 9 single paths + 2 banners + 1 effect + 14 weapons + 20 horses + 4 + 10
    // markers + 6 danger + 5 buttons + 18 effects + 18 special objects = 109.
    ASSERT_EQ(list.size(), 109u);
    EXPECT_TRUE(ZRPathData::VSUIPath.empty());
    EXPECT_EQ(list[0], HelpTip::HelpTipUIPath[0]);
    EXPECT_EQ(list[1], HelpTip::HelpTipUIPath[1]);
    EXPECT_EQ(list[2], ZRPathData::warChessRootPath);
    EXPECT_EQ(list[13], "FX/fxZhuoShao.prefab");
    EXPECT_EQ(list[14], "GenModel/Weapon/gong0.prefab");
    EXPECT_EQ(list[28], "GenModel/Weapon/ma0.prefab");
    EXPECT_EQ(list[48], ZRPathData::clickRectPath);
    EXPECT_EQ(list[50], "Prefab/Main/WarChess/Comp/VSSkillDetailUI.prefab");
    EXPECT_EQ(list[51], ZRPathData::clickGridPath);  // entry 52
    EXPECT_EQ(list[52], "Prefab/Main/WarChess/P_CanRun.prefab");
    EXPECT_EQ(list[62], "Prefab/Main/WarChess/P_Danger0.prefab");
    EXPECT_EQ(list[68], "Prefab/Main/WarChess/AttTipBut.prefab");
    EXPECT_EQ(list[73], "FX/rwdObj.prefab");
    EXPECT_EQ(list[91], "StageScenes/SpecialObj/tipTxt.prefab");
    EXPECT_EQ(list.back(), "StageScenes/SpecialObj/portal.prefab");
    EXPECT_EQ(ZRPathData::fxPathDic.at("buffB_ZS"), "FX/fxZhuoShao.prefab");
    // Called again (the window opens once per battle), the same list.
    EXPECT_EQ(ZRPathData::GetResPathList(""), list);
    // The second call finds the key present and adds nothing.
    EXPECT_EQ(ZRPathData::fxPathDic.size(), 1u);
}

TEST(ZRPathDataTest, BoardReadsItsTemplatesFromTheTable) {
    EXPECT_EQ(MapLogic::P_CanRun, "Prefab/Main/WarChess/P_CanRun.prefab");
    EXPECT_EQ(MapLogic::P_OurSkill, "Prefab/Main/WarChess/P_OurSkill.prefab");
    EXPECT_EQ(MapLogic::P_CanSel, "Prefab/Main/WarChess/P_CanSel.prefab");
    EXPECT_EQ(MapLogic::P_CanSkillRun, "Prefab/Main/WarChess/P_CanSkillRun.prefab");
    EXPECT_EQ(ZRPathData::gridsPath[4], "Prefab/Main/WarChess/P_Entrance.prefab");
    float angle = 0;
    const std::set<std::string_view> danger(ZRPathData::gridsDangerPath.begin(),
                                            ZRPathData::gridsDangerPath.end());
    // Only membership is checked, not which of the six paths comes back.
    EXPECT_TRUE(danger.contains(MapLogic::GetGridDangerPath(0, 0, {}, angle)));
}

}  // namespace
}  // namespace tez
