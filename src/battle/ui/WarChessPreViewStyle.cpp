/*
 * Builds a text key from team index and kind of fight: index 1 with "ywt" looks up
 * "fightPreview_team1Type_style1".
 */
#include "battle/ui/WarChessPreViewStyle.h"

#include "config/LanguageCFG.h"

namespace tez {

std::string WarChessPreViewStyle::GetTeamTypeStr(int teamIndex, const std::string& fightType) {
    const std::string style = fightType == "ywt" ? "1" : "0";
    return LanguageCFG::GetText("fightPreview_team" + std::to_string(teamIndex) + "Type_style" + style);
}

}  // namespace tez
