// The names of the tables the code knows, each field holding its own name, in the table
// list's order. Five names the code reads are not here: "language",
// "barriers", "buildInfo", "ability" and "rwdListCon"; they exist only as merged tables.
#pragma once

#include <string>

namespace tez {

class ExcelCfgInfo {
  public:
    static inline const std::string allCfgList = "allCfgList";
    static inline const std::string mergeConfig = "mergeConfig";
    static inline const std::string textStyle = "textStyle";
    static inline const std::string clientLhp = "clientLhp";
    static inline const std::string editClientDpi = "editClientDpi";
    static inline const std::string language_msg = "language_msg";
    static inline const std::string language_ui = "language_ui";
    static inline const std::string language_skill = "language_skill";
    static inline const std::string language_indexP = "language_indexP";
    static inline const std::string audio = "audio";
    static inline const std::string prefabInfo = "prefabInfo";
    static inline const std::string propCon = "propCon";
    static inline const std::string genCon = "genCon";
    static inline const std::string genExtConf = "genExtConf";
    static inline const std::string genModel = "genModel";
    static inline const std::string gen_bond = "gen_bond";
    static inline const std::string genCombo = "genCombo";
    static inline const std::string allMapInfo = "allMapInfo";
    static inline const std::string pvpMapInfo = "pvpMapInfo";
    static inline const std::string barriers_child_nor = "barriers_child_nor";
    static inline const std::string barriers_child_root0 = "barriers_child_root0";
    static inline const std::string barriers_child_root1 = "barriers_child_root1";
    static inline const std::string barriers_child_root2 = "barriers_child_root2";
    static inline const std::string barriers_child_root3 = "barriers_child_root3";
    static inline const std::string warChessSkill = "warChessSkill";
    static inline const std::string missInfo = "missInfo";
    static inline const std::string basic = "basic";
    static inline const std::string playerInit = "playerInit";
    static inline const std::string buildInfo_child0 = "buildInfo_child0";
    static inline const std::string buildInfo_child1 = "buildInfo_child1";
    static inline const std::string buildInfo0_child0 = "buildInfo0_child0";
    static inline const std::string buildInfo0_child1 = "buildInfo0_child1";
    static inline const std::string preloadRes = "preloadRes";
    static inline const std::string prefabSize = "prefabSize";
    static inline const std::string lackInfo = "lackInfo";
    static inline const std::string ability_player = "ability_player";
    static inline const std::string ability_gen = "ability_gen";
    static inline const std::string ability_build = "ability_build";
    static inline const std::string marryInfo = "marryInfo";
    static inline const std::string noMarryInfo = "noMarryInfo";
    static inline const std::string missTermMsgReport = "missTermMsgReport";
    static inline const std::string storyCfg_innerCity_build = "storyCfg_innerCity_build";
    static inline const std::string storyList_innerCity_build = "storyList_innerCity_build";
    static inline const std::string storyCfg_normal = "storyCfg_normal";
    static inline const std::string storyList_normal = "storyList_normal";
    static inline const std::string storyCfg_nor_battlePlay = "storyCfg_nor_battlePlay";
    static inline const std::string storyList_nor_battlePlay = "storyList_nor_battlePlay";
    static inline const std::string storyCfg_nor_micaiEtc = "storyCfg_nor_micaiEtc";
    static inline const std::string storyList_nor_micaiEtc = "storyList_nor_micaiEtc";
    static inline const std::string storyCfg_nor_genComboEtc = "storyCfg_nor_genComboEtc";
    static inline const std::string storyList_nor_genComboEtc = "storyList_nor_genComboEtc";
    static inline const std::string storyCfg_nor_test = "storyCfg_nor_test";
    static inline const std::string storyList_nor_test = "storyList_nor_test";
    static inline const std::string storyCfg_root0 = "storyCfg_root0";
    static inline const std::string storyList_root0 = "storyList_root0";
    static inline const std::string storyCfg_root1 = "storyCfg_root1";
    static inline const std::string storyList_root1 = "storyList_root1";
    static inline const std::string storyCfg_root2 = "storyCfg_root2";
    static inline const std::string storyList_root2 = "storyList_root2";
    static inline const std::string storyCfg_root3 = "storyCfg_root3";
    static inline const std::string storyList_root3 = "storyList_root3";
    static inline const std::string storyCfg_extAtv_child0 = "storyCfg_extAtv_child0";
    static inline const std::string storyList_extAtv_child0 = "storyList_extAtv_child0";
    static inline const std::string storyCfg_extAtv_child1 = "storyCfg_extAtv_child1";
    static inline const std::string storyList_extAtv_child1 = "storyList_extAtv_child1";
    static inline const std::string storyCfg_static = "storyCfg_static";
    static inline const std::string storyList_static = "storyList_static";
    static inline const std::string storyCfg_common_child0 = "storyCfg_common_child0";
    static inline const std::string storyList_common_child0 = "storyList_common_child0";
    static inline const std::string storyCfg_common_test = "storyCfg_common_test";
    static inline const std::string storyList_common_test = "storyList_common_test";
    static inline const std::string IMSCfg = "IMSCfg";
    static inline const std::string consumeCon = "consumeCon";
    static inline const std::string rwdCon_root0 = "rwdCon_root0";
    static inline const std::string rwdCon_root1 = "rwdCon_root1";
    static inline const std::string rwdCon_root2 = "rwdCon_root2";
    static inline const std::string rwdCon_root3 = "rwdCon_root3";
    static inline const std::string rwdCon_root4 = "rwdCon_root4";
    static inline const std::string rwdCon_root5 = "rwdCon_root5";
    static inline const std::string rwdCon_root6 = "rwdCon_root6";
    static inline const std::string rwdCon_root7 = "rwdCon_root7";
    static inline const std::string rwdCon_root8 = "rwdCon_root8";
    static inline const std::string rwdCon_root9 = "rwdCon_root9";
    static inline const std::string skill_shop = "skill_shop";
    static inline const std::string mapListConfig = "mapListConfig";
    static inline const std::string postwar = "postwar";
    static inline const std::string clientBasic = "clientBasic";
    static inline const std::string helpInfo = "helpInfo";
    static inline const std::string official = "official";
    static inline const std::string cityMasterTalk = "cityMasterTalk";
    static inline const std::string battlePlay = "battlePlay";
    static inline const std::string wizardInfo = "wizardInfo";
    static inline const std::string serverGroup = "serverGroup";
    static inline const std::string payCon = "payCon";
    static inline const std::string taskList = "taskList";
    static inline const std::string TiKu = "TiKu";
    static inline const std::string noticeList_super = "noticeList_super";
    static inline const std::string noticeList = "noticeList";
    static inline const std::string noticeList_quellan = "noticeList_quellan";
    static inline const std::string mail_ids = "mail_ids";
    static inline const std::string genCards = "genCards";
    static inline const std::string micai = "micai";
    static inline const std::string atvOthers = "atvOthers";
    static inline const std::string equipBag = "equipBag";
    static inline const std::string equipFuMoEtc = "equipFuMoEtc";
    static inline const std::string talkText = "talkText";
    static inline const std::string shop = "shop";
    static inline const std::string affairs = "affairs";
    static inline const std::string qualifying = "qualifying";
    static inline const std::string postProcess = "postProcess";
    static inline const std::string trick = "trick";
    static inline const std::string tower = "tower";
};

}  // namespace tez
