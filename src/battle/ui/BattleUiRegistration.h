// The battle interface's start-up registration: the battle window's class and its answers to
// the hooks of the board and the shell.
#pragma once

namespace tez {

void RegisterBattleUi();

}  // namespace tez
