/*
 * Pins the generated name list to a copy written out by hand. The names are collected by walking
 * the pointer array and compared as a whole, so the fields' texts, the array and the order are
 * checked together. Further checks make sure that the pointers lead to the class's own fields and
 * that names which exist only as merged tables stay out. Any change to the list in the header has
 * to be repeated here.
 */
#include "config/ExcelCfgInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tez {
namespace {

TEST(ExcelCfgInfo, NamesEveryListedTableInTheListsOrder) {
    // Spelled out in full instead of being generated from the header's macro, since a list built
    // from the same source would agree with it whatever it contained. The order is part of the
    // expectation: swapping two neighbours such as "noticeList_super" and "noticeList" makes the
    // test fail although the set of names is the same.
    const std::vector<std::string> expected = {"allCfgList",
                                               "mergeConfig",
                                               "textStyle",
                                               "clientLhp",
                                               "editClientDpi",
                                               "language_msg",
                                               "language_ui",
                                               "language_skill",
                                               "language_indexP",
                                               "audio",
                                               "prefabInfo",
                                               "propCon",
                                               "genCon",
                                               "genExtConf",
                                               "genModel",
                                               "gen_bond",
                                               "genCombo",
                                               "allMapInfo",
                                               "pvpMapInfo",
                                               "barriers_child_nor",
                                               "barriers_child_root0",
                                               "barriers_child_root1",
                                               "barriers_child_root2",
                                               "barriers_child_root3",
                                               "warChessSkill",
                                               "missInfo",
                                               "basic",
                                               "playerInit",
                                               "buildInfo_child0",
                                               "buildInfo_child1",
                                               "buildInfo0_child0",
                                               "buildInfo0_child1",
                                               "preloadRes",
                                               "prefabSize",
                                               "lackInfo",
                                               "ability_player",
                                               "ability_gen",
                                               "ability_build",
                                               "marryInfo",
                                               "noMarryInfo",
                                               "missTermMsgReport",
                                               "storyCfg_innerCity_build",
                                               "storyList_innerCity_build",
                                               "storyCfg_normal",
                                               "storyList_normal",
                                               "storyCfg_nor_battlePlay",
                                               "storyList_nor_battlePlay",
                                               "storyCfg_nor_micaiEtc",
                                               "storyList_nor_micaiEtc",
                                               "storyCfg_nor_genComboEtc",
                                               "storyList_nor_genComboEtc",
                                               "storyCfg_nor_test",
                                               "storyList_nor_test",
                                               "storyCfg_root0",
                                               "storyList_root0",
                                               "storyCfg_root1",
                                               "storyList_root1",
                                               "storyCfg_root2",
                                               "storyList_root2",
                                               "storyCfg_root3",
                                               "storyList_root3",
                                               "storyCfg_extAtv_child0",
                                               "storyList_extAtv_child0",
                                               "storyCfg_extAtv_child1",
                                               "storyList_extAtv_child1",
                                               "storyCfg_static",
                                               "storyList_static",
                                               "storyCfg_common_child0",
                                               "storyList_common_child0",
                                               "storyCfg_common_test",
                                               "storyList_common_test",
                                               "IMSCfg",
                                               "consumeCon",
                                               "rwdCon_root0",
                                               "rwdCon_root1",
                                               "rwdCon_root2",
                                               "rwdCon_root3",
                                               "rwdCon_root4",
                                               "rwdCon_root5",
                                               "rwdCon_root6",
                                               "rwdCon_root7",
                                               "rwdCon_root8",
                                               "rwdCon_root9",
                                               "skill_shop",
                                               "mapListConfig",
                                               "postwar",
                                               "clientBasic",
                                               "helpInfo",
                                               "official",
                                               "cityMasterTalk",
                                               "battlePlay",
                                               "wizardInfo",
                                               "serverGroup",
                                               "payCon",
                                               "taskList",
                                               "TiKu",
                                               "noticeList_super",
                                               "noticeList",
                                               "noticeList_quellan",
                                               "mail_ids",
                                               "genCards",
                                               "micai",
                                               "atvOthers",
                                               "equipBag",
                                               "equipFuMoEtc",
                                               "talkText",
                                               "shop",
                                               "affairs",
                                               "qualifying",
                                               "postProcess",
                                               "trick",
                                               "tower"};
    // Checks the hand-written list itself before it is used as the yardstick. A line dropped from
    // both lists would pass the comparison below, but not this count. Adding a table thus takes a
    // line in the header, a line above and a new number here. As an ASSERT it stops the test,
    // because comparing against a wrong list would say nothing.
    ASSERT_EQ(expected.size(), 112u);
    std::vector<std::string> names;
    // Reads each text through its pointer, as a caller walking the fields would, so a wrong text
    // in a field shows up just as a wrong position does.
    for (const std::string* field : ExcelCfgInfo::fieldsInOrder) names.push_back(*field);
    // Vector equality covers the length, the order and the exact spelling, including upper and
    // lower case, as in "TiKu" or "IMSCfg".
    EXPECT_EQ(names, expected);

    // The walk reaches the fields themselves, first to last.
    EXPECT_EQ(ExcelCfgInfo::fieldsInOrder.front(), &ExcelCfgInfo::allCfgList);
    // A fixed point in the middle. Indexes start at 0, so "postwar" is the 86th name; inserting a
    // table anywhere before it moves it to 86, and this number has to follow.
    EXPECT_EQ(ExcelCfgInfo::fieldsInOrder[85], &ExcelCfgInfo::postwar);
    EXPECT_EQ(ExcelCfgInfo::fieldsInOrder.back(), &ExcelCfgInfo::tower);

    // The names read only as merged tables are not listed.
    for (const char* mergedOnly : {"language", "barriers", "buildInfo", "ability", "rwdListCon"}) {
        SCOPED_TRACE(mergedOnly);
        // Counts whole-string matches, so "language_msg" does not count as "language". The trace
        // above names the entry at fault, as the five share this one line.
        EXPECT_EQ(std::count(names.begin(), names.end(), mergedOnly), 0);
    }
}

}  // namespace
}  // namespace tez
