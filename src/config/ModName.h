// Window names and their template paths. GetModPrefabPath is how the window framework finds a
// window's template: the path from "prefabInfo" (or one of two fixed paths), remembered for the
// whole run, and its wide-screen variant when the entry asks for one and the asset exists.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/state/ProgramState.h"

namespace tez {

// The constants are plain names and are not registered anywhere in this class. GetModPrefabPath
// accepts any string, so a new window needs an entry in "prefabInfo" under the same name, and a
// name without one yields none instead of an error. The dictionary is shared by all callers and
// filled only by that method.
class ModName {
  public:
    // ---- window names, each equal to its own name
    static constexpr std::string_view DebugCmdMod = "DebugCmdMod";
    // The string is what the lookup uses, not the identifier. Changing the literal changes the
    // table key that is searched, for the path as well as for "hb", so the table entry must change
    // with it.
    static constexpr std::string_view GameLoadingMod = "GameLoadingMod";
    static constexpr std::string_view GameOverMod = "GameOverMod";
    // Names are compared byte by byte in the dictionary, so the capital P counts:
    // "GameOverReplayMod" would be a different entry.
    static constexpr std::string_view GameOverRePlayMod = "GameOverRePlayMod";
    static constexpr std::string_view WorldMapPVEMod = "WorldMapPVEMod";
    static constexpr std::string_view WorldMapPVPMod = "WorldMapPVPMod";
    static constexpr std::string_view QualifyingMod = "QualifyingMod";
    static constexpr std::string_view GenLifeMod = "GenLifeMod";
    static constexpr std::string_view LoginBackAnimationMod = "LoginBackAnimationMod";
    static constexpr std::string_view LoginStartMod = "LoginStartMod";
    static constexpr std::string_view LoginMainbtnListMod = "LoginMainbtnListMod";
    static constexpr std::string_view LoginMobileMod = "LoginMobileMod";
    static constexpr std::string_view LoginWebMod = "LoginWebMod";
    // Whole names are matched, so this one has nothing to do with LoginWebMod above although that
    // name ends the same way.
    static constexpr std::string_view WebMod = "WebMod";
    static constexpr std::string_view AccountMod = "AccountMod";
    static constexpr std::string_view PhoneBindMod = "PhoneBindMod";
    static constexpr std::string_view RoleInfoMod = "RoleInfoMod";
    static constexpr std::string_view RoleSettingMod = "RoleSettingMod";
    static constexpr std::string_view ModifyNickNameMod = "ModifyNickNameMod";
    static constexpr std::string_view GiftCodeMod = "GiftCodeMod";
    static constexpr std::string_view ModifyHeadMod = "ModifyHeadMod";
    static constexpr std::string_view IDCheckMod = "IDCheckMod";
    static constexpr std::string_view WarChessMod = "WarChessMod";
    static constexpr std::string_view WarChessFullyAutomaticMod = "WarChessFullyAutomaticMod";
    static constexpr std::string_view WarChessDetailMod = "WarChessDetailMod";
    static constexpr std::string_view WarJudgeInfoSimpleMod = "WarJudgeInfoSimpleMod";
    static constexpr std::string_view WarChessRestraintMod = "WarChessRestraintMod";
    static constexpr std::string_view SkillMod = "SkillMod";
    static constexpr std::string_view SkillSltFilterMod = "SkillSltFilterMod";
    static constexpr std::string_view SkillDetailMod = "SkillDetailMod";
    static constexpr std::string_view SkillGenSelectedMod = "SkillGenSelectedMod";
    // Names here use both "General" and "Gen" as a prefix, as in GenToSkillBatchMod further down.
    // The spelling is part of the key, so making them uniform would need the same change in the
    // table.
    static constexpr std::string_view GeneralToSkillMod = "GeneralToSkillMod";
    static constexpr std::string_view ToSkillGenFilterMod = "ToSkillGenFilterMod";
    static constexpr std::string_view CityResPointListMod = "CityResPointListMod";
    static constexpr std::string_view ResPointListMod = "ResPointListMod";
    static constexpr std::string_view ResPointDetailMod = "ResPointDetailMod";
    static constexpr std::string_view ResPointSltFilterMod = "ResPointSltFilterMod";
    static constexpr std::string_view EquipConflateMod = "EquipConflateMod";
    static constexpr std::string_view EquipDisMod = "EquipDisMod";
    static constexpr std::string_view EquipGuiYuanMod = "EquipGuiYuanMod";
    static constexpr std::string_view EquipGetMod = "EquipGetMod";
    static constexpr std::string_view EquipSpecialGenSearchMod = "EquipSpecialGenSearchMod";
    static constexpr std::string_view EquipInMod = "EquipInMod";
    static constexpr std::string_view EquipFumoRefMod = "EquipFumoRefMod";
    static constexpr std::string_view EquipSuccessMod = "EquipSuccessMod";
    // This name is also the beginning of the two after it. Each still needs its own table entry,
    // since a lookup never falls back from a longer name to a shorter one.
    static constexpr std::string_view FightPreviewMod = "FightPreviewMod";
    static constexpr std::string_view FightPreviewTrickMod = "FightPreviewTrickMod";
    static constexpr std::string_view FightPreviewTrickResultMod = "FightPreviewTrickResultMod";
    static constexpr std::string_view HelpMod = "HelpMod";
    static constexpr std::string_view NoticeMod = "NoticeMod";
    static constexpr std::string_view MissionListMod = "MissionListMod";
    static constexpr std::string_view YanWuTaiMod = "YanWuTaiMod";
    static constexpr std::string_view YwtRwdGetMod = "YwtRwdGetMod";
    static constexpr std::string_view YwtDefRankListMod = "YwtDefRankListMod";
    // The spelling is part of the key, so correcting it here alone would make the lookup miss an
    // entry stored as "CitysMod".
    static constexpr std::string_view CitysMod = "CitysMod";
    static constexpr std::string_view TradeMod = "TradeMod";
    static constexpr std::string_view BuildListMod = "BuildListMod";
    static constexpr std::string_view BuildArmyListMod = "BuildArmyListMod";
    static constexpr std::string_view MaterialsInfoMod = "MaterialsInfoMod";
    static constexpr std::string_view ChatMod = "ChatMod";
    static constexpr std::string_view MailContentMod = "MailContentMod";
    static constexpr std::string_view UserOptionListMod = "UserOptionListMod";
    static constexpr std::string_view RedifMod = "RedifMod";
    static constexpr std::string_view MiCaiSearchMod = "MiCaiSearchMod";
    static constexpr std::string_view MiCaiSearchResultMod = "MiCaiSearchResultMod";
    static constexpr std::string_view MiCaiVisitMod = "MiCaiVisitMod";
    static constexpr std::string_view MiCaiVisitResultMod = "MiCaiVisitResultMod";
    static constexpr std::string_view MiCaiHgChangeMod = "MiCaiHgChangeMod";
    static constexpr std::string_view BanquetMod = "BanquetMod";
    static constexpr std::string_view BanquetResultMod = "BanquetResultMod";
    static constexpr std::string_view WorldBossMod = "WorldBossMod";
    static constexpr std::string_view WorldBossRankMod = "WorldBossRankMod";
    static constexpr std::string_view SkipToChapter1Mod = "SkipToChapter1Mod";
    static constexpr std::string_view GenToPropMod = "GenToPropMod";
    static constexpr std::string_view GenSelectedMod = "GenSelectedMod";
    static constexpr std::string_view FullScreenVideoMod = "FullScreenVideoMod";
    static constexpr std::string_view TeamListMod = "TeamListMod";
    static constexpr std::string_view TeamMod = "TeamMod";
    static constexpr std::string_view GenListMod = "GenListMod";
    static constexpr std::string_view GenInfoMod = "GenInfoMod";
    static constexpr std::string_view GenResetMod = "GenResetMod";
    // A separate key from GenInfoMod above: each name is looked up and remembered on its own, even
    // if the table gives both the same path.
    static constexpr std::string_view GeneralInfoMod = "GeneralInfoMod";
    static constexpr std::string_view GenEquipInfoMod = "GenEquipInfoMod";
    static constexpr std::string_view GenExpInheritMod = "GenExpInheritMod";
    static constexpr std::string_view GenLevelUpMod = "GenLevelUpMod";
    static constexpr std::string_view GenComboListMod = "GenComboListMod";
    static constexpr std::string_view GenPieceSelectSimpleMod = "GenPieceSelectSimpleMod";
    static constexpr std::string_view ViceGenInMod = "ViceGenInMod";
    static constexpr std::string_view WifeInMod = "WifeInMod";
    static constexpr std::string_view GenOfficerInMod = "GenOfficerInMod";
    static constexpr std::string_view ModifyTeamNameMod = "ModifyTeamNameMod";
    static constexpr std::string_view GenFilterMod = "GenFilterMod";
    static constexpr std::string_view GenExpFilterMod = "GenExpFilterMod";
    static constexpr std::string_view GenConvertMod = "GenConvertMod";
    static constexpr std::string_view GenBreakAwakeMod = "GenBreakAwakeMod";
    // Not a variant of GenListMod in the lookup. The only variant that is derived automatically is
    // the "_h.prefab" file, and that is made from the path and not from the window name.
    static constexpr std::string_view GenListSelectMod = "GenListSelectMod";
    static constexpr std::string_view DoctorStarSelectMod = "DoctorStarSelectMod";
    static constexpr std::string_view PvpTeamEditMod = "PvpTeamEditMod";
    static constexpr std::string_view PvpTeamStrategyMod = "PvpTeamStrategyMod";
    static constexpr std::string_view KingDoctorInMod = "KingDoctorInMod";
    static constexpr std::string_view GenAffairMainMod = "GenAffairMainMod";
    static constexpr std::string_view GenAffairListMod = "GenAffairListMod";
    static constexpr std::string_view GenAffairSelectMod = "GenAffairSelectMod";
    static constexpr std::string_view GenAffairMiCaiListMod = "GenAffairMiCaiListMod";
    static constexpr std::string_view GenAffairMiCaiChkListMod = "GenAffairMiCaiChkListMod";
    static constexpr std::string_view GenAffairBatchResultMod = "GenAffairBatchResultMod";
    static constexpr std::string_view TroopMapMod = "TroopMapMod";
    static constexpr std::string_view GenTroopMapResetMod = "GenTroopMapResetMod";
    static constexpr std::string_view TroopMapAddMod = "TroopMapAddMod";
    static constexpr std::string_view CityRankMod = "CityRankMod";
    static constexpr std::string_view GenCardListMod = "GenCardListMod";
    static constexpr std::string_view HireMod = "HireMod";
    static constexpr std::string_view HireMvMod = "HireMvMod";
    static constexpr std::string_view MissionHireMod = "MissionHireMod";
    static constexpr std::string_view BuildAffairMod = "BuildAffairMod";
    static constexpr std::string_view BuildAffairGenMod = "BuildAffairGenMod";
    static constexpr std::string_view BuildAffairGenListMod = "BuildAffairGenListMod";
    static constexpr std::string_view LoginServerListMod = "LoginServerListMod";
    static constexpr std::string_view RootMapMod = "RootMapMod";
    // The digit stands before "Mod", so code that builds one of these three names from a style
    // number has to put it in the middle: style 2 gives "StoryPlayerStyle2Mod".
    static constexpr std::string_view StoryPlayerStyle0Mod = "StoryPlayerStyle0Mod";
    static constexpr std::string_view StoryPlayerStyle1Mod = "StoryPlayerStyle1Mod";
    static constexpr std::string_view StoryPlayerStyle2Mod = "StoryPlayerStyle2Mod";
    static constexpr std::string_view WorldCityDialogueMod = "WorldCityDialogueMod";
    static constexpr std::string_view RwdListWindowMod = "RwdListWindowMod";
    // Contains the whole of RwdListWindowMod but shares nothing with it in the lookup, neither the
    // path nor the "hb" setting.
    static constexpr std::string_view CityGetRwdListWindowMod = "CityGetRwdListWindowMod";
    static constexpr std::string_view PropMod = "PropMod";
    static constexpr std::string_view PropUseMod = "PropUseMod";
    static constexpr std::string_view GenUseMod = "GenUseMod";
    static constexpr std::string_view PropUseSelectMod = "PropUseSelectMod";
    static constexpr std::string_view PropListSelectMod = "PropListSelectMod";
    static constexpr std::string_view EquipDestroyMod = "EquipDestroyMod";
    static constexpr std::string_view GenToSkillBatchMod = "GenToSkillBatchMod";
    static constexpr std::string_view PropEquipFilterMod = "PropEquipFilterMod";
    static constexpr std::string_view PropEquipMod = "PropEquipMod";
    static constexpr std::string_view PropGenMod = "PropGenMod";
    static constexpr std::string_view PropListMod = "PropListMod";
    static constexpr std::string_view PropPackMod = "PropPackMod";
    static constexpr std::string_view RechargeMod = "RechargeMod";
    static constexpr std::string_view ShopTypeSetMod = "ShopTypeSetMod";
    static constexpr std::string_view FirstChargeMod = "FirstChargeMod";
    static constexpr std::string_view FemaleGenMod = "FemaleGenMod";
    static constexpr std::string_view CivilGenMod = "CivilGenMod";
    static constexpr std::string_view NumSelectMod = "NumSelectMod";
    static constexpr std::string_view MatchLookingGameOverMod = "MatchLookingGameOverMod";
    static constexpr std::string_view MatchLookingGameWinMod = "MatchLookingGameWinMod";
    static constexpr std::string_view MatchLookingMainGameMod = "MatchLookingMainGameMod";
    static constexpr std::string_view MatchLookingReviveMod = "MatchLookingReviveMod";
    static constexpr std::string_view MatchLookingSureGiveUpMod = "MatchLookingSureGiveUpMod";
    static constexpr std::string_view MatchLookingUsePropMod = "MatchLookingUsePropMod";
    // GetModPrefabPath has a fixed path for this name, so a path in "prefabInfo" is not used for
    // it. The table's "hb" is still read on a wide screen.
    static constexpr std::string_view QDSDKClientEditorLoginMod = "QDSDKClientEditorLoginMod";

    // The value has no "Mod" at the end, unlike the identifier, so the dictionary key and the
    // table entry for "hb" are both "CommonWindow". Its path is the other fixed one and is
    // available before the table is loaded.
    static constexpr std::string_view CommonWindowMod = "CommonWindow";
    // The two fixed paths in GetModPrefabPath begin with this directory but spell it out in full,
    // so changing it here does not move them.
    static constexpr std::string_view SectionPrefabDir = "Prefab/Main/";
    // The wide-screen rule in ModName.cpp has its own copy of this ending. If the ending changes,
    // both places must change together, or the rule finds nothing to replace and the variant
    // equals the base path.
    static constexpr std::string_view TAIL = ".prefab";

    // Window name -> template path, or none for a window the loaded table lacks. Filled on
    // demand and kept for the whole run. A lookup made before "prefabInfo" is loaded is not
    // remembered, so the window resolves once the table is there.
    static inline ProgramState<std::unordered_map<std::string, std::optional<std::string>>> ModPathDict{
        "ModName.ModPathDict"};

    // The template path, the "_h.prefab" variant on a wide screen (height × 1.2 < width) when
    // the entry's "hb" is 1 and the asset exists, or none.
    static std::optional<std::string> GetModPrefabPath(std::string_view modName);

    // Also drops the two fixed paths. The next GetModPrefabPath call finds the dictionary empty
    // and puts them back before it searches.
    static void ResetForTests() { ModPathDict.clear(); }
};

}  // namespace tez
