/*
 * Turns the path constants into one list of owned strings in a fixed order, from the help tips
 * through weapons, horses and markers to the special objects, and fills the shared effect map on
 * the way.
 */
#include "battle/board/ZRPathData.h"

#include "ui/controls/HelpTip.h"

namespace tez {

std::vector<std::string> ZRPathData::GetResPathList(std::string_view /*modname*/) {
    // An entry already under this key is kept, so repeated calls add nothing and the list takes
    // whatever path the map holds.
    fxPathDic.try_emplace("buffB_ZS", "FX/fxZhuoShao.prefab");
    std::vector<std::string> list{HelpTip::HelpTipUIPath[0], HelpTip::HelpTipUIPath[1]};
    const auto add = [&list](const auto& paths) {
        // emplace_back builds a std::string from each view; push_back would not compile, because
        // that conversion is explicit.
        for (Path path : paths)
            if (!path.empty()) list.emplace_back(path);
    };
    add(std::array{warChessRootPath, goPointPath, nowSelPath, itemsPath, shadowPath, increaseLifePath,
                   reduceLifePath, negativeNamePath, gainNamePath});
    add(showActiveSkill1Arr);
    list.push_back(fxPathDic["buffB_ZS"]);
    for (const Pair& weapon : {weaponPath_0_0, weaponPath_0_1, weaponPath_1_0, weaponPath_1_1, weaponPath_2_0,
                               weaponPath_3_0, weaponPath_4_0})
        add(weapon);
    add(weaponHorsePath);
    add(weaponHorsePath_pvp);
    add(std::array<Path, 4>{clickRectPath, ftTeamTipPath, "Prefab/Main/WarChess/Comp/VSSkillDetailUI.prefab",
                            clickGridPath});
    add(gridsPath);
    add(gridsDangerPath);
    add(okTipButsPath);
    add(fxPathArr);
    add(soPathArr);
    add(VSUIPath);
    return list;
}

}  // namespace tez
