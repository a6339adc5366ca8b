#include "battle/engine/ai/WarChessAI.h"

#include <algorithm>

#include "battle/board/MapLogic.h"

namespace tez {

bool WarChessAI::CaseAiType2noSkillList(std::string_view skillID) {
    return std::find(aiType2noSkillList.begin(), aiType2noSkillList.end(), skillID) !=
           aiType2noSkillList.end();
}

bool WarChessAI::CaseAtTheEndSkillList(std::string_view skillID) {
    return std::find(atTheEndSkillList.begin(), atTheEndSkillList.end(), skillID) != atTheEndSkillList.end();
}

void WarChessAI::Install() {
    MapLogic::aiInit = [] { Init(); };
}

void WarChessAI::Init() {
    isOnlyDataRun = false;
}

void WarChessAI::ResetForTests() {
    isOnlyDataRun = false;
}

}  // namespace tez
