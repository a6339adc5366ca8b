// Texts and switches of the battle data preview by kind of fight ("ywt" the arena).
#pragma once

#include <string>

namespace tez {

class WarChessPreViewStyle {
  public:
    // "fightPreview_team{0}Type_style1" for the arena, else "..._style0", with teamIndex.
    static std::string GetTeamTypeStr(int teamIndex, const std::string& fightType);
    // The arena shows the players' icons.
    static bool CaseIconShow(const std::string& fightType) { return fightType == "ywt"; }
};

}  // namespace tez
