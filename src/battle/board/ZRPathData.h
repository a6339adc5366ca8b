// Every template path the battle board, its general models and a few world-map and story objects
// use, one spelling each, and the list the battle window has the framework preload.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

// Holds no instance data: the constants are views of string literals, valid for the whole run, and
// only fxPathDic can change. A constant is preloaded only if GetResPathList names it, so declaring
// a new one here does not put it in the list. The array sizes are spelled out: with too few
// entries the rest become empty views, which GetResPathList skips, and too many do not compile.
class ZRPathData {
  public:
    using Path = std::string_view;
    using Pair = std::array<Path, 2>;

    // A bare name without folder or ending, and not in the preload list in this form; fxPathArr
    // holds "FX/fx0.prefab".
    static constexpr Path SelGenFx = "fx0";
    // A bare name as well; the full path in fxPathArr is "FX/fx3.prefab".
    static constexpr Path EntranceFx = "fx3";
    // By the general's side.
    static constexpr Pair weaponPath_0_0{"GenModel/Weapon/gong0.prefab", "GenModel/Weapon/gong0.prefab"};
    // Both entries name one template, as with gong0, so index 0 and 1 are both valid. The list
    // keeps the duplicate: nu0 stands at positions 16 and 17, counted from 0.
    static constexpr Pair weaponPath_0_1{"GenModel/Weapon/nu0.prefab", "GenModel/Weapon/nu0.prefab"};
    // From this pair on the two entries differ: index 0 gives dao0 and index 1 gives dao1.
    static constexpr Pair weaponPath_1_0{"GenModel/Weapon/dao0.prefab", "GenModel/Weapon/dao1.prefab"};
    static constexpr Pair weaponPath_1_1{"GenModel/Weapon/dun0.prefab", "GenModel/Weapon/dun1.prefab"};
    static constexpr Pair weaponPath_2_0{"GenModel/Weapon/dadao0.prefab", "GenModel/Weapon/dadao1.prefab"};
    static constexpr Pair weaponPath_3_0{"GenModel/Weapon/qiang0.prefab", "GenModel/Weapon/qiang1.prefab"};
    // The last weapon pair in the list; seven pairs of two fill positions 14 to 27.
    static constexpr Pair weaponPath_4_0{"GenModel/Weapon/jian0.prefab", "GenModel/Weapon/jian1.prefab"};
    // By horse colour.
    static constexpr std::array<Path, 10> weaponHorsePath{
        "GenModel/Weapon/ma0.prefab", "GenModel/Weapon/ma1.prefab", "GenModel/Weapon/ma2.prefab",
        "GenModel/Weapon/ma3.prefab", "GenModel/Weapon/ma4.prefab", "GenModel/Weapon/ma5.prefab",
        "GenModel/Weapon/ma6.prefab", "GenModel/Weapon/ma7.prefab", "GenModel/Weapon/ma8.prefab",
        "GenModel/Weapon/ma9.prefab"};
    // Parallel to weaponHorsePath, so one index fits both: 3 gives ma3 there and pvp_ma3 here.
    // Both sets are preloaded whole, at positions 28 to 37 and 38 to 47, whatever module name is
    // passed.
    static constexpr std::array<Path, 10> weaponHorsePath_pvp{
        "GenModel/Weapon/pvp_ma0.prefab", "GenModel/Weapon/pvp_ma1.prefab", "GenModel/Weapon/pvp_ma2.prefab",
        "GenModel/Weapon/pvp_ma3.prefab", "GenModel/Weapon/pvp_ma4.prefab", "GenModel/Weapon/pvp_ma5.prefab",
        "GenModel/Weapon/pvp_ma6.prefab", "GenModel/Weapon/pvp_ma7.prefab", "GenModel/Weapon/pvp_ma8.prefab",
        "GenModel/Weapon/pvp_ma9.prefab"};
    // GetResPathList does not add this path or CameraPhotoContainerPath, so the battle preload
    // does not cover them.
    static constexpr Path moveTeamPath = "Prefab/CityPvE/moveTeam.prefab";
    static constexpr Path CameraPhotoContainerPath =
        "Prefab/Control/CommonUIComp/Comp/CameraPhotoContainer.prefab";
    // List order follows the calls in GetResPathList, not the declarations: this path lands at
    // position 6, behind warChessRootPath at 2.
    static constexpr Path shadowPath = "GenModel/Other/shadow.prefab";
    static constexpr Path warChessRootPath = "Prefab/Main/WarChess/WarChessRoot.prefab";
    static constexpr Path goPointPath = "Prefab/Main/WarChess/goPoint.prefab";
    static constexpr Path nowSelPath = "Prefab/Main/WarChess/P_NowSel.prefab";
    // The on-board confirm buttons by type 0-4.
    static constexpr std::array<Path, 5> okTipButsPath{
        "Prefab/Main/WarChess/AttTipBut.prefab", "Prefab/Main/WarChess/WaitTipBut.prefab",
        "Prefab/Main/WarChess/SkillTipBut.prefab", "Prefab/Main/WarChess/OKTipBut.prefab",
        "Prefab/Main/WarChess/Att0TipBut.prefab"};
    static constexpr Path clickGridPath = "Prefab/Main/WarChess/ClickGrid.prefab";
    // The cell markers.
    static constexpr std::array<Path, 10> gridsPath{
        "Prefab/Main/WarChess/P_CanRun.prefab",    "Prefab/Main/WarChess/P_CanAtt.prefab",
        "Prefab/Main/WarChess/P_CanSkill.prefab",  "Prefab/Main/WarChess/P_CanPG.prefab",
        "Prefab/Main/WarChess/P_Entrance.prefab",  "Prefab/Main/WarChess/P_Wizard.prefab",
        "Prefab/Main/WarChess/P_WizardSel.prefab", "Prefab/Main/WarChess/P_OurSkill.prefab",
        "Prefab/Main/WarChess/P_CanSel.prefab",    "Prefab/Main/WarChess/P_CanSkillRun.prefab"};
    // These follow the ten cell markers, at positions 62 to 67.
    static constexpr std::array<Path, 6> gridsDangerPath{
        "Prefab/Main/WarChess/P_Danger0.prefab", "Prefab/Main/WarChess/P_Danger1.prefab",
        "Prefab/Main/WarChess/P_Danger2.prefab", "Prefab/Main/WarChess/P_Danger3.prefab",
        "Prefab/Main/WarChess/P_Danger4.prefab", "Prefab/Main/WarChess/P_Danger5.prefab"};
    static constexpr Path itemsPath = "Prefab/Main/WarChess/Item.prefab";
    // Empty, so its add call contributes nothing. Entries put here would land behind soPathArr and
    // become the new end of the list.
    static constexpr std::array<Path, 0> VSUIPath{};
    // This and the next two map effects are not in the preload list, though they share the FX
    // folder with fxPathArr.
    static constexpr Path mapSelFX = "FX/fxMapSel.prefab";
    static constexpr Path mapSelCityFX = "FX/fxMap_city.prefab";
    static constexpr Path mapCityFireFX = "FX/cityfire.prefab";
    // Fills the end of the list, positions 91 to 108. An entry appended here changes only the
    // length and the last element, while one added to an earlier array moves everything behind it.
    static constexpr std::array<Path, 18> soPathArr{
        "StageScenes/SpecialObj/tipTxt.prefab",     "StageScenes/SpecialObj/rwdObj.prefab",
        "StageScenes/SpecialObj/fog0.prefab",       "StageScenes/SpecialObj/fog1.prefab",
        "StageScenes/SpecialObj/box.prefab",        "StageScenes/SpecialObj/rain.prefab",
        "StageScenes/SpecialObj/snow.prefab",       "StageScenes/SpecialObj/fire.prefab",
        "StageScenes/SpecialObj/smoke.prefab",      "StageScenes/SpecialObj/juma.prefab",
        "StageScenes/SpecialObj/liba.prefab",       "StageScenes/SpecialObj/huodui.prefab",
        "StageScenes/SpecialObj/orangegrid.prefab", "StageScenes/SpecialObj/redgrid.prefab",
        "StageScenes/SpecialObj/greengrid.prefab",  "StageScenes/SpecialObj/zhaohuo.prefab",
        "StageScenes/SpecialObj/quanquan.prefab",   "StageScenes/SpecialObj/portal.prefab"};
    // Effects preloaded with the battle.
    static constexpr std::array<Path, 18> fxPathArr{
        "FX/rwdObj.prefab",   "FX/fx0.prefab",      "FX/fx1.prefab",      "FX/fx2.prefab",
        "FX/fx3.prefab",      "FX/fx4.prefab",      "FX/fx5.prefab",      "FX/fx6.prefab",
        "FX/Effect1.prefab",  "FX/Effect6.prefab",  "FX/Effect8.prefab",  "FX/Effect9.prefab",
        "FX/Effect10.prefab", "FX/Effect12.prefab", "FX/Effect13.prefab", "FX/Effect14.prefab",
        "FX/Effect16.prefab", "FX/Effect20.prefab"};
    // The skill banner by side.
    static constexpr Pair showActiveSkill1Arr{"Prefab/Other/showActiveSkill0.prefab",
                                              "Prefab/Other/showActiveSkill1.prefab"};
    // Buff id → effect template on the general models; filled by GetResPathList.
    static inline ProgramState<std::map<std::string, std::string>> fxPathDic{"ZRPathData.fxPathDic"};
    static constexpr Path increaseLifePath = "Prefab/Other/increaseLife2D.prefab";
    static constexpr Path reduceLifePath = "Prefab/Other/reduceLife2D.prefab";
    static constexpr Path negativeNamePath = "Prefab/Other/negativeName2D.prefab";
    static constexpr Path gainNamePath = "Prefab/Other/gainName2D.prefab";
    // Lands at position 48 with ftTeamTipPath at 49; the skill detail path at 50 is a literal in
    // GetResPathList and has no constant here.
    static constexpr Path clickRectPath = "Prefab/Main/WarChess/Comp/WarChessClickRect.prefab";
    static constexpr Path ftTeamTipPath = "Prefab/Main/WarChess/Comp/WarChessFtTeamTip.prefab";

    // The battle window's preload list; `modname` is not read.
    static std::vector<std::string> GetResPathList(std::string_view modname);
};

}  // namespace tez
