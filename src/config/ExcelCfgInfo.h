// The names of the tables the code knows, each field holding its own name, in the table
// list's order. Five names the code reads are not here: "language",
// "barriers", "buildInfo", "ability" and "rwdListCon"; they exist only as merged tables.
#pragma once

#include <array>
#include <string>

// One line per name: the field and its text both come from it, and the order of the lines is
// the order of the fields.
#define TEZ_EXCEL_CFG_INFO_NAMES(X) \
    X(allCfgList)                   \
    X(mergeConfig)                  \
    X(textStyle)                    \
    X(clientLhp)                    \
    X(editClientDpi)                \
    X(language_msg)                 \
    X(language_ui)                  \
    X(language_skill)               \
    X(language_indexP)              \
    X(audio)                        \
    X(prefabInfo)                   \
    X(propCon)                      \
    X(genCon)                       \
    X(genExtConf)                   \
    X(genModel)                     \
    X(gen_bond)                     \
    X(genCombo)                     \
    X(allMapInfo)                   \
    X(pvpMapInfo)                   \
    X(barriers_child_nor)           \
    X(barriers_child_root0)         \
    X(barriers_child_root1)         \
    X(barriers_child_root2)         \
    X(barriers_child_root3)         \
    X(warChessSkill)                \
    X(missInfo)                     \
    X(basic)                        \
    X(playerInit)                   \
    X(buildInfo_child0)             \
    X(buildInfo_child1)             \
    X(buildInfo0_child0)            \
    X(buildInfo0_child1)            \
    X(preloadRes)                   \
    X(prefabSize)                   \
    X(lackInfo)                     \
    X(ability_player)               \
    X(ability_gen)                  \
    X(ability_build)                \
    X(marryInfo)                    \
    X(noMarryInfo)                  \
    X(missTermMsgReport)            \
    X(storyCfg_innerCity_build)     \
    X(storyList_innerCity_build)    \
    X(storyCfg_normal)              \
    X(storyList_normal)             \
    X(storyCfg_nor_battlePlay)      \
    X(storyList_nor_battlePlay)     \
    X(storyCfg_nor_micaiEtc)        \
    X(storyList_nor_micaiEtc)       \
    X(storyCfg_nor_genComboEtc)     \
    X(storyList_nor_genComboEtc)    \
    X(storyCfg_nor_test)            \
    X(storyList_nor_test)           \
    X(storyCfg_root0)               \
    X(storyList_root0)              \
    X(storyCfg_root1)               \
    X(storyList_root1)              \
    X(storyCfg_root2)               \
    X(storyList_root2)              \
    X(storyCfg_root3)               \
    X(storyList_root3)              \
    X(storyCfg_extAtv_child0)       \
    X(storyList_extAtv_child0)      \
    X(storyCfg_extAtv_child1)       \
    X(storyList_extAtv_child1)      \
    X(storyCfg_static)              \
    X(storyList_static)             \
    X(storyCfg_common_child0)       \
    X(storyList_common_child0)      \
    X(storyCfg_common_test)         \
    X(storyList_common_test)        \
    X(IMSCfg)                       \
    X(consumeCon)                   \
    X(rwdCon_root0)                 \
    X(rwdCon_root1)                 \
    X(rwdCon_root2)                 \
    X(rwdCon_root3)                 \
    X(rwdCon_root4)                 \
    X(rwdCon_root5)                 \
    X(rwdCon_root6)                 \
    X(rwdCon_root7)                 \
    X(rwdCon_root8)                 \
    X(rwdCon_root9)                 \
    X(skill_shop)                   \
    X(mapListConfig)                \
    X(postwar)                      \
    X(clientBasic)                  \
    X(helpInfo)                     \
    X(official)                     \
    X(cityMasterTalk)               \
    X(battlePlay)                   \
    X(wizardInfo)                   \
    X(serverGroup)                  \
    X(payCon)                       \
    X(taskList)                     \
    X(TiKu)                         \
    X(noticeList_super)             \
    X(noticeList)                   \
    X(noticeList_quellan)           \
    X(mail_ids)                     \
    X(genCards)                     \
    X(micai)                        \
    X(atvOthers)                    \
    X(equipBag)                     \
    X(equipFuMoEtc)                 \
    X(talkText)                     \
    X(shop)                         \
    X(affairs)                      \
    X(qualifying)                   \
    X(postProcess)                  \
    X(trick)                        \
    X(tower)

namespace tez {

// Both the fields and the array are generated from the name list above, so a new table needs one
// new line there and can't be missing from either. Its position matters, because it decides the
// place in fieldsInOrder and shifts the index of all later names. Each line of the list but the
// last must end in a backslash, so a name appended after the last one needs a backslash added to
// the line before it. The list macro is undefined at the end of the header; other code walks the
// names through fieldsInOrder.
class ExcelCfgInfo {
  public:
// The # operator turns the argument into a string literal, so X(audio) becomes `static inline
// const std::string audio = "audio";`. A name therefore has to be a valid C++ identifier, and a
// duplicate in the list fails to compile as a second member of the same name. Being inline, the
// fields may be defined in a header that many source files include, and all of them share one
// object per name, which is what makes comparing addresses meaningful.
#define TEZ_EXCEL_CFG_INFO_FIELD(name) static inline const std::string name = #name;
    // First of two expansions of the list: this one defines the strings, the next one collects
    // their addresses. The helper macro is undefined in between because it gets a different body,
    // which a plain second #define would not allow. In the second pass each name ends in a comma,
    // including the last, which a braced list accepts. The array's element type and length are
    // deduced from that list, so there is no count to maintain. It holds pointers, not copies, so
    // a walk reaches the fields themselves.
    TEZ_EXCEL_CFG_INFO_NAMES(TEZ_EXCEL_CFG_INFO_FIELD)
#undef TEZ_EXCEL_CFG_INFO_FIELD

    // Every field above, in order (what a walk over the class's fields gives).
#define TEZ_EXCEL_CFG_INFO_FIELD(name) &name,
    static inline const std::array fieldsInOrder = {TEZ_EXCEL_CFG_INFO_NAMES(TEZ_EXCEL_CFG_INFO_FIELD)};
#undef TEZ_EXCEL_CFG_INFO_FIELD
};

}  // namespace tez

#undef TEZ_EXCEL_CFG_INFO_NAMES
